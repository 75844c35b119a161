// Start-up, the editing screen and the placement rule of the root.
#include "app/editor/Editor.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "app/controls/Art.h"
#include "app/picture/PictureIntake.h"
#include "app/editor/RatingReminder.h"
#include "app/lane/DrawerButton.h"
#include "app/controls/TwoStateSwitch.h"
#include "app/lane/LaneFile.h"
#include "app/text/WordBookFile.h"
#include "app/text/CurrentTextStyle.h"
#include "platform/Platform.h"
#include "stage/Stage.h"
#include "stage/display/Clip.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextFormat.h"

namespace {

// The checkerboard's tile: four 24-px squares, light where row and column are both even
// or both odd.
std::shared_ptr<stage::Raster> checkerTile() {
  auto tile = stage::Raster::create(48, 48, false, 0xFFDDDDDD);
  tile->fillRect(QRect(24, 0, 24, 24), 0xFFAAAAAA);
  tile->fillRect(QRect(0, 24, 24, 24), 0xFFAAAAAA);
  return tile;
}

double oneDecimal(double v) { return std::round(v * 10) / 10; }

}  // namespace

Editor::Editor(EditorServices s) : stage::Node(QStringLiteral("root")), services(s) {
  toolTable_[0] = {3, 0, 0};
  for (int n = 1; n <= kToolCount; ++n) {
    toolTable_[std::size_t(n)] = {0, 80 * ((n - 1) % 7 + 1), 200 + 100 * ((n - 1) / 7)};
  }
  for (int k = 0; k < kLaneSlots; ++k) {
    laneSlots[std::size_t(k)] = {-1, 80 * (k % 9), k < 9 ? 950 : 1070};
  }
  chromeTextFormat = std::make_unique<stage::TextFormat>();
  chromeTextFormat->align = stage::TextAlign::Center;
  chromeTextFormat->fontSize = 40;
  chromeTextFormat->color = 0x555555;
  auto d = Art::make(QStringLiteral("Drawer"), QStringLiteral("drawer"), QRectF(40, 110, 640, 910), 0xFFCC99);
  d->setCached(true);
  drawer.reset(std::move(d));
  if (stage()) {
    init();
  } else {
    addEventListener(stage::EventType::AddedToStage, [this](stage::Event&) { init(); });
  }
}

Editor::~Editor() {
  // Tools hold buttons on the lane: drop them before the tree goes.
  firstPictureTool.reset(); saveTool.reset(); pasteTool.reset(); shareTool.reset(); eraserTool.reset(); undoTool.reset();
  redoTool.reset(); penTool.reset(); deleteObjectTool.reset(); textTool.reset(); patternFillTool.reset(); flipHorizontalTool.reset();
  flipVerticalTool.reset(); skewTool.reset(); blurEffectTool.reset(); glowTool.reset(); bevelTool.reset(); hardRimGlowTool.reset();
  dropShadowTool.reset(); gradientGlowTool.reset(); tiltTool.reset(); mosaicBrushTool.reset(); gradientFillTool.reset(); roundBalloonTool.reset();
  cropTool.reset(); rectBalloonTool.reset(); resizeTool.reset(); drawingPenTool.reset(); radiatingLinesTool.reset(); blurBrushTool.reset();
  pictureIntake.reset();
  laneFile.reset();
  wordBookFile.reset();
}

void Editor::init() {
  if (started_) return;
  started_ = true;
  removeEventListeners(stage::EventType::AddedToStage);

  stage::Stage* st = stage();
  st->setQuality(stage::RenderQuality::Best);
  st->setFrameRate(5);

  // Chrome: each piece from its art, or a placeholder until the art is there.
  auto toggle = std::make_unique<TwoStateSwitch>(QStringLiteral("toggle_btn"), QStringLiteral("non-display\u3000 display"));
  toggle->setPosition(536, 1188);
  modePanelToggle.reset(std::move(toggle));
  auto modes = Art::make(QStringLiteral("Switch_mc"), QStringLiteral("switch_mc"), QRectF(0, 0, 720, 92), 0x888888);
  modes->setPosition(0, 60);
  modes->setCached(true);
  modePanel.reset(std::move(modes));
  auto side = Art::make(QStringLiteral("Switch1_mc"), QStringLiteral("switch1_mc"), QRectF(0, 0, 100, 470), 0x888888);
  side->setPosition(620, 160);
  side->setVisible(false);
  side->setCached(true);
  sidePanel.reset(std::move(side));
  buildModePanel();

  auto line = std::make_unique<stage::TextField>(QStringLiteral("a_txt"));
  line->setSize(720, 60);
  line->setBorder(true);
  line->setBackground(true);
  line->setBackgroundColor(0xAAAAAA);
  // Tab stops one em apart: the size readout's two tabs then keep both halves on the
  // line, where the wide default stops would push the height past the right edge.
  stage::TextFormat lineFormat = *chromeTextFormat;
  for (int x = 40; x <= 720; x += 40) lineFormat.tabStops.push_back(x);
  line->setDefaultTextFormat(lineFormat);
  line->setSelectable(false);
  line->setCached(true);
  statusLine.reset(std::move(line));

  auto laneArt = Art::make(QStringLiteral("Lane"), QStringLiteral("lane"), QRectF(0, 940, 720, 240), 0xFFEEDD);
  laneArt->setCached(true);
  lane.reset(std::move(laneArt));
  auto plate = Art::make(QStringLiteral("Yellow_plate"), QStringLiteral("yellow_plate"), QRectF(0, 0, 720, 100), 0xFFDD55);
  plate->setPosition(0, 1180);
  plate->setCached(true);
  bottomPlate.reset(std::move(plate));
  auto dbtn = std::make_unique<DrawerButton>(this);
  dbtn->setPosition(8, 1188);
  dbtn->setCached(true);
  drawerButton.reset(std::move(dbtn));
  auto cover = std::make_unique<stage::Shape>(QStringLiteral("cover_mc"));
  cover->setCached(true);
  drawerCover = drawer->add(std::move(cover));

  // Handlers of the drawer, the panels and the gestures.
  listenToDrawer();
  drawerButton->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onDrawerButtonRelease(e); });
  modePanel->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onModeButton(e); });
  sidePanel->addEventListener(stage::EventType::Click, [this](stage::Event& e) { onModeButton(e); });
  modePanelToggle->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onModePanelToggle(e); });
  st->addEventListener(stage::EventType::Pinch, [this](stage::Event& e) { onPinch(e); });
  st->addEventListener(stage::EventType::Rotate, [this](stage::Event& e) { onRotate(e); });
  st->addEventListener(stage::EventType::Swipe, [this](stage::Event& e) { onSwipe(e); });

  statusLine.attach(*this);
  modePanel.attach(*this);
  sidePanel.attach(*this);
  lane.attach(*this);
  bottomPlate.attach(*this);
  drawerButton.attach(*this);
  modePanelToggle.attach(*this);

  auto frame = std::make_unique<stage::Container>(QStringLiteral("focus1_sp"));
  frame->setMouseEnabled(false);
  frame->setMouseChildren(false);
  selectionFrame.reset(std::move(frame));

  textStyle = std::make_shared<CurrentTextStyle>(this);

  laneFile = std::make_unique<LaneFile>(*this);
  laneFile->read();
  wordBookFile = std::make_unique<WordBookFile>(*this);
  wordBookFile->read();

  startScreen();

  services.platform->lifecycle().onExiting([this] { onExit(); });
  services.platform->lifecycle().onDeactivate([this] { onDeactivated(); });
  st->addEventListener(stage::EventType::KeyDown, [this](stage::Event& e) { onBackKey(e); });
}

bool Editor::pictureSizeAllowed(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const double s = double(kPhotoWidth) / width;
  const double h = std::floor(height * s);
  return stage::Raster::sizeAllowed(kPhotoWidth, static_cast<long long>(h));
}

void Editor::removeEditingScreen() {
  if (!pictureIntake) return;
  const QImage& picture = pictureIntake->picture();
  // The picture's own size decides the layers; the decoded bitmap is already at (or near)
  // the layer's width.
  QSize full = pictureIntake->sourceSize();
  if (full.isEmpty()) full = picture.size();
  if (picture.isNull() || !pictureSizeAllowed(full.width(), full.height())) return;

  // Backdrop.
  auto backdrop = std::make_unique<stage::Shape>(QStringLiteral("base_grandparents_sp"));
  auto& g = backdrop->graphics();
  g.beginBitmapFill(checkerTile());
  g.drawRect(0, 0, 720, 24 * 53);
  g.endFill();
  backdrop->setCached(true);
  checkerboard.reset(std::move(backdrop));

  // Layers and container.
  auto container = std::make_unique<stage::Container>(QStringLiteral("parent_sp"));
  photoLayer = container->add(std::make_unique<stage::Picture>(nullptr, true));
  photoLayer->setName(QStringLiteral("base_bitmap"));
  drawingLayer = container->add(std::make_unique<stage::Picture>(nullptr, true));
  drawingLayer->setName(QStringLiteral("bitmap"));
  checkerboard.attach(*this, 0);
  pictureContainer = addAt(std::move(container), 1);

  if (startMessage) startMessage->setHtmlText(QString());

  const double s = double(kPhotoWidth) / full.width();
  pictureWidth = full.width() * s;
  pictureHeight = full.height() * s;
  const int w = static_cast<int>(pictureWidth);
  const int h = static_cast<int>(pictureHeight);
  drawingRaster(stage::Raster::create(w, h, true, 0x00FFFFFF));
  std::shared_ptr<stage::Raster> photo;
  if (picture.size() == QSize(w, h)) {
    photo = stage::Raster::fromImage(picture, true);
  } else {
    photo = drawingRaster()->clone();
    QPainter p(&photo->image());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(double(w) / picture.width(), double(w) / picture.width());
    p.drawImage(0, 0, picture);
  }
  photo->changed();
  pictureIntake->releasePicture();

  if (historyPosition == 0) {
    drawingLayer->setRaster(stage::Raster::create(w, h, true, 0x00FFFFFF));
    photoLayer->setRaster(photo);
    photoHistory.push_back({photoSnapshot(), 1, 0, true});
    drawingHistory.push_back({drawingSnapshot(true), 0});
  }

  const double longerSide = pictureContainer->width() > pictureContainer->height() ? pictureWidth : pictureHeight;
  pictureDragReach = longerSide * kDragReachFactor;

  // Take the start screen down.
  if (startSheet) {
    std::unique_ptr<stage::Node> sheet = remove(startSheet);
    startSheet = nullptr;
    startMessage = nullptr;
  }
  ratingReminder.reset();

  pictureContainer->setCached(true);
  exitPrevented_ = false;
  placePicture();

  status(QStringLiteral(" W：") + QString::number(oneDecimal(pictureContainer->width())) + QStringLiteral(" px\t\t  H：") +
             QString::number(oneDecimal(pictureContainer->height())) + QStringLiteral(" px"),
         0x555555);
  // Shown now, not at the next frame tick (which may be a fifth of a second away).
  if (stage::Stage* st = stage()) st->renderSoon();
}

namespace {

constexpr double kSmallestStatusSize = 12;

// The status line's tab stops lie one em apart, so they shrink with the text. A tab goes to
// the first stop at least a quarter em past the text before it: the parts of a readout then
// keep a gap between them, however their numbers fall against the stops.
std::vector<double> tabStopsFor(stage::TextField& line, const QString& text, stage::TextFormat f) {
  const double em = f.fontSize, minGap = em / 4;
  f.tabStops.clear();
  for (qsizetype at = text.indexOf(u'\t'); at >= 0; at = text.indexOf(u'\t', at + 1)) {
    // Lay out with the stops found so far and none further, then place this tab's stop.
    line.setDefaultTextFormat(f);
    line.setText(text);
    const stage::TextLayout& l = line.textLayout();
    const qsizetype lineStart = text.lastIndexOf(u'\n', at) + 1;
    const double from = l.caretRect(static_cast<int>(at)).x() - l.caretRect(static_cast<int>(lineStart)).x();
    const double stop = std::ceil((from + minGap) / em) * em;
    if (f.tabStops.empty() || stop > f.tabStops.back()) f.tabStops.push_back(stop);
  }
  // Further stops, one em apart, for tabs past the last one placed.
  const double last = f.tabStops.empty() ? 0 : f.tabStops.back();
  for (double x = last + em; x <= 2 * 720; x += em) f.tabStops.push_back(x);
  return f.tabStops;
}

// Writes a message into the status line at its own size, or smaller when that is what it
// takes for the whole message to show on the line; tabs keep their gaps at every size.
void showOnStatusLine(stage::TextField& line, const QString& text, std::uint32_t color, double size) {
  stage::TextFormat f = line.defaultTextFormat();
  f.color = color;
  const double room = line.width() - 2 * stage::TextField::kGutter - 2;
  const double tall = line.height() - 2 * stage::TextField::kGutter;
  double s = size;
  for (int round = 0; round < 8; ++round) {
    f.fontSize = s;
    f.tabStops = tabStopsFor(line, text, f);
    line.setDefaultTextFormat(f);
    line.setText(text);
    const double w = line.textWidth(), h = line.textHeight();
    if ((w <= room && h <= tall) || w <= 0 || h <= 0 || s <= kSmallestStatusSize) return;
    s = std::max(kSmallestStatusSize, std::min(s - 0.5, std::floor(s * std::min(room / w, tall / h) * 2) / 2));
  }
}

}  // namespace

void Editor::status(const QString& text, std::uint32_t color) {
  if (!statusLine) return;
  showOnStatusLine(*statusLine, text, color, chromeTextFormat ? chromeTextFormat->fontSize : 40);
}

void Editor::status(const QString& text) {
  if (!statusLine) return;
  showOnStatusLine(*statusLine, text, statusLine->defaultTextFormat().color, chromeTextFormat ? chromeTextFormat->fontSize : 40);
}

std::uint32_t Editor::statusColor() const { return statusLine ? statusLine->defaultTextFormat().color : 0; }

QSizeF Editor::shownPictureSize() const {
  if (!pictureContainer) return {};
  if (photoLayer && photoLayer->parent() == pictureContainer && photoLayer->raster()) {
    const QRectF b = photoLayer->getBounds(this);
    return b.size();
  }
  return {pictureContainer->width(), pictureContainer->height()};
}

void Editor::placePicture(double cy) {
  if (!pictureContainer) return;
  const QSizeF shown = shownPictureSize();
  const double w = shown.width();
  const double h = shown.height();
  const double r = std::round(pictureContainer->rotation());
  if (r == 0) {
    pictureContainer->setPosition(360 - w / 2, cy - h / 2);
  } else if (r == 90) {
    pictureContainer->setPosition(360 + w / 2, cy - h / 2);
  } else if (r == 180 || r == -180) {
    pictureContainer->setPosition(360 + w / 2, cy + h / 2);
  } else if (r == -90) {
    pictureContainer->setPosition(360 - w / 2, cy + h / 2);
  }
}
