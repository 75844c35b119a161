/*
 * Fills the selected text with a repeating picture, either one of six ready tiles or a piece of a
 * photo from the camera roll. exe checks the selection, loads the tiles and then builds the panel
 * that shows them, in that order. Taps reach panelFunc, and both a tapped tile and a finished
 * photo end in fill, which leaves the work to LetterFill. A photo may arrive after the panel has
 * closed, so removeScreen checks the selection again.
 */
#include "app/tools/Texture.h"

#include "app/CaptionButton.h"
#include "app/LetterFill.h"
#include "app/LoaderClass.h"
#include "app/Main.h"
#include "app/tools/PatternTiles.h"
#include "app/tools/Text.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/input/Event.h"
#include "stage/raster/Raster.h"

namespace {

// The strip in the sheet, and its tiles within it.
constexpr double kStripX = 10;
constexpr double kStripY = 165;
constexpr double kTileStep = 120;

// The returned paint holds its own share of the tile, so the tile stays alive when the member it
// came from is replaced.
LetterFill::Paint tilePaint(std::shared_ptr<const stage::Raster> tile) {
  return [tile = std::move(tile)](stage::Graphics& g, const QRectF& r) {
    // Unturned and unscaled: the tile's top left at the group's origin.
    g.beginBitmapFill(tile, stage::Matrix(), true, true);
    g.drawRect(r.x(), r.y(), r.width(), r.height());
    g.endFill();
  };
}

}  // namespace

Texture::Texture(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

Texture::~Texture() {
  // Nothing that was on its way is delivered to a tool that has gone.
  loaderClass.reset();
  load_myText.reset();
  panel.reset();
}

bool Texture::panelOpen() const { return panel && panel->open(); }

bool Texture::holdsFrame() const {
  return mc && mc->currentSP && mc->focus1_sp && mc->focus1_sp.parent() == mc->currentSP;
}

// The refusals run before anything changes, so an open panel stays as it is when the selection
// isn't fit. A shape is turned away before the check for an existing fill and so gets its own
// message. A selection without its frame ends the call with no message.
void Texture::exe() {
  if (!mc) return;
  stage::Node* selected = mc->currentSP;
  if (selected && LetterFill::isShape(*selected)) {
    mc->status(QStringLiteral("impossible"), 0xFFFF00);
    return;
  }
  if (selected && LetterFill::hasLetterFill(*selected)) {
    mc->status(QStringLiteral("texture, gradation is impossible"), 0xFF0000);
    return;
  }
  if (!selected) {
    mc->status(QStringLiteral("Plese make text"), 0xFF0000);
    return;
  }
  if (!holdsFrame()) return;
  if (panelOpen()) remove1();
  mc->switchTool(QStringLiteral("22"));
  // Set after remove1, which would clear this number again.
  mc->closePanel = QString::number(kNumber);
  buildTiles();
  buildPanel();
}

void Texture::buildTiles() {
  // Points at the members so that the loop can fill them; the order must match tileAt, which
  // numbers them the same way.
  std::array<std::shared_ptr<const stage::Raster>*, PatternTiles::kCount> tiles{&tile0, &tile1, &tile2,
                                                                                 &tile3, &tile4, &tile5};
  for (int i = 0; i < PatternTiles::kCount; ++i) *tiles[std::size_t(i)] = PatternTiles::tile(i);
  style_sheet = stage::StyleSheet();
}

void Texture::buildPanel() {
  panel = std::make_unique<ToolPanel>(
      mc, [this] { remove1(); }, [this](const QString& name, stage::Event& e) { panelFunc(name, e); });
  stage::Container* sheet = panel->sheet();

  load_myText = std::make_unique<Text>(QStringLiteral("load image"), sheet, QRectF(120, 25, 240, 70), 34,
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
  container = sheet->add(std::move(strip));
}

int Texture::tileIndexAt(double x) {
  if (x < 140) return 0;
  if (x < 260) return 1;
  if (x < 380) return 2;
  if (x < 500) return 3;
  if (x < 620) return 4;
  return 5;
}

std::shared_ptr<const stage::Raster> Texture::tileAt(int index) const {
  switch (index) {
    case 0: return tile0;
    case 1: return tile1;
    case 2: return tile2;
    case 3: return tile3;
    case 4: return tile4;
    default: return tile5;
  }
}

void Texture::panelFunc(const QString& name, stage::Event& e) {
  e.stopPropagation();
  if (!mc) return;
  if (name == QLatin1String("paste_btn")) {
    // The name is taken first, and pasteMC runs only after the panel is gone.
    stage::Node* selected = mc->currentSP;
    const QString objectName = selected ? selected->name() : QString();
    remove1();
    if (selected) mc->pasteMC(objectName);
  } else if (name == QLatin1String("load_myText")) {
    loadImage();
  } else if (container && e.target && e.target->parent() == container) {
    tapTile(e);
  }
}

// The frame is checked again because the selection may have changed since the panel opened. A fill
// already on the text is no reason to refuse here, unlike in exe.
void Texture::tapTile(stage::Event& e) {
  if (!holdsFrame() || !container) return;
  const double x = container->globalToLocal(e.stagePos).x();
  fill(tileAt(tileIndexAt(x)), true);
}

// shapesToo is true for a tapped tile and false for a photo, so a photo never fills a shape. A
// missing tile or selection changes nothing.
void Texture::fill(const std::shared_ptr<const stage::Raster>& tile, bool shapesToo) {
  stage::Node* object = mc->currentSP;
  if (!tile || !object) return;
  LetterFill::Result made;
  if (LetterFill::isText(*object)) {
    tmp_txt = object->at(0)->ref();
    made = LetterFill::fillText(*mc, *object, LetterFill::By::Pattern, tilePaint(tile), style_sheet);
  } else if (shapesToo && LetterFill::isShape(*object)) {
    // A shape takes the first tile, whichever was tapped.
    made = LetterFill::fillShape(*mc, *object, LetterFill::By::Pattern, tilePaint(tile0));
  }
  // When no group was made, parentOfAlpha keeps its old value.
  if (made.group) parentOfAlpha = made.group->ref();
}

void Texture::loadImage() {
  if (!mc || !mc->services.platform) return;
  // Drops an earlier pick, so one loader at a time can report to this tool.
  loaderClass.reset();
  LoaderClass::Owner owner;
  // The callbacks capture this tool, which is why the destructor drops the loader before anything
  // else.
  owner.removeScreen = [this] { removeScreen(); };
  owner.preventExit = [this] { preventExit(); };
  owner.loader_error = [](const QString&) {};  // a failed pick leaves everything as it is
  // The tile is the photo's top-left corner at its own size: only that much is decoded.
  owner.request.part = QRect(0, 0, PatternTiles::kSide, PatternTiles::kSide);
  loaderClass = std::make_unique<LoaderClass>(*mc->services.platform, std::move(owner));
  loaderClass->cameraRoll();
}

void Texture::preventExit() {
  if (mc) mc->preventExit();
}

void Texture::removeScreen() {
  if (!mc || !loaderClass) return;
  // Kept in tile_load even if the checks below stop it from being used.
  tile_load = PatternTiles::photoTile(loaderClass->picture());
  stage::Node* object = mc->currentSP;
  if (!object || !holdsFrame() || !LetterFill::isText(*object)) return;
  // Once the panel has closed, the photo fills only a text that the tool would admit now.
  if (!panelOpen() && LetterFill::hasLetterFill(*object)) return;
  fill(tile_load, false);
}

// Closes the panel but leaves the loader alone, so a photo still on its way can arrive. Each part
// is checked first, so it can run with nothing open.
void Texture::remove1() {
  if (load_myText) load_myText->remove();
  load_myText.reset();
  container = nullptr;
  if (panel) panel->close();
  panel.reset();
  if (mc && mc->closePanel == QString::number(kNumber)) mc->closePanel.clear();
}
