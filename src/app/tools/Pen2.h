#pragma once
// Tool 39, drawing pen: what is drawn while its panel is open becomes one movable drawing
// when it closes.
#include <memory>

#include "app/tools/PenTool.h"
#include "stage/display/NodeRef.h"

namespace stage {
class PushButton;
}

class Pen2 : public PenTool {
 public:
  static constexpr int kNumber = 39;
  Pen2(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Pen2() override;

  void exe() override;
  // Presses anywhere on the screen while the panel is open, by the pressed node's name;
  // only the panel's own controls answer.
  void keepColorPicker(stage::Event& e);
  void remove1() override;

  stage::PushButton* size_btn = nullptr;
  stage::PushButton* alpha_btn = nullptr;
  stage::PushButton* ac_btn = nullptr;
  stage::PushButton* touch_btn = nullptr;
  stage::Node* undo_btn = nullptr;
  stage::Node* redo_btn = nullptr;

 private:
  void stopListening();
  stage::NodeRef screenRef_;
  stage::ListenerId screenId_ = 0;
};
