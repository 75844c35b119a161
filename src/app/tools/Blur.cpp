/*
 * Runs a panel for blurring by brush: it keeps the blur amounts and pen width and leaves the
 * blurring itself to the root's funcBlur. Presses reach functionSP, which goes by the pressed
 * control's name. A radio choice puts up one slider, and its release comes back through
 * releaseSlider, which stores the value, makes the filter anew and redraws the sample. Pen width
 * and dot offset are also written to the root. Undo and redo share minusDisplayBitmap, which tells
 * picture steps from stroke steps. exe opens the panel and remove1 takes it down.
 */
#include "app/tools/Blur.h"

#include "app/ArtClip.h"
#include "app/CaptionButton.h"
#include "app/Main.h"
#include "app/tools/SliderClass.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/PushButton.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"

namespace {

constexpr std::uint32_t kSheet = 0xF4F1EA;
constexpr double kSheetY = 950;
// The sample's window at the sheet's right; the disc and its dot are cut at its border.
const QRectF kSampleBox(530, 8, 182, 226);

// One radio choice: its name (and value), caption and place in the sheet.
struct Choice {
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
  // At 0.8 the 80 by 100 art covers 64 by 80, as high as the apply button beside it. The children
  // take no mouse, so a press targets the clip itself and functionSP finds the name given here.
  auto b = ArtClip::clip(art, QRectF(0, 0, 80, 100));
  b->setName(name);
  b->setPosition(x, 0);
  b->setScaleX(0.8);
  b->setScaleY(0.8);
  b->setMouseChildren(false);
  b->gotoAndStop(1);
  return b;
}

}  // namespace

Blur::Blur(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

// The slider was made with a pointer to this tool, so it goes first, while the tool's other
// members still exist.
Blur::~Blur() { slider_.reset(); }

stage::Container* Blur::panel() const { return panel_ ? panel_->sheet() : nullptr; }

stage::Container* Blur::sample() const { return sample_.as<stage::Container>(); }

// ---------------------------------------------------------------- opening and closing

void Blur::exe() {
  Tools::exe();
  if (!mc) return;
  // An open panel is taken down before anything is set, because remove1 clears closePanel and
  // switches the root to "else"; run later, it would undo the lines below.
  if (panel()) remove1();
  mc->closePanel = QString::number(kNumber);
  mc->switchTool(QStringLiteral("write2"));
  penWidth = 20;
  mc->penWidth = 20;
  buildPanel();
}

void Blur::buildPanel() {
  ToolPanel::Options o;
  o.y = kSheetY;
  o.color = kSheet;
  o.closeSquare = false;  // the close square answers the press, in functionSP
  panel_ = std::make_unique<ToolPanel>(mc, o, nullptr);
  panel_sp = panel_->sheet();
  panel_sp->add(ToolPanel::makeCloseSquare(0, 0));
  panel_sp->add(stepButton(QStringLiteral("tool_6"), QStringLiteral("undo_btn"), 100));
  panel_sp->add(stepButton(QStringLiteral("tool_7"), QStringLiteral("redo_btn"), 180));
  auto apply = captionButton(QStringLiteral("paste_btn"), QStringLiteral("ぼかし決定"), 30);
  apply->setSize(240, 80);
  apply->setPosition(270, 0);
  panel_sp->add(std::move(apply));

  // The buttons get a bare pointer to this group, so it is made before them and, in remove1,
  // dropped only after the panel that holds them.
  alphaGrp_ = std::make_unique<stage::RadioGroup>(QStringLiteral("alphaGrp"));
  auto& g = panel_sp->graphics();
  for (const Choice& c : kChoices) {
    g.lineStyle(2, 0xC8C2B4);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(c.x, c.y, 250, 62, 20, 20);
    g.endFill();
    const QString name = QString::fromLatin1(c.name);
    auto b = std::make_unique<stage::RadioButton>(name, QString::fromUtf8(c.caption), name);
    b->setSize(220, 56);
    b->setPosition(c.x + 15, c.y + 3);
    stage::TextFormat f = b->captionFormat();
    f.fontSize = 28;
    b->setCaptionFormat(f);
    b->setGroup(alphaGrp_.get());
    panel_sp->add(std::move(b));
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
  // The drawing's origin is (621, 103): the middle of the box across, and 95 below its top edge.
  // The dot's offset is measured down from there.
  pen->setPosition(kSampleBox.center().x(), kSampleBox.y() + 95);
  sample_ = window->add(std::move(pen))->ref();
  stage::Shape* cutRaw = window->add(std::move(cut));
  window->setMask(cutRaw);
  panel_sp->add(std::move(window));
  drawSample();

  panel_sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { functionSP(e); });
}

// The blur amounts, the filter and the undo count are not reset, so the next opening starts from
// them.
void Blur::remove1() {
  if (stage::Container* sheet = panel()) sheet->removeEventListeners(stage::EventType::Press);
  if (panel_) panel_->close();
  panel_.reset();
  panel_sp = nullptr;
  sample_ = stage::NodeRef();
  alphaGrp_.reset();
  removeSlider();
  if (!mc) return;
  mc->switchTool(QStringLiteral("else"));
  mc->closePanel.clear();
  mc->penWidth = 20;
}

void Blur::remove() {
  // With no panel open nothing is touched; otherwise remove1 would clear a closePanel and tool
  // mode that another tool may have set.
  if (panel()) remove1();
}

// ---------------------------------------------------------------- presses

void Blur::functionSP(stage::Event& e) {
  e.stopPropagation();
  if (!mc || !e.target) return;
  const QString name = e.target->name();
  if (name == QLatin1String("remove_btn")) {
    remove1();
  } else if (name == QLatin1String("undo_btn")) {
    undo();
  } else if (name == QLatin1String("redo_btn")) {
    redo();
  } else if (name == QLatin1String("paste_btn")) {
    const std::size_t entries = mc->bd_arr.size();
    const int at = mc->bd_cnt;
    mc->funcBlur();
    // An apply that commits has cut the picture steps taken back: none is left to redo.
    if (mc->bd_arr.size() != entries || mc->bd_cnt != at) minusDisplayBitmap = 0;
    // The fresh surface goes in under the panel, which rises over the slider: lift it back.
    if (slider_ && slider_->back_mc && slider_->round_mc && slider_->round_mc->parent() == mc) {
      mc->setIndex(slider_->back_mc, mc->numChildren() - 1);
      mc->setIndex(slider_->round_mc, mc->numChildren() - 1);
    }
  } else {
    for (const Choice& c : kChoices)
      if (name == QLatin1String(c.name)) chooseSlider(name);
  }
}

void Blur::undo() {
  // Strokes go back first; only when none is left does a picture step go back, and only that is
  // counted. Two picture undos leave the count at -2, so the next two redos are picture steps and
  // the third goes to the strokes, unless a commit comes between.
  if (mc->write_cnt > 0) {
    mc->displayBitmap(-10);
  } else if (mc->bd_cnt > 0) {
    mc->displayBitmap(-1);
    --minusDisplayBitmap;
  }
}

void Blur::redo() {
  // Steps taken back that another commit has cut since are gone: the redo goes to the strokes.
  if (minusDisplayBitmap < 0 && mc->bd_cnt >= int(mc->bd_arr.size()) - 1) minusDisplayBitmap = 0;
  if (minusDisplayBitmap < 0) {
    mc->displayBitmap(1);
    ++minusDisplayBitmap;
  } else {
    mc->displayBitmap(10);
  }
}

// ---------------------------------------------------------------- sliders and sample

void Blur::chooseSlider(const QString& name) {
  removeSlider();
  unsigned kind = 0;
  double knob = 0;
  if (name == QLatin1String("blurX")) {
    kind = 9;
    // The knob stands at 45 per slider unit from 200, and releaseSlider stores three times the
    // unit, hence 15 here: 30 gives 650, the place for a released value of 10.
    knob = blurX * 15 + 200;
  } else if (name == QLatin1String("blurY")) {
    kind = 10;
    knob = blurY * 15 + 200;
  } else if (name == QLatin1String("size_btn")) {
    kind = 34;
    knob = mc->penWidth * 5 + 200;
  } else if (name == QLatin1String("touch_btn")) {
    kind = 32;
    knob = touch * 45 / 20 + 200;
  } else {
    return;
  }
  slider_ = std::make_unique<SliderClass>(mc, kind, 0, this);
  slider_->add(knob);
  if (kind == 34 && slider_->round_mc) slider_->round_mc->setName(QStringLiteral("point"));
}

void Blur::removeSlider() {
  if (slider_) slider_->remove();
  slider_.reset();
}

void Blur::releaseSlider(const QString& name, double value) {
  if (!mc) return;
  // The names here are the slider's: the offset comes as "touch", while its radio button is
  // "touch_btn".
  if (name == QLatin1String("blurX")) {
    blurX = value * 3;
  } else if (name == QLatin1String("blurY")) {
    blurY = value * 3;
  } else if (name == QLatin1String("size_btn")) {
    penWidth = value;
    mc->penWidth = value;
  } else if (name == QLatin1String("touch")) {
    mc->distance = value;
    mc->status(QStringLiteral("距離:") + QString::number(value), 0x333333);
  }
  // Made only here, so until the first release there is no filter and the sample shows sharp, even
  // though blurX and blurY already stand at 30.
  blurFilter = std::make_unique<stage::BlurFilter>(blurX, blurY);
  drawSample();
}

void Blur::drawSample() {
  stage::Container* s = sample();
  if (!s) return;
  auto& g = s->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.beginFill(0xAAAAAA);
  g.drawCircle(0, 0, penWidth);
  g.endFill();
  g.noLine();
  g.beginFill(0x0000FF);
  g.drawCircle(0, mc ? mc->distance : 0, 10);
  g.endFill();
  stage::FilterList filters;
  if (blurFilter) filters.add(*blurFilter);
  s->setFilters(filters);
}
