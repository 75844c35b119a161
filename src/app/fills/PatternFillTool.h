#pragma once
// Tool 17, pattern fill: fills the selected text's letters (or a shape object's drawing) with
// one of six pattern tiles, or the text's letters with a tile cut from a photo picked from
// the camera roll. The fill itself is a LetterFill.
#include <QString>
#include <array>
#include <memory>

#include "app/lane/Tool.h"
#include "stage/display/NodeRef.h"
#include "stage/text/StyleSheet.h"

class PictureIntake;
class LabelButton;
class ToolPanel;
namespace stage {
class Container;
struct Event;
class Raster;
}  // namespace stage

class PatternFillTool : public Tool {
 public:
  static constexpr int kNumber = 17;
  PatternFillTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~PatternFillTool() override;

  // Admission, then the panel.
  void onButtonTap() override;
  // The panel's taps, by the tapped control's name.
  void onPanelTap(const QString& name, stage::Event& e);
  // Closes the panel (close square, "paste", back key); a photo on its way still arrives.
  void closePanel();
  bool panelOpen() const;

  // Picture-intake owner operations.
  void preventExit();
  // The picked photo is decoded: it becomes photoTile and fills the selected text.
  void onPhotoDecoded();

  // The six pattern tiles of the last opening, and the photo tile.
  std::shared_ptr<const stage::Raster> dotsTile, stripesTile, ginghamTile, checksTile, wavesTile, starsTile;
  std::shared_ptr<const stage::Raster> photoTile;
  std::unique_ptr<PictureIntake> pictureIntake;
  stage::StyleSheet style_sheet;  // the plain copy's one-style sheet, new at each opening
  stage::NodeRef fillGroup;       // the fill group made last
  stage::NodeRef filledLetters;   // the letters moved into it

  std::unique_ptr<ToolPanel> panel;
  std::unique_ptr<LabelButton> loadImageLabel;
  stage::Container* tileStrip = nullptr;  // the pattern strip while the panel is open

  // The tile a tap at x of the strip chooses (the bounds lie 20 to the right of the tiles'
  // left edges).
  static int tileIndexAt(double x);
  std::shared_ptr<const stage::Raster> tileAt(int index) const;

 private:
  void buildTiles();
  void buildPanel();
  void tapTile(stage::Event& e);
  void loadImage();
  // Fills the selected object, which holds the selection frame, with `tile`; shapes only
  // when `shapesToo`.
  void fill(const std::shared_ptr<const stage::Raster>& tile, bool shapesToo);
  bool holdsFrame() const;
};
