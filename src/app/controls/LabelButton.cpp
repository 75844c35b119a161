/*
 * Puts a plate and a caption field into a container that belongs to the caller. The raw pointers
 * serve the owner, while remove() works through the NodeRefs and checks each before use. The
 * destructor does not call remove(), so an owner that wants the nodes gone calls it first.
 */
#include "app/controls/LabelButton.h"

#include "stage/display/Container.h"
#include "stage/text/TextField.h"

LabelButton::LabelButton(const QString& caption, stage::Node* container, QRectF rect, double size,
                         const QString& name, std::optional<std::uint32_t> textColor,
                         std::optional<std::uint32_t> fillColor, const QString& align, double) {
  captionFormat.size = size;
  captionFormat.color = textColor.value_or(0x000000);
  captionFormat.align = align;

  auto plate = std::make_unique<stage::Shape>();
  auto& g = plate->graphics();
  g.lineStyle(2, 0x555555);
  g.beginFill(fillColor.value_or(0x000000), 0.3);
  // Grows only to the left and upwards: a rect at (100, 50) of 200 x 60 gives a plate from (97,
  // 47) to (300, 110).
  g.drawRoundRect(rect.x() - 3, rect.y() - 3, rect.width() + 3, rect.height() + 3, 10);
  g.endFill();

  auto field = std::make_unique<stage::TextField>(name);
  field->setSize(rect.width(), rect.height() - 10);
  field->setPosition(rect.x(), rect.y() + 10);
  stage::TextFormat f;
  f.fontSize = size;
  f.color = captionFormat.color;
  // Any word other than "center" or "right" aligns left.
  f.align = align == QLatin1String("center")  ? stage::TextAlign::Center
            : align == QLatin1String("right") ? stage::TextAlign::Right
                                              : stage::TextAlign::Left;
  field->setDefaultTextFormat(f);
  field->setSelectable(false);
  field->setText(caption);

  container_ = container->ref();
  // The plate goes in first, so that the caption lies over it.
  plateShape = container->add(std::move(plate));
  captionField = container->add(std::move(field));
  plateRef_ = plateShape->ref();
  captionRef_ = captionField->ref();
}

LabelButton::~LabelButton() = default;

void LabelButton::remove() {
  stage::Node* container = container_.get();
  for (stage::NodeRef* ref : {&plateRef_, &captionRef_}) {
    stage::Node* n = ref->get();
    // A node that has since moved to another parent is left there.
    if (container && n && n->parent() == container) container->remove(n);
    *ref = stage::NodeRef();
  }
  captionField = nullptr;
  plateShape = nullptr;
}
