#include "app/picture/ResizeTool.h"

#include <cmath>

#include "app/controls/CaptionButton.h"
#include "app/controls/CaptionText.h"
#include "app/editor/Editor.h"
#include "app/controls/ToolPanel.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/input/Dispatcher.h"
#include "stage/kit/CheckBox.h"
#include "stage/kit/PushButton.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextField.h"

namespace {

constexpr int kMaxDigits = 4;

bool quarterTurned(const stage::Node& n) {
  const double r = std::round(n.rotation());
  return r == 90 || r == -90;
}

std::unique_ptr<stage::TextField> fieldLabel(const QString& name, const QString& text, double x, double y) {
  CaptionStyle style;
  style.size = 56;
  return captionText(name, QRectF(x, y, 80, 90), text, style);
}

// A number field: digits only and at most four of them, as typed.
std::unique_ptr<stage::TextField> numberField(const QString& name, const QString& text, double x, double y) {
  auto t = std::make_unique<stage::TextField>(name);
  t->setType(stage::TextFieldType::Input);
  t->setRestrict(QStringLiteral("0-9"));
  t->setMaxChars(kMaxDigits);
  t->setBorder(true);
  t->setBorderColor(0x555555);
  t->setBackground(true);
  t->setEmbedFonts(true);
  stage::TextFormat f;
  f.fontSize = 56;
  f.color = 0x111111;
  f.align = stage::TextAlign::Left;
  t->setDefaultTextFormat(f);
  t->setPosition(x, y);
  t->setSize(300, 90);
  t->setText(text);
  return t;
}

// Floating-point noise aside (360 · 960/720 must read 480), the whole part.
QString wholePart(double v) { return QString::number(static_cast<long long>(std::floor(v + 1e-9))); }

}  // namespace

ResizeTool::ResizeTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

ResizeTool::~ResizeTool() = default;

std::optional<long long> ResizeTool::leadingNumber(const QString& text) {
  long long n = 0;
  int digits = 0;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    // Far beyond any size the bake takes; kept from overflowing.
    if (n < 1'000'000'000'000LL) n = n * 10 + (c.unicode() - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return n;
}

void ResizeTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  if (panelSheet) closePanel();
  if (stage::Stage* st = editor->stage()) st->setFrameRate(5);
  editor->openPanel = QString::number(kNumber);
  editor->switchDrawingMode(QStringLiteral("38"));
  buildPanel();
  // The fields show the picture as it lies on the screen, so the aspect is taken the same
  // way: a quarter turn swaps the layer's axes.
  if (editor->drawingLayer && editor->drawingLayer->raster() && editor->drawingLayer->raster()->width() > 0) {
    const double w = editor->drawingLayer->raster()->width();
    const double h = editor->drawingLayer->raster()->height();
    aspectRatio = editor->pictureContainer && quarterTurned(*editor->pictureContainer) ? w / h : h / w;
  }
}

void ResizeTool::buildPanel() {
  if (!editor) return;
  ToolPanel::Options o;
  o.y = 0;
  o.height = 1280;
  panel_ = std::make_unique<ToolPanel>(
      editor, o, [this] { closePanel(); }, [this](const QString& name, stage::Event&) { onPanelTap(name); });
  panelSheet = panel_->sheet();
  closeButton = panel_->closeButton();

  const double w = editor->pictureContainer ? editor->pictureContainer->width() : 0;
  const double h = editor->pictureContainer ? editor->pictureContainer->height() : 0;
  // In the upper half, so the soft keyboard leaves the fields and "OK" in view.
  widthLabel = panelSheet->add(fieldLabel(QStringLiteral("x1_txt"), QStringLiteral("W"), 120, 220));
  widthField = panelSheet->add(numberField(QStringLiteral("x_txt"), QString::number(w), 210, 220));
  heightLabel = panelSheet->add(fieldLabel(QStringLiteral("y1_txt"), QStringLiteral("H"), 120, 350));
  heightField = panelSheet->add(numberField(QStringLiteral("y_txt"), QString::number(h), 210, 350));
  auto box = std::make_unique<stage::CheckBox>(QStringLiteral("ch"), QStringLiteral("same rate"));
  box->setSize(300, 70);
  box->setPosition(210, 480);
  box->setSelected(true);
  sameRateBox = panelSheet->add(std::move(box));
  auto ok = captionButton(QStringLiteral("paste_btn"), QStringLiteral("OK"), 48);
  ok->setSize(300, 100);
  ok->setPosition(210, 600);
  okButton = panelSheet->add(std::move(ok));

  widthField->addEventListener(stage::EventType::Change, [this](stage::Event&) { onWidthEdited(); });
  heightField->addEventListener(stage::EventType::Change, [this](stage::Event&) { onHeightEdited(); });
}

void ResizeTool::onPanelTap(const QString& name) {
  if (name == QLatin1String("remove_btn")) {
    closePanel();
  } else if (name == QLatin1String("paste_btn")) {
    resize();
    closePanel();
  }
}

void ResizeTool::onWidthEdited() {
  if (!sameRateBox || !sameRateBox->selected() || !widthField || !heightField) return;
  const auto w = leadingNumber(widthField->text());
  heightField->setText(w ? wholePart(double(*w) * aspectRatio) : QStringLiteral("NaN"));
}

void ResizeTool::onHeightEdited() {
  if (!sameRateBox || !sameRateBox->selected() || !widthField || !heightField) return;
  const auto h = leadingNumber(heightField->text());
  widthField->setText(h && aspectRatio > 0 ? wholePart(double(*h) / aspectRatio) : QStringLiteral("NaN"));
}

void ResizeTool::resize() {
  if (!editor || !editor->pictureContainer || !widthField || !heightField) return;
  const auto w = leadingNumber(widthField->text());
  const auto h = leadingNumber(heightField->text());
  // A product of exactly the pixel limit is refused too: the product must stay below it.
  if (!w || !h || !stage::Raster::sizeAllowed(*w, *h) || *w * *h >= stage::Raster::kMaxPixels) return;
  stage::Container& picture = *editor->pictureContainer;
  // The typed size is the size shown: on a picture turned by a quarter it is the layers'
  // height and width, so the container is scaled in its own axes with the turn taken off,
  // as the bake measures it.
  const double turned = picture.rotation();
  const bool quarter = quarterTurned(picture);
  if (quarter) picture.setRotation(0);
  const double oldWidth = picture.width();
  const double oldHeight = picture.height();
  picture.setWidth(double(quarter ? *h : *w));
  picture.setHeight(double(quarter ? *w : *h));
  if (quarter) picture.setRotation(turned);
  editor->bakeResize(oldWidth, oldHeight);
}

void ResizeTool::onTakenOffLane() {
  if (panelSheet) closePanel();
}

void ResizeTool::closePanel() {
  if (!panelSheet) {
    if (editor && editor->openPanel == QLatin1String("38")) editor->openPanel.clear();
    return;
  }
  const QString width = widthField ? widthField->text() : QString();
  const QString height = heightField ? heightField->text() : QString();
  if (editor && editor->services.input) {
    stage::TextFocus& focus = editor->services.input->textFocus();
    if (widthField) widthField->releaseFocus(focus);
    if (heightField) heightField->releaseFocus(focus);
  }
  if (panel_) panel_->close();
  panel_.reset();
  panelSheet = nullptr;
  closeButton = nullptr;
  okButton = nullptr;
  widthField = heightField = widthLabel = heightLabel = nullptr;
  sameRateBox = nullptr;
  // Closing keeps the selected object: cancelling never throws the user's work away.
  if (editor) {
    editor->status(QStringLiteral("横：") + width + QStringLiteral("\t 縦：") + height);
    editor->openPanel.clear();
  }
}
