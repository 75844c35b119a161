#pragma once
// Tool 39, drawing pen: what is drawn while its panel is open becomes one movable drawing
// when it closes.
#include <memory>

#include "app/drawing/PenToolBase.h"
#include "stage/display/NodeRef.h"

namespace stage {
class PushButton;
}

class DrawingPenTool : public PenToolBase {
 public:
  static constexpr int kNumber = 39;
  DrawingPenTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~DrawingPenTool() override;

  void onButtonTap() override;
  // Presses anywhere on the screen while the panel is open, by the pressed node's name;
  // only the panel's own controls answer.
  void onScreenPress(stage::Event& e);
  void closePanel() override;

  stage::PushButton* sizeButton = nullptr;
  stage::PushButton* transparencyButton = nullptr;
  stage::PushButton* clearAllButton = nullptr;
  stage::PushButton* touchButton = nullptr;
  stage::Node* undoButton = nullptr;
  stage::Node* redoButton = nullptr;

 private:
  void stopListening();
  stage::NodeRef screenRef_;
  stage::ListenerId screenId_ = 0;
};
