#include "app/picture/CropTool.h"

#include <algorithm>
#include <cmath>

#include "app/controls/CaptionButton.h"
#include "app/controls/CaptionText.h"
#include "app/editor/Editor.h"
#include "app/controls/ToolPanel.h"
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

std::unique_ptr<stage::PushButton> signButton(const QString& name, const QString& text, double x, double y) {
  auto b = captionButton(name, text, 64);
  b->setSize(110, 100);
  b->setPosition(x, y);
  return b;
}

}  // namespace

CropTool::CropTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

CropTool::~CropTool() {
  // The frame lives in the picture container, which outlives the tool.
  if (frameAlive() && cropFrame->parent()) cropFrame->parent()->remove(cropFrame);
}

bool CropTool::frameAlive() {
  if (frameRef_.get()) return true;
  cropFrame = leftHandle = rightHandle = topHandle = bottomHandle = nullptr;
  return false;
}

void CropTool::onButtonTap() {
  Tool::onButtonTap();
  // Without a picture there is nothing to lay the frame over.
  if (!editor || !editor->pictureContainer) return;
  if (panelSheet || frameAlive()) closePanel();
  editor->openPanel = QString::number(kNumber);
  editor->switchDrawingMode(QStringLiteral("35"));
  buildFrameAndPanel();
  editor->setModeName(QString());
}

// ---------------------------------------------------------------- the frame and the panel

void CropTool::buildFrameAndPanel() {
  if (!editor || !editor->pictureContainer) return;
  stage::Container* picture = editor->pictureContainer;

  auto frame = std::make_unique<stage::Container>(QStringLiteral("35"));
  const QPointF origin = picture->globalToLocal(openingPoint(picture->rotation()));
  frame->setPosition(origin.x(), origin.y());
  cropFrame = picture->add(std::move(frame));
  frameRef_ = cropFrame->ref();
  const double half = kFrameSize / 2;
  addHandle(leftHandle, QStringLiteral("x1"), 0, half, kHandleRadius, 0);
  addHandle(rightHandle, QStringLiteral("x2"), kFrameSize, half, -kHandleRadius, 0);
  addHandle(topHandle, QStringLiteral("y1"), half, 0, 0, kHandleRadius);
  addHandle(bottomHandle, QStringLiteral("y2"), half, kFrameSize, 0, -kHandleRadius);
  drawFrame(2);
  listen(*cropFrame);

  ToolPanel::Options o;
  panel_ = std::make_unique<ToolPanel>(
      editor, o, [this] { closePanel(); }, [this](const QString& name, stage::Event&) { onPanelTap(name); });
  panelSheet = panel_->sheet();
  closeButton = panel_->closeButton();
  // Two rows, width over height: readout, "－", "＋"; "OK" beside both rows.
  widthReadout = panelSheet->add(readout(QStringLiteral("x_txt"), 88, 85));
  widthMinusButton = panelSheet->add(signButton(QStringLiteral("subtract_btn"), QStringLiteral("－"), 350, 70));
  widthPlusButton = panelSheet->add(signButton(QStringLiteral("add_btn"), QStringLiteral("＋"), 472, 70));
  heightReadout = panelSheet->add(readout(QStringLiteral("y_txt"), 88, 220));
  heightMinusButton = panelSheet->add(signButton(QStringLiteral("subtract1_btn"), QStringLiteral("－"), 350, 205));
  heightPlusButton = panelSheet->add(signButton(QStringLiteral("add1_btn"), QStringLiteral("＋"), 472, 205));
  auto ok = captionButton(QStringLiteral("paste_btn"), QStringLiteral("OK"), 48);
  ok->setSize(115, 235);
  ok->setPosition(596, 70);
  okButton = panelSheet->add(std::move(ok));
  showReadouts();
}

void CropTool::addHandle(stage::Container*& handle, const QString& name, double x, double y, double cx,
                         double cy) {
  auto h = std::make_unique<stage::Container>(name);
  h->setPosition(x, y);
  auto& g = h->graphics();
  g.lineStyle(1, kOutline);
  g.beginFill(kHandle);
  g.drawCircle(cx, cy, kHandleRadius);
  g.endFill();
  handle = cropFrame->add(std::move(h));
  listen(*handle);
}

void CropTool::listen(stage::Node& part) {
  part.addEventListener(stage::EventType::Press, [this](stage::Event& e) { onFramePress(e); });
  part.addEventListener(stage::EventType::Release, [this](stage::Event& e) { onFrameRelease(e); });
  part.addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onFrameRelease(e); });
}

void CropTool::drawFrame(double outline) {
  if (!cropFrame) return;
  const double left = leftHandle->x(), right = rightHandle->x(), top = topHandle->y(), bottom = bottomHandle->y();
  auto& g = cropFrame->graphics();
  g.clear();
  g.lineStyle(outline, kOutline);
  g.beginFill(kFill, kFillAlpha);
  g.drawRect(left, top, right - left, bottom - top);
  g.endFill();
}

QSizeF CropTool::shownSize() const {
  if (!cropFrame) return {};
  const QRectF drawn = cropFrame->matrix().mapRect(cropFrame->graphics().bounds());
  return drawn.size();
}

void CropTool::showReadouts() {
  if (!cropFrame || !widthReadout || !heightReadout) return;
  const QSizeF shown = shownSize();
  widthReadout->setText(QStringLiteral("W：") + sizeText(shown.width()));
  heightReadout->setText(QStringLiteral("H：") + sizeText(shown.height()));
}

// ---------------------------------------------------------------- the panel's taps

void CropTool::onPanelTap(const QString& name) {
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
void CropTool::stretch(bool horizontally, double by) {
  const QSizeF shown = shownSize();
  const QRectF own = cropFrame->graphics().bounds();
  const double now = horizontally ? shown.width() : shown.height();
  const double unscaled = horizontally ? own.width() : own.height();
  const double size = std::max(0.0, now + by);
  const double scale = horizontally ? cropFrame->scaleX() : cropFrame->scaleY();
  double next = scale;
  if (now > 0) {
    next = scale * size / now;
  } else if (unscaled > 0) {
    next = (scale < 0 ? -1 : 1) * size / unscaled;
  }
  if (horizontally) {
    cropFrame->setScaleX(next);
  } else {
    cropFrame->setScaleY(next);
  }
  showReadouts();
}

// ---------------------------------------------------------------- dragging

void CropTool::onFramePress(stage::Event& e) {
  // The frame's presses are its own: they never start a picture drag underneath.
  e.stopPropagation();
  if (!editor || !frameAlive() || !editor->pictureContainer || !e.currentTarget) return;
  const QString part = e.currentTarget->name();
  editor->status(QStringLiteral("target:") + part + QStringLiteral("  c.t:") + cropFrame->name());

  const double W = editor->pictureContainer->width();
  const double H = editor->pictureContainer->height();
  const auto inverse = cropFrame->matrix().inverted();
  if (!inverse) return;
  const QPointF o = inverse->map(QPointF(0, 0));  // the container's origin in the frame
  const double left = leftHandle->x(), right = rightHandle->x(), top = topHandle->y(), bottom = bottomHandle->y();
  const double middleY = top + (bottom - top) / 2;
  const double middleX = left + (right - left) / 2;

  QRectF bounds;
  if (part == QLatin1String("x1")) {
    bounds = QRectF(o.x() - W, middleY, 3 * W, 3);
  } else if (part == QLatin1String("x2")) {
    bounds = QRectF(left + 50, middleY, 3 * W, 50);
  } else if (part == QLatin1String("y1")) {
    bounds = QRectF(middleX, o.y() - H, 3, 3 * H);
  } else if (part == QLatin1String("y2")) {
    bounds = QRectF(middleX, top - H, 3, 3 * H);
  } else {
    const double turned = std::round(editor->pictureContainer->rotation());
    const bool quarter = turned == 90 || turned == -90;
    const double pw = quarter ? H : W;
    const double ph = quarter ? W : H;
    bounds = QRectF(-pw, -ph, 2 * pw, 2 * ph);
  }
  pressPending = true;
  pressedPart_ = part;
  if (editor->services.input) editor->services.input->startDrag(e.currentTarget, false, bounds);
}

void CropTool::onFrameRelease(stage::Event& e) {
  e.stopPropagation();
  if (!pressPending || !frameAlive()) return;
  pressPending = false;
  stopDrag();
  drawFrame(5);
  const double left = leftHandle->x(), right = rightHandle->x(), top = topHandle->y(), bottom = bottomHandle->y();
  if (pressedPart_ == QLatin1String("x1") || pressedPart_ == QLatin1String("x2")) {
    const double middleX = left + (right - left) / 2;
    topHandle->setX(middleX);
    bottomHandle->setX(middleX);
  } else if (pressedPart_ == QLatin1String("y1") || pressedPart_ == QLatin1String("y2")) {
    const double middleY = top + (bottom - top) / 2;
    leftHandle->setY(middleY);
    rightHandle->setY(middleY);
  }
  pressedPart_.clear();
}

void CropTool::stopDrag() {
  if (!editor || !editor->services.input || !cropFrame) return;
  if (cropFrame->contains(editor->services.input->dragNode())) editor->services.input->stopDrag();
}

// ---------------------------------------------------------------- the crop

std::optional<QRect> CropTool::cropRect() const {
  if (!frameRef_.get()) return std::nullopt;
  const double left = leftHandle->x(), right = rightHandle->x(), top = topHandle->y(), bottom = bottomHandle->y();
  // A handle dragged past its opposite one: the rectangle the frame shows, normalised. The
  // corner goes through the frame's matrix, so a stretched frame cuts where it is shown.
  const stage::Matrix m = cropFrame->matrix();
  const QPointF corner = m.map(QPointF(std::min(left, right), std::min(top, bottom)));
  const QPointF shown = m.mapDelta(QPointF(right - left, bottom - top));
  if (std::round(std::abs(shown.x())) < 1 || std::round(std::abs(shown.y())) < 1) return std::nullopt;
  // The size is the drawn rectangle with its outline, as stretched: the handles' circles
  // are no part of it, wherever they point once the handles have crossed.
  const double w = std::round(shownSize().width());
  const double h = std::round(shownSize().height());
  if (!(w >= 1 && h >= 1)) return std::nullopt;
  return QRect(int(std::round(corner.x())), int(std::round(corner.y())), int(w), int(h));
}

void CropTool::crop() {
  if (!editor) return;
  Editor& root = *editor;
  if (!root.pictureContainer || !root.drawingLayer || !root.photoLayer || !root.drawingLayer->raster() || !root.photoLayer->raster()) return;
  const std::optional<QRect> r = cropRect();
  // A frame with no area, or one beyond the bitmap limits: nothing is merged or cut.
  if (!r || !stage::Raster::sizeAllowed(r->width(), r->height())) return;
  auto photo = stage::Raster::create(r->width(), r->height(), true, 0x00FFFFFF);
  auto drawing = stage::Raster::create(r->width(), r->height(), true, 0x00FFFFFF);
  if (!photo || !drawing) return;

  // The merge and the cut in one: the photo's pixels inside the rectangle, the drawing
  // layer over them. Pixels outside the photo stay transparent. The live layers are not
  // touched, so the history's copies stay as they were.
  photo->copyPixels(*root.photoLayer->raster(), *r, QPoint(0, 0));
  photo->draw(*root.drawingLayer->raster(), stage::Matrix::translation(-r->x(), -r->y()));

  if (root.historyPosition < int(root.drawingHistory.size()) - 1) root.drawingHistory.resize(std::size_t(root.historyPosition) + 1);
  ++root.historyPosition;
  ++root.photoGeneration;
  root.drawingLayer->setRaster(drawing);
  root.photoLayer->setRaster(photo);
  root.drawingHistory.push_back({root.drawingSnapshot(true), root.photoGeneration});
  root.photoHistory.push_back({root.photoSnapshot(), root.pictureScale, root.photoGeneration});

  // The frame is part of the container's bounds: it goes before the picture is centred.
  cropFrame->parent()->remove(cropFrame);
  cropFrame = nullptr;
  root.placePicture();
  root.status(QStringLiteral("W :") + QString::number(r->width()) + QStringLiteral("\t H：") +
              QString::number(r->height()));
  closePanel();
}

// ---------------------------------------------------------------- closing

void CropTool::onTakenOffLane() {
  if (panelSheet || frameAlive()) closePanel();
}

void CropTool::closePanel() {
  if (frameAlive()) stopDrag();
  pressPending = false;
  pressedPart_.clear();
  if (frameAlive() && cropFrame->parent()) cropFrame->parent()->remove(cropFrame);  // the handles go with it
  frameRef_ = stage::NodeRef();
  cropFrame = leftHandle = rightHandle = topHandle = bottomHandle = nullptr;
  if (panel_) panel_->close();
  panel_.reset();
  panelSheet = nullptr;
  closeButton = nullptr;
  okButton = widthPlusButton = widthMinusButton = heightPlusButton = heightMinusButton = nullptr;
  widthReadout = heightReadout = nullptr;
  if (editor) {
    editor->openPanel.clear();
    editor->setModeName(QStringLiteral("move"));
  }
}
