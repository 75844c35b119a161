#pragma once
// What an editable text field offers the window: typed keys, input-method text (pre-edit and
// commit) and the input method's queries. Geometry answered to queries (cursor rectangle and
// the like) is in stage design units; the window maps it to its own coordinates.
#include <QVariant>
#include <Qt>

class QKeyEvent;
class QInputMethodEvent;

namespace stage {

class TextFocus;

class TextInputClient {
 public:
  TextInputClient() = default;
  TextInputClient(const TextInputClient&) = delete;
  TextInputClient& operator=(const TextInputClient&) = delete;
  virtual ~TextInputClient();

  virtual void keyPress(QKeyEvent& event) = 0;
  virtual void inputMethod(QInputMethodEvent& event) = 0;
  virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const = 0;

  // Whether a press on the client's node should give it the focus (an editable field).
  virtual bool acceptsTextFocus() const { return true; }
  // Told when the focus comes and goes; a field sends its FocusIn/FocusOut events here.
  virtual void focusIn() {}
  virtual void focusOut() {}

 private:
  friend class TextFocus;
  TextFocus* holder_ = nullptr;  // set while this client has the focus
};

}  // namespace stage
