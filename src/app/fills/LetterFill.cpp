#include "app/fills/LetterFill.h"

#include <algorithm>

#include "app/editor/Editor.h"
#include "stage/display/Container.h"
#include "stage/text/Markup.h"
#include "stage/text/StyleSheet.h"
#include "stage/text/TextField.h"

const QString LetterFill::kPlainCopyName = QStringLiteral("under_txt");
const QString LetterFill::kFillGroupName = QStringLiteral("fill_sp");
const QString LetterFill::kGradientGroupName = QStringLiteral("gradation");

namespace {

QString kindOf(const stage::Node& n) { return n.name().left(2); }

// The fill group: its paint under the filled child, which masks it. The group is a layer of
// its own, so the mask acts inside it whether caches are used (the screen) or not (burning
// in); both are cached so that a drag moves ready pixels.
std::unique_ptr<stage::Container> makeGroup(const QString& name, const LetterFill::Paint& paint,
                                            const QRectF& rect) {
  auto group = std::make_unique<stage::Container>(name);
  if (paint) paint(group->graphics(), rect);
  group->setBlendMode(stage::BlendMode::Layer);
  group->setCached(true);
  return group;
}

// The gradient fill's paint rectangle of a shape whose drawing copy measures w x h.
QRectF gradientRect(const stage::Node& object, double w, double h) {
  const QString kind = kindOf(object);
  if (kind == QLatin1String("50")) return {21, 26, w - 1, h - 1};
  if (kind == QLatin1String("39")) return {-10, -10, w - 5, h - 5};
  double x = 0, y = 0;
  if (const stage::Node* tip = object.byName(QStringLiteral("popOut_sp"))) {
    x = std::min(tip->x(), 0.0);
    y = std::min(tip->y(), 0.0);
  }
  return {x, y, w - 1, h - 1};
}

}  // namespace

bool LetterFill::isText(const stage::Node& object) {
  return kindOf(object) == QLatin1String("16") && dynamic_cast<const stage::TextField*>(object.at(0));
}

bool LetterFill::isShape(const stage::Node& object) {
  static const QStringList kinds{"34", "36", "39", "50"};
  return kinds.contains(kindOf(object));
}

bool LetterFill::hasLetterFill(const stage::Node& object) { return object.byName(kPlainCopyName) != nullptr; }

std::unique_ptr<stage::TextField> LetterFill::plainCopy(Editor& editor, const stage::TextField& letters,
                                                        stage::StyleSheet& sheet) {
  auto copy = std::make_unique<stage::TextField>(kPlainCopyName);
  copy->setSelectable(false);
  if (stage::TextField* sample = editor.sampleTextField()) {
    if (auto div = sample->styleSheet().style(QStringLiteral("div"))) sheet.setStyle(QStringLiteral("div"), *div);
  }
  copy->setStyleSheet(sheet);
  copy->setMultiline(true);
  copy->setWordWrap(false);
  copy->setAutoSize(stage::AutoSize::Left);
  copy->setVertical(letters.vertical());
  // The letters' text is the user's: it goes into the markup escaped, as when it was typed.
  copy->setHtmlText(QStringLiteral("<div>") + stage::escapeMarkup(letters.text()) + QStringLiteral("</div>"));
  copy->setType(stage::TextFieldType::Dynamic);
  copy->setEmbedFonts(true);
  copy->setBorder(false);
  copy->setRightMargin(20);
  return copy;
}

LetterFill::Result LetterFill::fillText(Editor& editor, stage::Node& object, By by, const Paint& paint,
                                        stage::StyleSheet& sheet) {
  auto* letters = dynamic_cast<stage::TextField*>(object.at(0));
  if (!letters) return {};
  if (by == By::Pattern) letters->setPosition(0, 0);
  const double w = letters->width();
  const double h = letters->height();

  std::unique_ptr<stage::Node> moved = object.remove(letters);
  // The earlier fill goes with the letters it held: its letters were replaced by the copy
  // that is now being filled.
  if (stage::Node* earlier = object.byName(kFillGroupName)) object.remove(earlier);

  auto copy = plainCopy(editor, *letters, sheet);
  const QRectF rect = by == By::Pattern ? QRectF(3, 3, w - 6, h - 6) : QRectF(0, 0, w, h);
  auto group = makeGroup(kFillGroupName, paint, rect);

  object.addAt(std::move(copy), 0);
  letters->setBlendMode(stage::BlendMode::Alpha);
  letters->setCached(true);
  group->add(std::move(moved));
  stage::Container* placed = object.add(std::move(group));
  return {placed, rect};
}

LetterFill::Result LetterFill::fillShape(Editor& editor, stage::Node& object, By by, const Paint& paint) {
  stage::Node* drawing = shapeDrawing(object);
  if (!drawing) return {};
  auto copy = vectorCopy(*drawing, kGradientGroupName);
  const double w = copy->width();
  const double h = copy->height();

  QRectF rect;
  if (by == By::Pattern) {
    if (stage::Node* earlier = object.byName(kFillGroupName)) object.remove(earlier);
    stage::Node* frame = editor.selectionFrame.get();
    rect = QRectF(0, 0, frame ? frame->width() : w, frame ? frame->height() : h);
  } else {
    rect = gradientRect(object, w, h);
    const QString kind = kindOf(object);
    if (kind == QLatin1String("34") || kind == QLatin1String("36")) {
      editor.status(QStringLiteral("use this gradiation、not change the shape"));
    }
  }
  auto group = makeGroup(by == By::Pattern ? kFillGroupName : kGradientGroupName, paint, rect);
  // The copy masks only as far as it reaches, and the paint rectangle may reach further (a
  // balloon's frame takes in its handles): a clear rectangle over the paint makes the copy
  // reach it, so the paint shows nowhere outside the drawing.
  auto extent = std::make_unique<stage::Shape>(QStringLiteral("extent"));
  bool invertible = false;
  const QRectF inCopy = copy->matrix().toTransform().inverted(&invertible).mapRect(rect);
  if (invertible) {
    extent->graphics().beginFill(0x000000, 0);
    extent->graphics().drawRect(inCopy.x(), inCopy.y(), inCopy.width(), inCopy.height());
    extent->graphics().endFill();
    copy->add(std::move(extent));
  }
  copy->setBlendMode(stage::BlendMode::Alpha);
  copy->setCached(true);
  group->add(std::move(copy));
  // The shape's handles stay reachable under its fill.
  group->setMouseEnabled(false);
  group->setMouseChildren(false);
  stage::Container* placed = object.add(std::move(group));
  return {placed, rect};
}

stage::Node* LetterFill::shapeDrawing(const stage::Node& object) {
  if (kindOf(object) == QLatin1String("34")) return object.byName(QStringLiteral("34"));
  return object.at(0);
}

std::unique_ptr<stage::Node> LetterFill::vectorCopy(const stage::Node& drawing, const QString& name) {
  auto copy = std::make_unique<stage::Container>(name);
  copy->graphics().copyFrom(drawing.graphics());
  copy->setMatrix(drawing.matrix());
  copy->setAlpha(drawing.alpha());
  copy->setVisible(drawing.visible());
  for (int i = 0; i < drawing.numChildren(); ++i) {
    const stage::Node* child = drawing.at(i);
    if (child && child->visible()) copy->add(vectorCopy(*child, child->name()));
  }
  return copy;
}
