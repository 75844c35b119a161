#pragma once
// Tool 8, pen: draws straight into the picture; what is drawn while its panel is open is
// burnt in as one history entry when it closes.
#include <memory>

#include "app/tools/PenTool.h"

class Text;

class Pen1 : public PenTool {
 public:
  static constexpr int kNumber = 8;
  Pen1(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Pen1() override;

  void exe() override;
  // Taps on the panel, by the tapped control's name.
  void panelFunc(const QString& name);
  void remove1() override;

  std::unique_ptr<Text> color_myText, size_myText, alpha_myText, ac_myText, touch_myText;
  stage::Shape* back_shape = nullptr;  // the yellow highlight behind the label tapped last
  stage::Node* undo_btn = nullptr;
  stage::Node* redo_btn = nullptr;

 private:
  void moveHighlight(const Text& label);
  void removeLabels();
};
