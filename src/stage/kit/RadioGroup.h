#pragma once
// A named group of radio buttons with one selection. Listeners on the group hear Click for
// every tap on a member (the tapped button is the event's target) and Change when a tap
// changed the selection; selecting from code sends nothing.
#include <QVariant>
#include <vector>

#include "stage/display/Node.h"

namespace stage {

class RadioButton;

class RadioGroup : public Node {
 public:
  explicit RadioGroup(QString name);
  ~RadioGroup() override;

  const std::vector<RadioButton*>& buttons() const { return buttons_; }
  RadioButton* selection() const { return selection_; }
  void setSelection(RadioButton* button);  // a member or null
  QVariant selectedValue() const;
  void setSelectedValue(const QVariant& v);

 private:
  friend class RadioButton;
  void join(RadioButton* b);
  void leave(RadioButton* b);
  void tapped(RadioButton* b);

  std::vector<RadioButton*> buttons_;
  RadioButton* selection_ = nullptr;
};

}  // namespace stage
