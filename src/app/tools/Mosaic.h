#pragma once
// Tool 32, mosaic brush: while its panel is open, a finger on the picture paints squares of
// solid blocks, each coloured by the photo under its top-left corner, into the drawing layer.
#include <QString>
#include <memory>

#include "app/tools/Tools.h"
#include "stage/display/NodeRef.h"

class SliderClass;
class ToolPanel;
namespace stage {
class Container;
class Raster;
class RadioGroup;
}  // namespace stage

class Mosaic : public Tools {
 public:
  static constexpr int kNumber = 32;
  Mosaic(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Mosaic() override;

  void exe() override;
  void remove() override;
  // The square of a press, and of a move, at (x, y) in the layers' pixels.
  void mosaicDown(double x, double y, const stage::Raster& photo, stage::Raster& drawing);
  void mosaic(double x, double y, const stage::Raster& photo, stage::Raster& drawing);
  void releaseSlider(const QString& name, double value) override;
  // The radio group was clicked: its selection becomes the slider on show.
  void alphaButton();
  void remove1();

  int mosaicW = 50, mosaicH = 50;  // side of the square, always equal
  int block = 15;                  // side of one block
  double distance = 0;             // the square lies this far above the finger
  double mosaicX = 0, mosaicY = 0;
  double old_mosaicX = 0, old_mosaicY = 0;
  const double touch = 30;  // where the offset slider's knob starts
  stage::Container* sample_sp = nullptr;  // the cursor while the panel is open
  QString selectedAlpha = QStringLiteral("font_alpha");
  QString old_selectedAlpha;

  stage::Container* panel() const;
  // The cursor while it is in the picture container (sample_sp, checked against the tree).
  stage::Container* cursor() const;
  stage::RadioGroup* group() const { return alphaGrp_.get(); }
  // The slider on show, else null.
  SliderClass* slider() const { return slider_.get(); }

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
  std::unique_ptr<stage::RadioGroup> alphaGrp_;
  std::unique_ptr<SliderClass> slider_;
  stage::NodeRef cursor_;
  // A press starts a stroke with no previous square, so its first move paints whole.
  bool hasPrevious_ = false;
};
