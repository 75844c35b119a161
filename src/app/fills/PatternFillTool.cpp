/*
 * Carries a pattern fill from the button tap to the finished group. onButtonTap admits the
 * selection, draws the tiles and builds the panel, whose taps come back to onPanelTap by control
 * name. A tapped tile and a decoded photo both end in fill, which hands LetterFill a paint closure
 * and keeps references to the new group and the letters moved into it. The selected object is read
 * from the editor anew at each stage, not stored, so later stages test it again. The picture
 * intake is separate from the panel: closePanel leaves it running, while a new pick or the
 * destructor drops it.
 */
#include "app/fills/PatternFillTool.h"

#include "app/controls/CaptionButton.h"
#include "app/fills/LetterFill.h"
#include "app/picture/PictureIntake.h"
#include "app/editor/Editor.h"
#include "app/fills/PatternTiles.h"
#include "app/controls/LabelButton.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/input/Event.h"
#include "stage/raster/Raster.h"

namespace {

// The strip in the sheet, and its tiles within it.
constexpr double kStripX = 10;
constexpr double kStripY = 165;
// Tile i starts at 120 * i inside the strip, so the last one starts at 600, which is 610 in the
// sheet.
constexpr double kTileStep = 120;

// The closure shares ownership of the raster, so replacing the tool's tile members cannot
// invalidate it. The pattern is anchored at the origin, not at r, so the inset of a text's paint
// trims the pattern without shifting it: letters 200 by 60 are painted from (3, 3) to (197, 57).
LetterFill::Paint tilePaint(std::shared_ptr<const stage::Raster> tile) {
  return [tile = std::move(tile)](stage::Graphics& g, const QRectF& r) {
    // Unturned and unscaled: the tile's top left at the group's origin.
    g.beginBitmapFill(tile, stage::Matrix(), true, true);
    g.drawRect(r.x(), r.y(), r.width(), r.height());
    g.endFill();
  };
}

}  // namespace

PatternFillTool::PatternFillTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

PatternFillTool::~PatternFillTool() {
  // Nothing that was on its way is delivered to a tool that has gone.
  pictureIntake.reset();
  // The label was built on the panel's sheet, so it goes before the panel does; closePanel keeps
  // the same order.
  loadImageLabel.reset();
  panel.reset();
}

bool PatternFillTool::panelOpen() const { return panel && panel->open(); }

// True only while the selection frame is a child of the selected object. Opening the panel,
// tapping a tile and using an arriving photo all depend on it, as the selection may have changed
// in between.
bool PatternFillTool::holdsFrame() const {
  return editor && editor->selectedObject && editor->selectionFrame && editor->selectionFrame.parent() == editor->selectedObject;
}

void PatternFillTool::onButtonTap() {
  if (!editor) return;
  stage::Node* selected = editor->selectedObject;
  if (selected && LetterFill::isShape(*selected)) {
    editor->status(QStringLiteral("impossible"), 0xFFFF00);
    return;
  }
  // This bars opening, not refilling: while the panel stays open another tile can be tapped, and
  // fillText then takes the plain copy as its letters and drops the earlier group.
  if (selected && LetterFill::hasLetterFill(*selected)) {
    editor->status(QStringLiteral("texture, gradation is impossible"), 0xFF0000);
    return;
  }
  if (!selected) {
    editor->status(QStringLiteral("Plese make text"), 0xFF0000);
    return;
  }
  if (!holdsFrame()) return;
  if (panelOpen()) closePanel();
  editor->switchDrawingMode(QStringLiteral("22"));
  editor->openPanel = QString::number(kNumber);
  buildTiles();
  buildPanel();
}

// Has to run before buildPanel, which paints the strip from these members. The style sheet starts
// empty because plainCopy sets "div" only when the sample field has one; an older style would
// otherwise linger.
void PatternFillTool::buildTiles() {
  std::array<std::shared_ptr<const stage::Raster>*, PatternTiles::kCount> tiles{&dotsTile, &stripesTile, &ginghamTile,
                                                                                 &checksTile, &wavesTile, &starsTile};
  for (int i = 0; i < PatternTiles::kCount; ++i) *tiles[std::size_t(i)] = PatternTiles::tile(i);
  style_sheet = stage::StyleSheet();
}

void PatternFillTool::buildPanel() {
  panel = std::make_unique<ToolPanel>(
      editor, [this] { closePanel(); }, [this](const QString& name, stage::Event& e) { onPanelTap(name, e); });
  stage::Container* sheet = panel->sheet();

  loadImageLabel = std::make_unique<LabelButton>(QStringLiteral("load image"), sheet, QRectF(120, 25, 240, 70), 34,
                                                 QStringLiteral("load_myText"));
  auto paste = captionButton(QStringLiteral("paste_btn"), QStringLiteral("paste"), 34);
  paste->setSize(130, 80);
  paste->setPosition(570, 20);
  sheet->add(std::move(paste));

  // The strip takes no taps of its own, so a tap in a gap between two tiles finds nothing.
  auto strip = std::make_unique<stage::Container>(QStringLiteral("container"));
  strip->setPosition(kStripX, kStripY);
  for (int i = 0; i < PatternTiles::kCount; ++i) {
    auto tile = std::make_unique<stage::Container>(QStringLiteral("tile%1").arg(i));
    tile->setX(i * kTileStep);
    auto& g = tile->graphics();
    g.lineStyle(2, 0x555555);
    g.beginBitmapFill(tileAt(i), stage::Matrix(), true, true);
    g.drawRect(0, 0, PatternTiles::kSide, PatternTiles::kSide);
    g.endFill();
    strip->add(std::move(tile));
  }
  tileStrip = sheet->add(std::move(strip));
}

int PatternFillTool::tileIndexAt(double x) {
  if (x < 140) return 0;
  if (x < 260) return 1;
  if (x < 380) return 2;
  if (x < 500) return 3;
  if (x < 620) return 4;
  return 5;
}

std::shared_ptr<const stage::Raster> PatternFillTool::tileAt(int index) const {
  switch (index) {
    case 0: return dotsTile;
    case 1: return stripesTile;
    case 2: return ginghamTile;
    case 3: return checksTile;
    case 4: return wavesTile;
    default: return starsTile;
  }
}

void PatternFillTool::onPanelTap(const QString& name, stage::Event& e) {
  e.stopPropagation();
  if (!editor) return;
  if (name == QLatin1String("paste_btn")) {
    stage::Node* selected = editor->selectedObject;
    const QString objectName = selected ? selected->name() : QString();
    closePanel();
    if (selected) editor->burnInSelected(objectName);
  } else if (name == QLatin1String("load_myText")) {
    loadImage();
  } else if (tileStrip && e.target && e.target->parent() == tileStrip) {
    tapTile(e);
  }
}

void PatternFillTool::tapTile(stage::Event& e) {
  if (!holdsFrame() || !tileStrip) return;
  // Converting to strip coordinates keeps the sheet's placement and kStripX out of the bounds in
  // tileIndexAt.
  const double x = tileStrip->globalToLocal(e.stagePos).x();
  fill(tileAt(tileIndexAt(x)), true);
}

void PatternFillTool::fill(const std::shared_ptr<const stage::Raster>& tile, bool shapesToo) {
  stage::Node* object = editor->selectedObject;
  if (!tile || !object) return;
  LetterFill::Result made;
  if (LetterFill::isText(*object)) {
    // Taken before fillText runs: that call moves child 0 into the group and puts the plain copy
    // in its place, so afterwards at(0) would give the copy.
    filledLetters = object->at(0)->ref();
    made = LetterFill::fillText(*editor, *object, LetterFill::By::Pattern, tilePaint(tile), style_sheet);
  } else if (shapesToo && LetterFill::isShape(*object)) {
    // A shape takes the first tile, whichever was tapped.
    made = LetterFill::fillShape(*editor, *object, LetterFill::By::Pattern, tilePaint(dotsTile));
  }
  // A fill that came to nothing leaves the reference to the last group made.
  if (made.group) fillGroup = made.group->ref();
}

void PatternFillTool::loadImage() {
  if (!editor || !editor->services.platform) return;
  // The earlier intake is dropped first, so onPhotoDecoded reads the picture of the current pick.
  pictureIntake.reset();
  PictureIntake::Owner owner;
  owner.onPicture = [this] { onPhotoDecoded(); };
  owner.preventExit = [this] { preventExit(); };
  owner.showError = [](const QString&) {};  // a failed pick leaves everything as it is
  // The tile is the photo's top-left corner at its own size: only that much is decoded.
  owner.request.part = QRect(0, 0, PatternTiles::kSide, PatternTiles::kSide);
  pictureIntake = std::make_unique<PictureIntake>(*editor->services.platform, std::move(owner));
  pictureIntake->pickPicture();
}

void PatternFillTool::preventExit() {
  if (editor) editor->preventExit();
}

void PatternFillTool::onPhotoDecoded() {
  if (!editor || !pictureIntake) return;
  photoTile = PatternTiles::photoTile(pictureIntake->picture());
  stage::Node* object = editor->selectedObject;
  if (!object || !holdsFrame() || !LetterFill::isText(*object)) return;
  // Once the panel has closed, the photo fills only a text that the tool would admit now.
  if (!panelOpen() && LetterFill::hasLetterFill(*object)) return;
  fill(photoTile, false);
}

// Each step tests for what it releases, so a repeated call does nothing. The strip belongs to the
// sheet, hence its raw pointer is cleared before the panel goes.
void PatternFillTool::closePanel() {
  if (loadImageLabel) loadImageLabel->remove();
  loadImageLabel.reset();
  tileStrip = nullptr;
  if (panel) panel->close();
  panel.reset();
  // Cleared only while it still reads "17", so that an entry set since for another panel survives.
  if (editor && editor->openPanel == QString::number(kNumber)) editor->openPanel.clear();
}
