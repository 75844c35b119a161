// The drawing pen's panel: the picker's own swatch under "color", push buttons for the
// three sliders and a restart, the stroke undo and redo, and the pen sample.
#include "app/drawing/DrawingPenTool.h"

#include "app/controls/ArtClip.h"
#include "app/controls/CaptionButton.h"
#include "app/controls/CaptionText.h"
#include "app/editor/Editor.h"
#include "app/text/CurrentTextStyle.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"
#include "stage/text/TextField.h"

namespace {

// The name given here is what onScreenPress compares, so changing one side alone leaves the button
// dead.
std::unique_ptr<stage::PushButton> button(const QString& name, const QString& caption, QRectF r) {
  auto b = captionButton(name, caption, 30);
  b->setSize(r.width(), r.height());
  b->setPosition(r.x(), r.y());
  return b;
}

std::unique_ptr<stage::Clip> stepButton(const QString& art, const QString& name, double x, double y) {
  auto b = ArtClip::clip(art, QRectF(0, 0, 80, 100));
  b->setName(name);
  b->setPosition(x, y);
  // With its children out of the mouse's reach, a press has the clip itself as target, and the
  // clip carries the name that onScreenPress looks for.
  b->setMouseChildren(false);
  b->gotoAndStop(1);
  return b;
}

std::unique_ptr<stage::TextField> caption(const QString& text, QRectF r) {
  return captionText(QStringLiteral("color_txt"), r, text);
}

}  // namespace

DrawingPenTool::DrawingPenTool(Editor* root, std::unique_ptr<stage::Clip> button) : PenToolBase(root, named(std::move(button), kNumber)) {}

// The press listener sits on the stage and captures this tool, so it has to go before the tool
// does.
DrawingPenTool::~DrawingPenTool() { stopListening(); }

void DrawingPenTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  // A tap on an open panel first closes it, which turns the strokes so far into a drawing.
  // closePanel also clears openPanel, so the number is set after it.
  if (isOpen()) closePanel();
  editor->openPanel = QString::number(kNumber);
  editor->penWidth = kOpeningWidth;

  openSheet({});
  stage::Container* s = sheet();
  s->add(caption(QStringLiteral("color"), QRectF(100, 6, 120, 34)));
  sizeButton = s->add(button(QStringLiteral("size_btn"), QStringLiteral("size"), QRectF(240, 12, 120, 70)));
  transparencyButton =
      s->add(button(QStringLiteral("alpha_btn"), QStringLiteral("transparent"), QRectF(380, 12, 200, 70)));
  touchButton = s->add(button(QStringLiteral("touch_btn"), QStringLiteral("touch"), QRectF(240, 102, 120, 70)));
  clearAllButton = s->add(button(QStringLiteral("ac_btn"), QStringLiteral("restart"), QRectF(100, 102, 120, 70)));
  undoButton = s->add(stepButton(QStringLiteral("tool_6"), QStringLiteral("undo_btn"), 390, 92));
  redoButton = s->add(stepButton(QStringLiteral("tool_7"), QStringLiteral("redo_btn"), 490, 92));
  addSample();

  // The picker's swatch stays in sight: a tap on it opens the palette.
  if (editor->textStyle) {
    editor->textStyle->addColorPicker(*s, 138, 44);
    hookPicker();
  }
  stage::Node* screen = editor->stage();
  if (!screen) screen = s;
  // The node and the listener id are kept together because removal must address the node that was
  // listened to, be it the stage or the sheet.
  screenRef_ = screen->ref();
  screenId_ = screen->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onScreenPress(e); });

  editor->switchDrawingMode(QStringLiteral("write2"));
  editor->setModeName(QString());
}

void DrawingPenTool::onScreenPress(stage::Event& e) {
  stage::Container* s = sheet();
  if (!editor || !s || !e.target || !s->contains(e.target)) return;
  const QString name = e.target->name();
  if (name == QLatin1String("remove_btn")) {
    closePanel();
  } else if (name == QLatin1String("undo_btn")) {
    editor->showHistoryStep(-10);
  } else if (name == QLatin1String("redo_btn")) {
    editor->showHistoryStep(10);
  } else if (name == QLatin1String("size_btn")) {
    showSlider(kSize);
  } else if (name == QLatin1String("alpha_btn")) {
    showSlider(kAlpha);
  } else if (name == QLatin1String("touch_btn")) {
    showSlider(kTouch);
  } else if (name == QLatin1String("ac_btn")) {
    // This empties the stroke list too, so undo cannot bring the strokes back after a restart.
    editor->clearPenSheet();
  }
}

// A second call finds an id of 0 and does nothing, so the destructor can call this after
// closePanel already has.
void DrawingPenTool::stopListening() {
  if (stage::Node* screen = screenRef_.get(); screen && screenId_) screen->removeEventListener(screenId_);
  screenRef_ = stage::NodeRef();
  screenId_ = 0;
}

void DrawingPenTool::closePanel() {
  if (!editor) return;
  if (!isOpen()) {
    editor->openPanel.clear();
    return;
  }
  // The picker is taken off while the sheet it was added to is still there.
  if (stage::Container* s = sheet()) dropPicker(*s);
  stopListening();
  closeSheet();
  // The sheet owned these controls and is closed now, so the pointers are cleared rather than left
  // to dangle.
  sizeButton = transparencyButton = clearAllButton = touchButton = nullptr;
  undoButton = redoButton = nullptr;
  removeSliders();
  // The drawing is built from the strokes while the mark still names this tool.
  editor->switchDrawingMode(QStringLiteral("else"));
  editor->openPanel.clear();
}
