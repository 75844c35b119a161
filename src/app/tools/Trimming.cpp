#include "app/tools/Trimming.h"

#include <algorithm>
#include <cmath>

#include "app/CaptionButton.h"
#include "app/CaptionText.h"
#include "app/Main.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/input/Dispatcher.h"
#include "stage/kit/PushButton.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextField.h"

namespace {

constexpr std::uint32_t kOutline = 0x555555;
constexpr std::uint32_t kFill = 0xFF69B4;
constexpr double kFillAlpha = 0.3;
constexpr std::uint32_t kHandle = 0x00DD00;
constexpr double kHandleRadius = 30;

// The screen point whose picture point takes the frame's origin, by the picture's turn.
QPointF openingPoint(double rotation) {
  const double r = std::round(rotation);
  if (r == 90) return {440, 450};
  if (r == -90) return {240, 650};
  if (r == 180 || r == -180) return {500, 500};
  return {240, 250};
}

// Sizes come out of matrices; the readouts show them without the rounding noise.
QString sizeText(double v) { return QString::number(std::round(v * 100) / 100); }

std::unique_ptr<stage::TextField> readout(const QString& name, double x, double y) {
  CaptionStyle style;
  style.size = 40;
  style.align = stage::TextAlign::Left;
  return captionText(name, QRectF(x, y, 255, 70), QString(), style);
}

std::unique_ptr<stage::PushButton> sign(const QString& name, const QString& text, double x, double y) {
  auto b = captionButton(name, text, 64);
  b->setSize(110, 100);
  b->setPosition(x, y);
  return b;
}

}  // namespace

Trimming::Trimming(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

Trimming::~Trimming() {
  // The frame lives in the picture container, which outlives the tool.
  if (frameAlive() && sp->parent()) sp->parent()->remove(sp);
}

bool Trimming::frameAlive() {
  if (frameRef_.get()) return true;
  sp = x1_sp = x2_sp = y1_sp = y2_sp = nullptr;
  return false;
}

void Trimming::exe() {
  Tools::exe();
  // Without a picture there is nothing to lay the frame over.
  if (!mc || !mc->parent_sp) return;
  if (panel_sp || frameAlive()) remove1();
  mc->closePanel = QString::number(kNumber);
  mc->switchTool(QStringLiteral("35"));
  panel();
  mc->swtchMode(QString());
}

// ---------------------------------------------------------------- the frame and the panel

void Trimming::panel() {
  if (!mc || !mc->parent_sp) return;
  stage::Container* picture = mc->parent_sp;

  auto frame = std::make_unique<stage::Container>(QStringLiteral("35"));
  const QPointF origin = picture->globalToLocal(openingPoint(picture->rotation()));
  frame->setPosition(origin.x(), origin.y());
  sp = picture->add(std::move(frame));
  frameRef_ = sp->ref();
  const double half = SP_WIDTH / 2;
  addHandle(x1_sp, QStringLiteral("x1"), 0, half, kHandleRadius, 0);
  addHandle(x2_sp, QStringLiteral("x2"), SP_WIDTH, half, -kHandleRadius, 0);
  addHandle(y1_sp, QStringLiteral("y1"), half, 0, 0, kHandleRadius);
  addHandle(y2_sp, QStringLiteral("y2"), half, SP_WIDTH, 0, -kHandleRadius);
  drawFrame(2);
  listen(*sp);

  ToolPanel::Options o;
  panel_ = std::make_unique<ToolPanel>(
      mc, o, [this] { remove1(); }, [this](const QString& name, stage::Event&) { pasteText(name); });
  panel_sp = panel_->sheet();
  remove_btn = panel_->closeButton();
  // Two rows, width over height: readout, "－", "＋"; "OK" beside both rows.
  x_txt = panel_sp->add(readout(QStringLiteral("x_txt"), 88, 85));
  subtract_btn = panel_sp->add(sign(QStringLiteral("subtract_btn"), QStringLiteral("－"), 350, 70));
  add_btn = panel_sp->add(sign(QStringLiteral("add_btn"), QStringLiteral("＋"), 472, 70));
  y_txt = panel_sp->add(readout(QStringLiteral("y_txt"), 88, 220));
  subtract1_btn = panel_sp->add(sign(QStringLiteral("subtract1_btn"), QStringLiteral("－"), 350, 205));
  add1_btn = panel_sp->add(sign(QStringLiteral("add1_btn"), QStringLiteral("＋"), 472, 205));
  auto ok = captionButton(QStringLiteral("paste_btn"), QStringLiteral("OK"), 48);
  ok->setSize(115, 235);
  ok->setPosition(596, 70);
  paste_btn = panel_sp->add(std::move(ok));
  showReadouts();
}

void Trimming::addHandle(stage::Container*& handle, const QString& name, double x, double y, double cx,
                         double cy) {
  auto h = std::make_unique<stage::Container>(name);
  h->setPosition(x, y);
  auto& g = h->graphics();
  g.lineStyle(1, kOutline);
  g.beginFill(kHandle);
  g.drawCircle(cx, cy, kHandleRadius);
  g.endFill();
  handle = sp->add(std::move(h));
  listen(*handle);
}

void Trimming::listen(stage::Node& part) {
  part.addEventListener(stage::EventType::Press, [this](stage::Event& e) { down(e); });
  part.addEventListener(stage::EventType::Release, [this](stage::Event& e) { up(e); });
  part.addEventListener(stage::EventType::Leave, [this](stage::Event& e) { up(e); });
}

void Trimming::drawFrame(double outline) {
  if (!sp) return;
  const double x1 = x1_sp->x(), x2 = x2_sp->x(), y1 = y1_sp->y(), y2 = y2_sp->y();
  auto& g = sp->graphics();
  g.clear();
  g.lineStyle(outline, kOutline);
  g.beginFill(kFill, kFillAlpha);
  g.drawRect(x1, y1, x2 - x1, y2 - y1);
  g.endFill();
}

QSizeF Trimming::shownSize() const {
  if (!sp) return {};
  const QRectF drawn = sp->matrix().mapRect(sp->graphics().bounds());
  return drawn.size();
}

void Trimming::showReadouts() {
  if (!sp || !x_txt || !y_txt) return;
  const QSizeF shown = shownSize();
  x_txt->setText(QStringLiteral("W：") + sizeText(shown.width()));
  y_txt->setText(QStringLiteral("H：") + sizeText(shown.height()));
}

// ---------------------------------------------------------------- the panel's taps

void Trimming::pasteText(const QString& name) {
  if (!frameAlive()) return;
  if (name == QLatin1String("paste_btn")) {
    crop();
  } else if (name == QLatin1String("add_btn")) {
    stretch(true, 1);
  } else if (name == QLatin1String("subtract_btn")) {
    stretch(true, -1);
  } else if (name == QLatin1String("add1_btn")) {
    stretch(false, 1);
  } else if (name == QLatin1String("subtract1_btn")) {
    stretch(false, -1);
  }
}

// The whole frame scales about its origin so that the rectangle it shows changes by `by`
// pixels; it stops at no width rather than turning inside out.
void Trimming::stretch(bool horizontally, double by) {
  const QSizeF shown = shownSize();
  const QRectF own = sp->graphics().bounds();
  const double now = horizontally ? shown.width() : shown.height();
  const double unscaled = horizontally ? own.width() : own.height();
  const double size = std::max(0.0, now + by);
  const double scale = horizontally ? sp->scaleX() : sp->scaleY();
  double next = scale;
  if (now > 0) {
    next = scale * size / now;
  } else if (unscaled > 0) {
    next = (scale < 0 ? -1 : 1) * size / unscaled;
  }
  if (horizontally) {
    sp->setScaleX(next);
  } else {
    sp->setScaleY(next);
  }
  showReadouts();
}

// ---------------------------------------------------------------- dragging

void Trimming::down(stage::Event& e) {
  // The frame's presses are its own: they never start a picture drag underneath.
  e.stopPropagation();
  if (!mc || !frameAlive() || !mc->parent_sp || !e.currentTarget) return;
  const QString part = e.currentTarget->name();
  mc->status(QStringLiteral("target:") + part + QStringLiteral("  c.t:") + sp->name());

  const double W = mc->parent_sp->width();
  const double H = mc->parent_sp->height();
  const auto inverse = sp->matrix().inverted();
  if (!inverse) return;
  const QPointF o = inverse->map(QPointF(0, 0));  // the container's origin in the frame
  const double x1 = x1_sp->x(), x2 = x2_sp->x(), y1 = y1_sp->y(), y2 = y2_sp->y();
  const double middleY = y1 + (y2 - y1) / 2;
  const double middleX = x1 + (x2 - x1) / 2;

  QRectF bounds;
  if (part == QLatin1String("x1")) {
    bounds = QRectF(o.x() - W, middleY, 3 * W, 3);
  } else if (part == QLatin1String("x2")) {
    bounds = QRectF(x1 + 50, middleY, 3 * W, 50);
  } else if (part == QLatin1String("y1")) {
    bounds = QRectF(middleX, o.y() - H, 3, 3 * H);
  } else if (part == QLatin1String("y2")) {
    bounds = QRectF(middleX, y1 - H, 3, 3 * H);
  } else {
    const double turned = std::round(mc->parent_sp->rotation());
    const bool quarter = turned == 90 || turned == -90;
    const double pw = quarter ? H : W;
    const double ph = quarter ? W : H;
    bounds = QRectF(-pw, -ph, 2 * pw, 2 * ph);
  }
  down_bl = true;
  pressed_ = part;
  if (mc->services.input) mc->services.input->startDrag(e.currentTarget, false, bounds);
}

void Trimming::up(stage::Event& e) {
  e.stopPropagation();
  if (!down_bl || !frameAlive()) return;
  down_bl = false;
  stopDrag();
  drawFrame(5);
  const double x1 = x1_sp->x(), x2 = x2_sp->x(), y1 = y1_sp->y(), y2 = y2_sp->y();
  if (pressed_ == QLatin1String("x1") || pressed_ == QLatin1String("x2")) {
    const double middleX = x1 + (x2 - x1) / 2;
    y1_sp->setX(middleX);
    y2_sp->setX(middleX);
  } else if (pressed_ == QLatin1String("y1") || pressed_ == QLatin1String("y2")) {
    const double middleY = y1 + (y2 - y1) / 2;
    x1_sp->setY(middleY);
    x2_sp->setY(middleY);
  }
  pressed_.clear();
}

void Trimming::stopDrag() {
  if (!mc || !mc->services.input || !sp) return;
  if (sp->contains(mc->services.input->dragNode())) mc->services.input->stopDrag();
}

// ---------------------------------------------------------------- the crop

std::optional<QRect> Trimming::cropRect() const {
  if (!frameRef_.get()) return std::nullopt;
  const double x1 = x1_sp->x(), x2 = x2_sp->x(), y1 = y1_sp->y(), y2 = y2_sp->y();
  // A handle dragged past its opposite one: the rectangle the frame shows, normalised. The
  // corner goes through the frame's matrix, so a stretched frame cuts where it is shown.
  const stage::Matrix m = sp->matrix();
  const QPointF corner = m.map(QPointF(std::min(x1, x2), std::min(y1, y2)));
  const QPointF shown = m.mapDelta(QPointF(x2 - x1, y2 - y1));
  if (std::round(std::abs(shown.x())) < 1 || std::round(std::abs(shown.y())) < 1) return std::nullopt;
  // The size is the drawn rectangle with its outline, as stretched: the handles' circles
  // are no part of it, wherever they point once the handles have crossed.
  const double w = std::round(shownSize().width());
  const double h = std::round(shownSize().height());
  if (!(w >= 1 && h >= 1)) return std::nullopt;
  return QRect(int(std::round(corner.x())), int(std::round(corner.y())), int(w), int(h));
}

void Trimming::crop() {
  if (!mc) return;
  Main& m = *mc;
  if (!m.parent_sp || !m.bitmap || !m.base_bitmap || !m.bitmap->raster() || !m.base_bitmap->raster()) return;
  const std::optional<QRect> r = cropRect();
  // A frame with no area, or one beyond the bitmap limits: nothing is merged or cut.
  if (!r || !stage::Raster::sizeAllowed(r->width(), r->height())) return;
  auto photo = stage::Raster::create(r->width(), r->height(), true, 0x00FFFFFF);
  auto drawing = stage::Raster::create(r->width(), r->height(), true, 0x00FFFFFF);
  if (!photo || !drawing) return;

  // The merge and the cut in one: the photo's pixels inside the rectangle, the drawing
  // layer over them. Pixels outside the photo stay transparent. The live layers are not
  // touched, so the history's copies stay as they were.
  photo->copyPixels(*m.base_bitmap->raster(), *r, QPoint(0, 0));
  photo->draw(*m.bitmap->raster(), stage::Matrix::translation(-r->x(), -r->y()));

  if (m.bd_cnt < int(m.bd_arr.size()) - 1) m.bd_arr.resize(std::size_t(m.bd_cnt) + 1);
  ++m.bd_cnt;
  ++m.save_bd_cnt;
  m.bitmap->setRaster(drawing);
  m.base_bitmap->setRaster(photo);
  m.bd_arr.push_back({m.drawingSnapshot(true), m.save_bd_cnt});
  m.base_bd_arr.push_back({m.photoSnapshot(), m.rate, m.save_bd_cnt});

  // The frame is part of the container's bounds: it goes before the picture is centred.
  sp->parent()->remove(sp);
  sp = nullptr;
  m.placePicture();
  m.status(QStringLiteral("W :") + QString::number(r->width()) + QStringLiteral("\t H：") +
           QString::number(r->height()));
  remove1();
}

// ---------------------------------------------------------------- closing

void Trimming::remove() {
  if (panel_sp || frameAlive()) remove1();
}

void Trimming::remove1() {
  if (frameAlive()) stopDrag();
  down_bl = false;
  pressed_.clear();
  if (frameAlive() && sp->parent()) sp->parent()->remove(sp);  // the handles go with it
  frameRef_ = stage::NodeRef();
  sp = x1_sp = x2_sp = y1_sp = y2_sp = nullptr;
  if (panel_) panel_->close();
  panel_.reset();
  panel_sp = nullptr;
  remove_btn = nullptr;
  paste_btn = add_btn = subtract_btn = add1_btn = subtract1_btn = nullptr;
  x_txt = y_txt = nullptr;
  if (mc) {
    mc->closePanel.clear();
    mc->swtchMode(QStringLiteral("move"));
  }
}
