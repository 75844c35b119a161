// The pen's panel: label buttons for the colour, the three sliders and clearing, the
// stroke undo and redo, and the pen sample; the shared picker lies under the sheet.
#include "app/tools/Pen1.h"

#include "app/ArtClip.h"
#include "app/Main.h"
#include "app/tools/Setting.h"
#include "app/tools/Text.h"
#include "stage/display/Container.h"
#include "stage/kit/SwatchPicker.h"

namespace {

// Off the panel until a label is tapped.
constexpr double kParkedX = -1000;

// The children take no presses, so a tap counts for the button itself and arrives in panelFunc()
// under the name given here.
std::unique_ptr<stage::Clip> stepButton(const QString& art, const QString& name, double x, double y) {
  auto b = ArtClip::clip(art, QRectF(0, 0, 80, 100));
  b->setName(name);
  b->setPosition(x, y);
  b->setMouseChildren(false);
  b->gotoAndStop(1);
  return b;
}

}  // namespace

Pen1::Pen1(Main* root, std::unique_ptr<stage::Clip> button) : PenTool(root, named(std::move(button), kNumber)) {}

// Only the labels are handled here; the sliders and the picker's listener are left to the base
// destructor.
Pen1::~Pen1() { removeLabels(); }

// An open panel is closed first, because remove1() clears closePanel and ends the drawing mode,
// both of which are set anew below. penWidth is set before addSample(), which draws a circle of
// that radius.
void Pen1::exe() {
  Tools::exe();
  if (!mc) return;
  if (isOpen()) remove1();
  mc->closePanel = QString::number(kNumber);
  mc->penWidth = kOpeningWidth;

  // The picker goes on the root first, where the sheet will cover its swatch: only "Color"
  // opens its palette.
  if (mc->settingClass) {
    mc->settingClass->addColorPicker(*mc, 620, 1150);
    // Reads cp1 from settingClass, so it follows addColorPicker().
    hookPicker();
  }
  openSheet([this](const QString& name, stage::Event&) { panelFunc(name); });
  stage::Container* s = sheet();

  // Added before the labels so that it lies behind them.
  auto highlight = std::make_unique<stage::Shape>(QStringLiteral("back_shape"));
  highlight->setPosition(kParkedX, 0);
  highlight->setMouseEnabled(false);
  back_shape = s->add(std::move(highlight));

  color_myText = std::make_unique<Text>(QStringLiteral("Color"), s, QRectF(100, 12, 120, 70), 30,
                                        QStringLiteral("color_myText"));
  size_myText = std::make_unique<Text>(QStringLiteral("Size"), s, QRectF(240, 12, 120, 70), 30,
                                       QStringLiteral("size_myText"));
  alpha_myText = std::make_unique<Text>(QStringLiteral("Transparent"), s, QRectF(380, 12, 200, 70), 30,
                                        QStringLiteral("alpha_myText"));
  touch_myText = std::make_unique<Text>(QStringLiteral("Touch"), s, QRectF(100, 102, 120, 70), 30,
                                        QStringLiteral("touch_myText"));
  ac_myText = std::make_unique<Text>(QStringLiteral("AC"), s, QRectF(240, 102, 120, 70), 30,
                                     QStringLiteral("ac_myText"));
  undo_btn = s->add(stepButton(QStringLiteral("tool_6"), QStringLiteral("undo_btn"), 390, 92));
  redo_btn = s->add(stepButton(QStringLiteral("tool_7"), QStringLiteral("redo_btn"), 490, 92));
  addSample();

  mc->switchTool(QStringLiteral("write"));
  mc->swtchMode(QString());
}

// The labels are dereferenced without a check of their own: exe() fills them and remove1() empties
// them, so the isOpen() test stands in for it.
void Pen1::panelFunc(const QString& name) {
  if (!mc || !isOpen()) return;
  if (name == QLatin1String("undo_btn")) {
    mc->displayBitmap(-10);
  } else if (name == QLatin1String("redo_btn")) {
    mc->displayBitmap(10);
  } else if (name == QLatin1String("color_myText")) {
    moveHighlight(*color_myText);
    // This only opens the palette; the chosen colour comes back through colorPicTest().
    if (mc->settingClass && mc->settingClass->cp1) mc->settingClass->cp1->open();
  } else if (name == QLatin1String("size_myText")) {
    moveHighlight(*size_myText);
    sliderFunc(kSize);
  } else if (name == QLatin1String("alpha_myText")) {
    moveHighlight(*alpha_myText);
    sliderFunc(kAlpha);
  } else if (name == QLatin1String("touch_myText")) {
    moveHighlight(*touch_myText);
    sliderFunc(kTouch);
  } else if (name == QLatin1String("ac_myText")) {
    moveHighlight(*ac_myText);
    mc->allErase();
  }
}

void Pen1::moveHighlight(const Text& label) {
  if (!back_shape || !label.shape || !sheet()) return;
  // Measured in the sheet's coordinates, since the highlight is a child of the sheet. The shape is
  // drawn at its own origin and then moved, so bounds of 120 by 70 at (240, 12) end up there and
  // are not offset twice.
  const QRectF r = label.shape->getBounds(sheet());
  auto& g = back_shape->graphics();
  g.clear();
  g.beginFill(0xFFFF00);
  g.drawRoundRect(0, 0, r.width(), r.height(), 10, 10);
  g.endFill();
  back_shape->setPosition(r.x(), r.y());
}

// Empty slots are skipped, so the destructor can run this again after remove1().
void Pen1::removeLabels() {
  for (auto* label : {&color_myText, &size_myText, &alpha_myText, &ac_myText, &touch_myText}) {
    if (*label) (*label)->remove();
    label->reset();
  }
}

void Pen1::remove1() {
  if (!mc) return;
  if (!isOpen()) {
    mc->closePanel.clear();
    return;
  }
  // The picker and the labels go while the sheet they were set up with still stands; the plain
  // pointers into the sheet are cleared once it is closed.
  dropPicker(*mc);
  removeLabels();
  closeSheet();
  back_shape = nullptr;
  undo_btn = redo_btn = nullptr;
  removeSliders();
  // The mark is cleared before the switch to "else". Pen2 does the reverse, because its drawing is
  // built while closePanel still names the tool.
  mc->closePanel.clear();
  // Closing always ends the drawing mode: the strokes go into the picture as one entry.
  mc->switchTool(QStringLiteral("else"));
}
