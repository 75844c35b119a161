// Start-up, the editing screen and the placement rule of the root.
#include "app/Main.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "app/Art.h"
#include "app/LoaderClass.h"
#include "app/Rate.h"
#include "app/Drawer_btn.h"
#include "app/ToggleI.h"
#include "app/tools/ReadWrite.h"
#include "app/tools/ReadWrite1.h"
#include "app/tools/Setting.h"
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

Main::Main(MainServices s) : stage::Node(QStringLiteral("root")), services(s) {
  _toolNum[0] = {3, 0, 0};
  for (int n = 1; n <= TOTAL_TOOL; ++n) {
    _toolNum[std::size_t(n)] = {0, 80 * ((n - 1) % 7 + 1), 200 + 100 * ((n - 1) / 7)};
  }
  for (int k = 0; k < TOOL_ON_LANE; ++k) {
    toolOnLane[std::size_t(k)] = {-1, 80 * (k % 9), k < 9 ? 950 : 1070};
  }
  textFormat = std::make_unique<stage::TextFormat>();
  textFormat->align = stage::TextAlign::Center;
  textFormat->fontSize = 40;
  textFormat->color = 0x555555;
  auto d = Art::make(QStringLiteral("Drawer"), QStringLiteral("drawer"), QRectF(40, 110, 640, 910), 0xFFCC99);
  d->setCached(true);
  drawer.reset(std::move(d));
  if (stage()) {
    init();
  } else {
    addEventListener(stage::EventType::AddedToStage, [this](stage::Event&) { init(); });
  }
}

Main::~Main() {
  // Tools hold buttons on the lane: drop them before the tree goes.
  tool1.reset(); tool2.reset(); tool3.reset(); tool4.reset(); tool5.reset(); tool6.reset();
  tool7.reset(); tool8.reset(); tool14.reset(); tool16.reset(); tool17.reset(); tool18.reset();
  tool19.reset(); tool20.reset(); tool22.reset(); tool24.reset(); tool25.reset(); tool26.reset();
  tool27.reset(); tool28.reset(); tool30.reset(); tool32.reset(); tool33.reset(); tool34.reset();
  tool35.reset(); tool36.reset(); tool38.reset(); tool39.reset(); tool50.reset(); tool51.reset();
  loaderClass.reset();
  readWrite.reset();
  readWrite1.reset();
}

void Main::init() {
  if (started_) return;
  started_ = true;
  removeEventListeners(stage::EventType::AddedToStage);

  stage::Stage* st = stage();
  st->setQuality(stage::RenderQuality::Best);
  st->setFrameRate(5);

  // Chrome: each piece from its art, or a placeholder until the art is there.
  auto toggle = std::make_unique<ToggleI>(QStringLiteral("toggle_btn"), QStringLiteral("non-display\u3000 display"));
  toggle->setPosition(536, 1188);
  toggle_btn.reset(std::move(toggle));
  auto modes = Art::make(QStringLiteral("Switch_mc"), QStringLiteral("switch_mc"), QRectF(0, 0, 720, 92), 0x888888);
  modes->setPosition(0, 60);
  modes->setCached(true);
  switch_mc.reset(std::move(modes));
  auto side = Art::make(QStringLiteral("Switch1_mc"), QStringLiteral("switch1_mc"), QRectF(0, 0, 100, 470), 0x888888);
  side->setPosition(620, 160);
  side->setVisible(false);
  side->setCached(true);
  switch1_mc.reset(std::move(side));
  buildModePanel();

  auto line = std::make_unique<stage::TextField>(QStringLiteral("a_txt"));
  line->setSize(720, 60);
  line->setBorder(true);
  line->setBackground(true);
  line->setBackgroundColor(0xAAAAAA);
  // Tab stops one em apart: the size readout's two tabs then keep both halves on the
  // line, where the wide default stops would push the height past the right edge.
  stage::TextFormat lineFormat = *textFormat;
  for (int x = 40; x <= 720; x += 40) lineFormat.tabStops.push_back(x);
  line->setDefaultTextFormat(lineFormat);
  line->setSelectable(false);
  line->setCached(true);
  a_txt.reset(std::move(line));

  auto laneArt = Art::make(QStringLiteral("Lane"), QStringLiteral("lane"), QRectF(0, 940, 720, 240), 0xFFEEDD);
  laneArt->setCached(true);
  lane.reset(std::move(laneArt));
  auto plate = Art::make(QStringLiteral("Yellow_plate"), QStringLiteral("yellow_plate"), QRectF(0, 0, 720, 100), 0xFFDD55);
  plate->setPosition(0, 1180);
  plate->setCached(true);
  yellow_plate.reset(std::move(plate));
  auto dbtn = std::make_unique<Drawer_btn>(this);
  dbtn->setPosition(8, 1188);
  dbtn->setCached(true);
  drawer_btn.reset(std::move(dbtn));
  auto cover = std::make_unique<stage::Shape>(QStringLiteral("cover_mc"));
  cover->setCached(true);
  cover_mc = drawer->add(std::move(cover));

  // Handlers of the drawer, the panels and the gestures.
  listenToDrawer();
  drawer_btn->addEventListener(stage::EventType::Click, [this](stage::Event& e) { drawer_btnUP(e); });
  switch_mc->addEventListener(stage::EventType::Click, [this](stage::Event& e) { ChangeMode(e); });
  switch1_mc->addEventListener(stage::EventType::Click, [this](stage::Event& e) { ChangeMode(e); });
  toggle_btn->addEventListener(stage::EventType::Release, [this](stage::Event& e) { toggle_btnFunc(e); });
  st->addEventListener(stage::EventType::Pinch, [this](stage::Event& e) { functionZoom(e); });
  st->addEventListener(stage::EventType::Rotate, [this](stage::Event& e) { onRotate(e); });
  st->addEventListener(stage::EventType::Swipe, [this](stage::Event& e) { onSwipe(e); });

  a_txt.attach(*this);
  switch_mc.attach(*this);
  switch1_mc.attach(*this);
  lane.attach(*this);
  yellow_plate.attach(*this);
  drawer_btn.attach(*this);
  toggle_btn.attach(*this);

  auto frame = std::make_unique<stage::Container>(QStringLiteral("focus1_sp"));
  frame->setMouseEnabled(false);
  frame->setMouseChildren(false);
  focus1_sp.reset(std::move(frame));

  settingClass = std::make_shared<Setting>(this);

  readWrite = std::make_unique<ReadWrite>(*this);
  readWrite->read();
  readWrite1 = std::make_unique<ReadWrite1>(*this);
  readWrite1->read();

  startScreen();

  services.platform->lifecycle().onExiting([this] { onExitting(); });
  services.platform->lifecycle().onDeactivate([this] { onDeactive(); });
  st->addEventListener(stage::EventType::KeyDown, [this](stage::Event& e) { onKeyDown1(e); });
}

bool Main::pictureSizeAllowed(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const double s = double(kPhotoWidth) / width;
  const double h = std::floor(height * s);
  return stage::Raster::sizeAllowed(kPhotoWidth, static_cast<long long>(h));
}

void Main::removeScreen() {
  if (!loaderClass) return;
  const QImage& picture = loaderClass->picture();
  // The picture's own size decides the layers; the decoded bitmap is already at (or near)
  // the layer's width.
  QSize full = loaderClass->sourceSize();
  if (full.isEmpty()) full = picture.size();
  if (picture.isNull() || !pictureSizeAllowed(full.width(), full.height())) return;

  // Backdrop.
  auto backdrop = std::make_unique<stage::Shape>(QStringLiteral("base_grandparents_sp"));
  auto& g = backdrop->graphics();
  g.beginBitmapFill(checkerTile());
  g.drawRect(0, 0, 720, 24 * 53);
  g.endFill();
  backdrop->setCached(true);
  base_grandparents_sp.reset(std::move(backdrop));

  // Layers and container.
  auto container = std::make_unique<stage::Container>(QStringLiteral("parent_sp"));
  base_bitmap = container->add(std::make_unique<stage::Picture>(nullptr, true));
  base_bitmap->setName(QStringLiteral("base_bitmap"));
  bitmap = container->add(std::make_unique<stage::Picture>(nullptr, true));
  bitmap->setName(QStringLiteral("bitmap"));
  base_grandparents_sp.attach(*this, 0);
  parent_sp = addAt(std::move(container), 1);

  if (text_field) text_field->setHtmlText(QString());

  const double s = double(kPhotoWidth) / full.width();
  loader_width = full.width() * s;
  loader_height = full.height() * s;
  const int w = static_cast<int>(loader_width);
  const int h = static_cast<int>(loader_height);
  bitmapData(stage::Raster::create(w, h, true, 0x00FFFFFF));
  std::shared_ptr<stage::Raster> photo;
  if (picture.size() == QSize(w, h)) {
    photo = stage::Raster::fromImage(picture, true);
  } else {
    photo = bitmapData()->clone();
    QPainter p(&photo->image());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(double(w) / picture.width(), double(w) / picture.width());
    p.drawImage(0, 0, picture);
  }
  photo->changed();
  loaderClass->releasePicture();

  if (bd_cnt == 0) {
    bitmap->setRaster(stage::Raster::create(w, h, true, 0x00FFFFFF));
    base_bitmap->setRaster(photo);
    base_bd_arr.push_back({photoSnapshot(), 1, 0, true});
    bd_arr.push_back({drawingSnapshot(true), 0});
  }

  bigNumber = (parent_sp->width() > parent_sp->height() ? loader_width : loader_height) * RATE;

  // Take the start screen down.
  if (start_sp) {
    std::unique_ptr<stage::Node> sheet = remove(start_sp);
    start_sp = nullptr;
    text_field = nullptr;
  }
  ratePrompt.reset();

  parent_sp->setCached(true);
  _preventExit = false;
  placePicture();

  status(QStringLiteral(" W：") + QString::number(oneDecimal(parent_sp->width())) + QStringLiteral(" px\t\t  H：") +
             QString::number(oneDecimal(parent_sp->height())) + QStringLiteral(" px"),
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

void Main::status(const QString& text, std::uint32_t color) {
  if (!a_txt) return;
  showOnStatusLine(*a_txt, text, color, textFormat ? textFormat->fontSize : 40);
}

void Main::status(const QString& text) {
  if (!a_txt) return;
  showOnStatusLine(*a_txt, text, a_txt->defaultTextFormat().color, textFormat ? textFormat->fontSize : 40);
}

std::uint32_t Main::statusColor() const { return a_txt ? a_txt->defaultTextFormat().color : 0; }

QSizeF Main::shownPictureSize() const {
  if (!parent_sp) return {};
  if (base_bitmap && base_bitmap->parent() == parent_sp && base_bitmap->raster()) {
    const QRectF b = base_bitmap->getBounds(this);
    return b.size();
  }
  return {parent_sp->width(), parent_sp->height()};
}

void Main::placePicture(double cy) {
  if (!parent_sp) return;
  const QSizeF shown = shownPictureSize();
  const double w = shown.width();
  const double h = shown.height();
  const double r = std::round(parent_sp->rotation());
  if (r == 0) {
    parent_sp->setPosition(360 - w / 2, cy - h / 2);
  } else if (r == 90) {
    parent_sp->setPosition(360 + w / 2, cy - h / 2);
  } else if (r == 180 || r == -180) {
    parent_sp->setPosition(360 + w / 2, cy + h / 2);
  } else if (r == -90) {
    parent_sp->setPosition(360 - w / 2, cy + h / 2);
  }
}
