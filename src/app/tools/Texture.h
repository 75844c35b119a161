#pragma once
// Tool 17, pattern fill: fills the selected text's letters (or a shape object's drawing) with
// one of six pattern tiles, or the text's letters with a tile cut from a photo picked from
// the camera roll. The fill itself is a LetterFill.
#include <QString>
#include <array>
#include <memory>

#include "app/tools/Tools.h"
#include "stage/display/NodeRef.h"
#include "stage/text/StyleSheet.h"

class LoaderClass;
class Text;
class ToolPanel;
namespace stage {
class Container;
struct Event;
class Raster;
}  // namespace stage

class Texture : public Tools {
 public:
  static constexpr int kNumber = 17;
  Texture(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Texture() override;

  // Admission, then the panel.
  void exe() override;
  // The panel's taps, by the tapped control's name.
  void panelFunc(const QString& name, stage::Event& e);
  // Closes the panel (close square, "paste", back key); a photo on its way still arrives.
  void remove1();
  bool panelOpen() const;

  // Picture-intake owner operations.
  void preventExit();
  // The picked photo is decoded: it becomes tile_load and fills the selected text.
  void removeScreen();

  // The six pattern tiles of the last opening, and the photo tile.
  std::shared_ptr<const stage::Raster> tile0, tile1, tile2, tile3, tile4, tile5;
  std::shared_ptr<const stage::Raster> tile_load;
  std::unique_ptr<LoaderClass> loaderClass;
  stage::StyleSheet style_sheet;  // the plain copy's one-style sheet, new at each opening
  stage::NodeRef parentOfAlpha;   // the fill group made last
  stage::NodeRef tmp_txt;         // the letters moved into it

  std::unique_ptr<ToolPanel> panel;
  std::unique_ptr<Text> load_myText;
  stage::Container* container = nullptr;  // the pattern strip while the panel is open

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
