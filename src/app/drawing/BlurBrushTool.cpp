/*
 * Runs the blur brush's panel: undo and redo, an apply button, four settings and a live pen
 * sample. A tap on the tool's button builds the panel, and presses inside it arrive at
 * onPanelPress(), which dispatches them by name. Choosing a setting replaces the single slider;
 * its release comes back through onSliderReleased(), which stores the value and redraws the
 * sample. Pen width and offset are shared with the editor, so closePanel() also resets the
 * editor's mode and width.
 */
#include "app/drawing/BlurBrushTool.h"

#include "app/controls/ArtClip.h"
#include "app/controls/CaptionButton.h"
#include "app/editor/Editor.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"

namespace {

constexpr std::uint32_t kSheetColor = 0xF4F1EA;
constexpr double kSheetY = 950;
// The sample's window at the sheet's right; the disc and its dot are cut at its border.
const QRectF kSampleBox(530, 8, 182, 226);

// One radio choice: its name (and value), caption and place in the sheet.
struct Choice {
  // The same string is matched in onPanelPress() and chooseSlider(), so a renamed choice must
  // change there too.
  const char* name;
  const char* caption;
  double x, y;
};
const Choice kChoices[] = {
    {"blurX", "ぼかし\u3000横", 10, 100},
    {"blurY", "ぼかし\u3000縦", 270, 100},
    {"touch_btn", "タッチ", 10, 170},
    {"size_btn", "サイズ", 270, 170},
};

// The step buttons wear the undo and redo tools' own art, at 0.8 of its size.
std::unique_ptr<stage::Clip> stepButton(const QString& art, const QString& name, double x) {
  auto b = ArtClip::clip(art, QRectF(0, 0, 80, 100));
  b->setName(name);
  b->setPosition(x, 0);
  // 80 x 100 becomes 64 x 80, as tall as the close square beside it.
  b->setScaleX(0.8);
  b->setScaleY(0.8);
  // Keeps the button itself as the press target, since onPanelPress() reads the target's name.
  b->setMouseChildren(false);
  b->gotoAndStop(1);
  return b;
}

}  // namespace

BlurBrushTool::BlurBrushTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

// The slider's own nodes sit on the root, not in the panel, so they are taken off here while the
// tool's other members still exist.
BlurBrushTool::~BlurBrushTool() { slider_.reset(); }

stage::Container* BlurBrushTool::panel() const { return panel_ ? panel_->sheet() : nullptr; }

stage::Container* BlurBrushTool::sample() const { return sample_.as<stage::Container>(); }

// ---------------------------------------------------------------- opening and closing

void BlurBrushTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  // Has to come before the lines below: closePanel() clears openPanel and switches the mode to
  // "else", which would undo them.
  if (panel()) closePanel();
  editor->openPanel = QString::number(kNumber);
  editor->switchDrawingMode(QStringLiteral("write2"));
  // Held twice: the sample is drawn from the tool's own width, while the size slider starts from
  // the editor's.
  penWidth = 20;
  editor->penWidth = 20;
  buildPanel();
}

void BlurBrushTool::buildPanel() {
  ToolPanel::Options o;
  o.y = kSheetY;
  o.color = kSheetColor;
  o.closeSquare = false;  // the close square answers the press, in onPanelPress
  panel_ = std::make_unique<ToolPanel>(editor, o, nullptr);
  panelSheet = panel_->sheet();
  panelSheet->add(ToolPanel::makeCloseSquare(0, 0));
  panelSheet->add(stepButton(QStringLiteral("tool_6"), QStringLiteral("undo_btn"), 100));
  panelSheet->add(stepButton(QStringLiteral("tool_7"), QStringLiteral("redo_btn"), 180));
  auto apply = captionButton(QStringLiteral("paste_btn"), QStringLiteral("ぼかし決定"), 30);
  apply->setSize(240, 80);
  apply->setPosition(270, 0);
  panelSheet->add(std::move(apply));

  // The buttons get a bare pointer to this group, so the tool keeps it until the sheet is gone;
  // closePanel() resets it after closing the panel.
  choiceGroup_ = std::make_unique<stage::RadioGroup>(QStringLiteral("alphaGrp"));
  auto& g = panelSheet->graphics();
  for (const Choice& c : kChoices) {
    g.lineStyle(2, 0xC8C2B4);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(c.x, c.y, 250, 62, 20, 20);
    g.endFill();
    const QString name = QString::fromLatin1(c.name);
    auto b = std::make_unique<stage::RadioButton>(name, QString::fromUtf8(c.caption), name);
    b->setSize(220, 56);
    // Centres the 220 x 56 button on its 250 x 62 plate, 15 px in from the sides and 3 from top
    // and bottom.
    b->setPosition(c.x + 15, c.y + 3);
    stage::TextFormat f = b->captionFormat();
    f.fontSize = 28;
    b->setCaptionFormat(f);
    b->setGroup(choiceGroup_.get());
    panelSheet->add(std::move(b));
  }

  // The sample's window, with the pen sample cut at its border.
  g.lineStyle(2, 0xC8C2B4);
  g.beginFill(0xFFFFFF);
  g.drawRoundRect(kSampleBox.x(), kSampleBox.y(), kSampleBox.width(), kSampleBox.height(), 20, 20);
  g.endFill();
  auto window = std::make_unique<stage::Container>(QStringLiteral("sample_window"));
  window->setMouseEnabled(false);
  window->setMouseChildren(false);
  auto cut = std::make_unique<stage::Shape>(QStringLiteral("sample_cut"));
  cut->graphics().beginFill(0xFFFFFF);
  cut->graphics().drawRoundRect(kSampleBox.x(), kSampleBox.y(), kSampleBox.width(), kSampleBox.height(), 20, 20);
  cut->graphics().endFill();
  auto pen = std::make_unique<stage::Container>(QStringLiteral("sample_sp"));
  // The pen's origin is at (621, 103) in the sheet, 131 px above the window's lower edge. The
  // touch slider can push the dot 200 px down, so the mask is needed to keep it inside.
  pen->setPosition(kSampleBox.center().x(), kSampleBox.y() + 95);
  sample_ = window->add(std::move(pen))->ref();
  stage::Shape* cutRaw = window->add(std::move(cut));
  window->setMask(cutRaw);
  panelSheet->add(std::move(window));
  // A filter left from an earlier opening is used again here, so the sample starts with the last
  // blur chosen.
  drawSample();

  panelSheet->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onPanelPress(e); });
}

// Undoes onButtonTap() and buildPanel(): the listener comes off first, then the sheet goes, then
// the group its buttons point to, and last the slider on the root. The editor is reset even if no
// panel was open, which is why other callers ask panel() first.
void BlurBrushTool::closePanel() {
  if (stage::Container* sheet = panel()) sheet->removeEventListeners(stage::EventType::Press);
  if (panel_) panel_->close();
  panel_.reset();
  panelSheet = nullptr;
  sample_ = stage::NodeRef();
  choiceGroup_.reset();
  removeSlider();
  if (!editor) return;
  editor->switchDrawingMode(QStringLiteral("else"));
  editor->openPanel.clear();
  editor->penWidth = 20;
}

void BlurBrushTool::onTakenOffLane() {
  // Without the check, taking an unopened tool off the lane would still change the editor's
  // drawing mode and pen width.
  if (panel()) closePanel();
}

// ---------------------------------------------------------------- presses

void BlurBrushTool::onPanelPress(stage::Event& e) {
  // The press ends here and does not travel on to listeners on the sheet's parents.
  e.stopPropagation();
  if (!editor || !e.target) return;
  // Kept as a copy, because closePanel() drops the control that was pressed.
  const QString name = e.target->name();
  if (name == QLatin1String("remove_btn")) {
    closePanel();
  } else if (name == QLatin1String("undo_btn")) {
    undo();
  } else if (name == QLatin1String("redo_btn")) {
    redo();
  } else if (name == QLatin1String("paste_btn")) {
    // Both are noted because an apply can change the position without changing the entry count, as
    // when one undone step is cut and one new entry is added.
    const std::size_t entries = editor->drawingHistory.size();
    const int at = editor->historyPosition;
    editor->applyBlurBrush();
    // An apply that commits has cut the picture steps taken back: none is left to redo.
    if (editor->drawingHistory.size() != entries || editor->historyPosition != at) pictureStepsBack = 0;
    // The fresh surface goes in under the panel, which rises over the slider: lift it back.
    if (slider_ && slider_->trackClip && slider_->knobClip && slider_->knobClip->parent() == editor) {
      // Track first, knob second: each goes to the top in turn, so the knob ends above the track.
      editor->setIndex(slider_->trackClip, editor->numChildren() - 1);
      editor->setIndex(slider_->knobClip, editor->numChildren() - 1);
    }
  } else {
    // A press on the bare sheet or another control matches no choice and changes nothing.
    for (const Choice& c : kChoices)
      if (name == QLatin1String(c.name)) chooseSlider(name);
  }
}

// Strokes are undone first, in steps of 10; once none is left, whole pictures follow in steps of
// 1. Only the picture steps are counted in pictureStepsBack, which goes below zero.
void BlurBrushTool::undo() {
  if (editor->strokePosition > 0) {
    editor->showHistoryStep(-10);
  } else if (editor->historyPosition > 0) {
    editor->showHistoryStep(-1);
    --pictureStepsBack;
  }
}

// Goes the opposite way to undo(): after two picture undos the count is -2, so two redos bring
// pictures back and the third turns to strokes. With 5 history entries and the position at 4, no
// picture lies ahead and a negative count is reset.
void BlurBrushTool::redo() {
  // Steps taken back that another commit has cut since are gone: the redo goes to the strokes.
  if (pictureStepsBack < 0 && editor->historyPosition >= int(editor->drawingHistory.size()) - 1) pictureStepsBack = 0;
  if (pictureStepsBack < 0) {
    editor->showHistoryStep(1);
    ++pictureStepsBack;
  } else {
    editor->showHistoryStep(10);
  }
}

// ---------------------------------------------------------------- sliders and sample

void BlurBrushTool::chooseSlider(const QString& name) {
  // The old slider goes even if the name turns out to match no kind.
  removeSlider();
  unsigned kind = 0;
  double knob = 0;
  if (name == QLatin1String("blurX")) {
    kind = 9;
    // Reverses the slider's value and the factor 3 of onSliderReleased(). A release at x 289 gives
    // 90 / 45 = 2 and a blur of 6, which puts the knob at 290; the extra pixel comes from kind 9
    // measuring from 199.
    knob = blurX * 15 + 200;
  } else if (name == QLatin1String("blurY")) {
    kind = 10;
    knob = blurY * 15 + 200;
  } else if (name == QLatin1String("size_btn")) {
    kind = 34;
    // Reverses kind 34: a width of 20 puts the knob at x 300, which reads back as 100 / 5 = 20.
    knob = editor->penWidth * 5 + 200;
  } else if (name == QLatin1String("touch_btn")) {
    kind = 32;
    // Reverses kind 32: a start of 10 gives x 222.5, and 22.5 * 20 / 45 is 10 again.
    knob = touchKnobStart * 45 / 20 + 200;
  } else {
    return;
  }
  slider_ = std::make_unique<PanelSlider>(editor, kind, 0, this);
  slider_->add(knob);
  if (kind == 34 && slider_->knobClip) slider_->knobClip->setName(QStringLiteral("point"));
}

void BlurBrushTool::removeSlider() {
  if (slider_) slider_->remove();
  slider_.reset();
}

// The names are those of the slider's table, not of the radio choices: the button "touch_btn"
// opens a slider that reports "touch".
void BlurBrushTool::onSliderReleased(const QString& name, double value) {
  if (!editor) return;
  if (name == QLatin1String("blurX")) {
    // Three times the slider's value, so the track's right end, 451 / 45, gives a blur of about
    // 30.
    blurX = value * 3;
  } else if (name == QLatin1String("blurY")) {
    blurY = value * 3;
  } else if (name == QLatin1String("size_btn")) {
    penWidth = value;
    editor->penWidth = value;
  } else if (name == QLatin1String("touch")) {
    editor->penOffset = value;
    editor->status(QStringLiteral("距離:") + QString::number(value), 0x333333);
  }
  // Rebuilt after any slider's release, so a change of size or offset also applies the current
  // blur to the sample.
  sampleFilter = std::make_unique<stage::BlurFilter>(blurX, blurY);
  drawSample();
}

// Redraws from scratch: a disc whose radius is the pen width, and a dot below its centre by the
// editor's pen offset. It does nothing when the panel is closed.
void BlurBrushTool::drawSample() {
  stage::Container* s = sample();
  if (!s) return;
  auto& g = s->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.beginFill(0xAAAAAA);
  g.drawCircle(0, 0, penWidth);
  g.endFill();
  // Without this the dot would get the disc's red outline too.
  g.noLine();
  g.beginFill(0x0000FF);
  g.drawCircle(0, editor ? editor->penOffset : 0, 10);
  g.endFill();
  stage::FilterList filters;
  if (sampleFilter) filters.add(*sampleFilter);
  // Set even when the list is empty, so the sample carries only what sampleFilter holds now.
  s->setFilters(filters);
}
