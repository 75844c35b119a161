/*
 * Links radio buttons and their group by raw pointers in both directions. A tap goes from the
 * button's Click listener to RadioGroup::tapped, which updates the selection and then sends the
 * events from the group. setGroup keeps both sides in step through leave and join, and either
 * destructor undoes the link, so a group and its buttons may be destroyed in either order.
 */
#include "stage/kit/RadioButton.h"

#include "stage/kit/KitLook.h"
#include "stage/kit/RadioGroup.h"

namespace stage {

RadioButton::RadioButton(QString name, QString label, QVariant value)
    : CheckBox(std::move(name), std::move(label)), value_(std::move(value)) {
  // A radio button is not flipped like a check box: its group decides.
  removeEventListeners(EventType::Click);
  addEventListener(EventType::Click, [this](Event&) {
    if (group_) group_->tapped(this);
    else setSelected(true);
  });
}

RadioButton::~RadioButton() { setGroup(nullptr); }

void RadioButton::setGroup(RadioGroup* group) {
  if (group == group_) return;
  if (group_) group_->leave(this);
  group_ = group;
  if (group_) group_->join(this);
}

void RadioButton::drawMark(QPainter& p, const QRectF& box) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor::fromRgb(kit::kOutline), 2));
  p.setBrush(Qt::white);
  p.drawEllipse(box.adjusted(1, 1, -1, -1));
  if (!selected_) return;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(kit::kMark));
  const double r = box.width() * 0.27;
  p.drawEllipse(box.center(), r, r);
}

RadioGroup::RadioGroup(QString name) : Node(std::move(name)) {}

RadioGroup::~RadioGroup() {
  // group_ is cleared directly, since setGroup would call leave and erase from buttons_ during
  // this loop.
  for (RadioButton* b : buttons_) b->group_ = nullptr;
}

void RadioGroup::join(RadioButton* b) {
  buttons_.push_back(b);
  // A button that arrives selected takes over the selection, and the former one is switched off
  // without an event.
  if (b->selected()) {
    if (selection_) selection_->setSelected(false);
    selection_ = b;
  }
}

void RadioGroup::leave(RadioButton* b) {
  std::erase(buttons_, b);
  if (selection_ == b) selection_ = nullptr;
}

void RadioGroup::setSelection(RadioButton* button) {
  if (button && button->group_ != this) return;
  for (RadioButton* b : buttons_) b->setSelected(b == button);
  selection_ = button;
}

QVariant RadioGroup::selectedValue() const { return selection_ ? selection_->value() : QVariant(); }

void RadioGroup::setSelectedValue(const QVariant& v) {
  for (RadioButton* b : buttons_)
    if (b->value() == v) return setSelection(b);
}

void RadioGroup::tapped(RadioButton* b) {
  // Compared here because setSelection overwrites selection_.
  const bool changed = selection_ != b;
  setSelection(b);
  // A Click listener may destroy b; Change carries b as its target and is skipped then.
  NodeRef alive = b->ref();
  Event click;
  click.type = EventType::Click;
  click.target = b;
  dispatchEvent(click);
  if (changed && alive) {
    Event change;
    change.type = EventType::Change;
    change.target = b;
    dispatchEvent(change);
  }
}

}  // namespace stage
