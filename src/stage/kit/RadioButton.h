#pragma once
// A radio button of a named group: a tap selects it through its group, which reports the
// click (also on the button already selected) and a change of selection.
#include <QVariant>

#include "stage/kit/CheckBox.h"

namespace stage {

class RadioGroup;

class RadioButton : public CheckBox {
 public:
  explicit RadioButton(QString name = {}, QString label = {}, QVariant value = {});
  ~RadioButton() override;

  RadioGroup* group() const { return group_; }
  // Joins `group` (null: none); the group does not own its buttons.
  void setGroup(RadioGroup* group);
  const QVariant& value() const { return value_; }
  void setValue(const QVariant& v) { value_ = v; }

 protected:
  void drawMark(QPainter& p, const QRectF& box) const override;

 private:
  friend class RadioGroup;
  RadioGroup* group_ = nullptr;
  QVariant value_;
};

}  // namespace stage
