#pragma once
// Tool 8, pen: draws straight into the picture; what is drawn while its panel is open is
// burnt in as one history entry when it closes.
#include <memory>

#include "app/drawing/PenToolBase.h"

class LabelButton;

class PenTool : public PenToolBase {
 public:
  static constexpr int kNumber = 8;
  PenTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~PenTool() override;

  void onButtonTap() override;
  // Taps on the panel, by the tapped control's name.
  void onPanelTap(const QString& name);
  void closePanel() override;

  std::unique_ptr<LabelButton> colorLabel, sizeLabel, transparencyLabel, clearAllLabel, touchLabel;
  stage::Shape* highlightShape = nullptr;  // the yellow highlight behind the label tapped last
  stage::Node* undoButton = nullptr;
  stage::Node* redoButton = nullptr;

 private:
  void moveHighlight(const LabelButton& label);
  void removeLabels();
};
