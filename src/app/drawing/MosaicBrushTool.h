#pragma once
// Tool 32, mosaic brush: while its panel is open, a finger on the picture paints squares of
// solid blocks, each coloured by the photo under its top-left corner, into the drawing layer.
#include <QString>
#include <memory>

#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"

class PanelSlider;
class ToolPanel;
namespace stage {
class Container;
class Raster;
class RadioGroup;
}  // namespace stage

class MosaicBrushTool : public Tool {
 public:
  static constexpr int kNumber = 32;
  MosaicBrushTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~MosaicBrushTool() override;

  void onButtonTap() override;
  void onTakenOffLane() override;
  // The square of a press, and of a move, at (x, y) in the layers' pixels.
  void paintPress(double x, double y, const stage::Raster& photo, stage::Raster& drawing);
  void paintMove(double x, double y, const stage::Raster& photo, stage::Raster& drawing);
  void onSliderReleased(const QString& name, double value) override;
  // The radio group was clicked: its selection becomes the slider on show.
  void onChoiceClicked();
  void closePanel();

  int squareWidth = 50, squareHeight = 50;  // side of the square, always equal
  int blockSize = 15;                       // side of one block
  double fingerOffset = 0;                  // the square lies this far above the finger
  double squareX = 0, squareY = 0;
  double previousSquareX = 0, previousSquareY = 0;
  const double touchKnobStart = 30;          // where the offset slider's knob starts
  stage::Container* squareCursor = nullptr;  // the cursor while the panel is open
  QString chosenSlider = QStringLiteral("font_alpha");
  QString previousChosenSlider;

  stage::Container* panel() const;
  // The cursor while it is in the picture container (squareCursor, checked against the tree).
  stage::Container* cursor() const;
  stage::RadioGroup* group() const { return choiceGroup_.get(); }
  // The slider on show, else null.
  PanelSlider* slider() const { return slider_.get(); }

 private:
  void buildPanel();
  void drawCursor();
  void moveCursor();
  void removeSlider();
  // Paints the blocks of the square with its corner at (X, Y); with `skipPrevious`, the
  // blocks the previous square of this stroke already painted are left as they are.
  void paintSquare(double X, double Y, const stage::Raster& photo, stage::Raster& drawing, bool skipPrevious);
  bool paintedByPrevious(int i, int j) const;

  std::unique_ptr<ToolPanel> panel_;
  std::unique_ptr<stage::RadioGroup> choiceGroup_;
  std::unique_ptr<PanelSlider> slider_;
  stage::NodeRef cursor_;
  // A press starts a stroke with no previous square, so its first move paints whole.
  bool hasPrevious_ = false;
};
