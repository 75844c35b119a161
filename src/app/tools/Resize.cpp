#include "app/tools/Resize.h"

#include <cmath>

#include "app/CaptionButton.h"
#include "app/CaptionText.h"
#include "app/Main.h"
#include "app/tools/ToolPanel.h"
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

std::unique_ptr<stage::TextField> letter(const QString& name, const QString& text, double x, double y) {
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

Resize::Resize(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

Resize::~Resize() = default;

std::optional<long long> Resize::leadingNumber(const QString& text) {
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

void Resize::exe() {
  Tools::exe();
  if (!mc) return;
  if (panel_sp) remove1();
  if (stage::Stage* st = mc->stage()) st->setFrameRate(5);
  mc->closePanel = QString::number(kNumber);
  mc->switchTool(QStringLiteral("38"));
  panel();
  // The fields show the picture as it lies on the screen, so the aspect is taken the same
  // way: a quarter turn swaps the layer's axes.
  if (mc->bitmap && mc->bitmap->raster() && mc->bitmap->raster()->width() > 0) {
    const double w = mc->bitmap->raster()->width();
    const double h = mc->bitmap->raster()->height();
    rate = mc->parent_sp && quarterTurned(*mc->parent_sp) ? w / h : h / w;
  }
}

void Resize::panel() {
  if (!mc) return;
  ToolPanel::Options o;
  o.y = 0;
  o.height = 1280;
  panel_ = std::make_unique<ToolPanel>(
      mc, o, [this] { remove1(); }, [this](const QString& name, stage::Event&) { pasteText(name); });
  panel_sp = panel_->sheet();
  remove_btn = panel_->closeButton();

  const double w = mc->parent_sp ? mc->parent_sp->width() : 0;
  const double h = mc->parent_sp ? mc->parent_sp->height() : 0;
  // In the upper half, so the soft keyboard leaves the fields and "OK" in view.
  x1_txt = panel_sp->add(letter(QStringLiteral("x1_txt"), QStringLiteral("W"), 120, 220));
  x_txt = panel_sp->add(numberField(QStringLiteral("x_txt"), QString::number(w), 210, 220));
  y1_txt = panel_sp->add(letter(QStringLiteral("y1_txt"), QStringLiteral("H"), 120, 350));
  y_txt = panel_sp->add(numberField(QStringLiteral("y_txt"), QString::number(h), 210, 350));
  auto box = std::make_unique<stage::CheckBox>(QStringLiteral("ch"), QStringLiteral("same rate"));
  box->setSize(300, 70);
  box->setPosition(210, 480);
  box->setSelected(true);
  ch = panel_sp->add(std::move(box));
  auto ok = captionButton(QStringLiteral("paste_btn"), QStringLiteral("OK"), 48);
  ok->setSize(300, 100);
  ok->setPosition(210, 600);
  paste_btn = panel_sp->add(std::move(ok));

  x_txt->addEventListener(stage::EventType::Change, [this](stage::Event&) { changeWidth(); });
  y_txt->addEventListener(stage::EventType::Change, [this](stage::Event&) { changeHeight(); });
}

void Resize::pasteText(const QString& name) {
  if (name == QLatin1String("remove_btn")) {
    remove1();
  } else if (name == QLatin1String("paste_btn")) {
    resize();
    remove1();
  }
}

void Resize::changeWidth() {
  if (!ch || !ch->selected() || !x_txt || !y_txt) return;
  const auto w = leadingNumber(x_txt->text());
  y_txt->setText(w ? wholePart(double(*w) * rate) : QStringLiteral("NaN"));
}

void Resize::changeHeight() {
  if (!ch || !ch->selected() || !x_txt || !y_txt) return;
  const auto h = leadingNumber(y_txt->text());
  x_txt->setText(h && rate > 0 ? wholePart(double(*h) / rate) : QStringLiteral("NaN"));
}

void Resize::resize() {
  if (!mc || !mc->parent_sp || !x_txt || !y_txt) return;
  const auto w = leadingNumber(x_txt->text());
  const auto h = leadingNumber(y_txt->text());
  // A product of exactly the pixel limit is refused too: the product must stay below it.
  if (!w || !h || !stage::Raster::sizeAllowed(*w, *h) || *w * *h >= stage::Raster::kMaxPixels) return;
  stage::Container& picture = *mc->parent_sp;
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
  mc->preBitmapData1(oldWidth, oldHeight);
}

void Resize::remove() {
  if (panel_sp) remove1();
}

void Resize::remove1() {
  if (!panel_sp) {
    if (mc && mc->closePanel == QLatin1String("38")) mc->closePanel.clear();
    return;
  }
  const QString width = x_txt ? x_txt->text() : QString();
  const QString height = y_txt ? y_txt->text() : QString();
  if (mc && mc->services.input) {
    stage::TextFocus& focus = mc->services.input->textFocus();
    if (x_txt) x_txt->releaseFocus(focus);
    if (y_txt) y_txt->releaseFocus(focus);
  }
  if (panel_) panel_->close();
  panel_.reset();
  panel_sp = nullptr;
  remove_btn = nullptr;
  paste_btn = nullptr;
  x_txt = y_txt = x1_txt = y1_txt = nullptr;
  ch = nullptr;
  // Closing keeps the selected object: cancelling never throws the user's work away.
  if (mc) {
    mc->status(QStringLiteral("横：") + width + QStringLiteral("\t 縦：") + height);
    mc->closePanel.clear();
  }
}
