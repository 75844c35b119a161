/*
 * Paints squares of solid blocks into the drawing, shows a cursor for the brush and runs a panel
 * that adjusts it. exe() adds the cursor to the picture container and builds the panel; a radio
 * choice goes through alphaButton(), which puts up the matching slider, and releaseSlider() stores
 * the reported value in mosaicW, block or distance. mosaicDown() starts a stroke and mosaic()
 * continues it, both through paintSquare(), while old_mosaicX, old_mosaicY and hasPrevious_ carry
 * the last square from one move to the next. remove1() takes down what exe() set up.
 */
#include "app/tools/Mosaic.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "app/tools/SliderClass.h"
#include "app/tools/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/raster/Raster.h"

namespace {

// One slider choice: the radio button's value, its caption, the slider kind.
struct Choice {
  const char* value;
  const char* caption;
  // Handed to SliderClass, and also picks the knob formula in alphaButton().
  unsigned kind;
};
const Choice kChoices[] = {
    {"mosaicW", "whole\u3000size", 30},
    {"block", "1 block size", 31},
    {"touch", "touch", 32},
};

constexpr std::uint32_t kSheet = 0xF4F1EA;

// The remainder after division by `b`, with the sign of `v`.
double snapped(double v, int b) { return v - std::fmod(v, double(b)); }

}  // namespace

Mosaic::Mosaic(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

// The cursor hangs in the picture container, not in the panel, so it has to be taken out by hand.
Mosaic::~Mosaic() {
  slider_.reset();
  if (stage::Node* c = cursor_.get(); c && c->parent()) c->parent()->remove(c);
}

stage::Container* Mosaic::panel() const { return panel_ ? panel_->sheet() : nullptr; }

stage::Container* Mosaic::cursor() const { return cursor_.as<stage::Container>(); }

// ---------------------------------------------------------------- opening and closing

void Mosaic::exe() {
  Tools::exe();
  if (!mc || !mc->parent_sp) return;
  // remove1() clears closePanel and mosaic_bl, so an open panel is closed before they are set.
  if (panel()) remove1();
  mc->closePanel = QString::number(kNumber);
  mc->mosaic_bl = true;
  hasPrevious_ = false;
  // Centres the square on (360, 400): a side of 50 puts its corner at (335, 375).
  mosaicX = 360 - mosaicW / 2.0;
  mosaicY = 400 - mosaicW / 2.0;
  auto cursor = std::make_unique<stage::Container>(QStringLiteral("sample_sp"));
  cursor->setMouseEnabled(false);
  cursor->setMouseChildren(false);
  cursor->setCached(true);
  sample_sp = mc->parent_sp->add(std::move(cursor));
  cursor_ = sample_sp->ref();
  drawCursor();
  moveCursor();
  buildPanel();
}

void Mosaic::buildPanel() {
  ToolPanel::Options o;
  o.color = kSheet;
  o.closeSquare = false;  // closing goes on a press, below
  panel_ = std::make_unique<ToolPanel>(mc, o, nullptr);
  stage::Container* sheet = panel_->sheet();
  stage::Container* square = sheet->add(ToolPanel::makeCloseSquare(0, 0));
  square->addEventListener(stage::EventType::Press, [this](stage::Event& e) {
    e.stopPropagation();
    remove1();
  });

  // The choices in one row, each on a plate of its own.
  alphaGrp_ = std::make_unique<stage::RadioGroup>(QStringLiteral("alphaGrp"));
  alphaGrp_->addEventListener(stage::EventType::Click, [this](stage::Event&) { alphaButton(); });
  auto& g = sheet->graphics();
  double x = 25;
  // Matched to kChoices by position; with gaps of 10 the plates start at 25, 275 and 525.
  const double widths[] = {240, 240, 170};
  int k = 0;
  for (const Choice& c : kChoices) {
    const double w = widths[k++];
    g.lineStyle(2, 0xC8C2B4);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(x, 140, w, 90, 20, 20);
    g.endFill();
    auto b = std::make_unique<stage::RadioButton>(QString::fromLatin1(c.value), QString::fromUtf8(c.caption),
                                                  QString::fromLatin1(c.value));
    b->setSize(w - 20, 70);
    b->setPosition(x + 12, 150);
    stage::TextFormat f = b->captionFormat();
    f.fontSize = 26;
    b->setCaptionFormat(f);
    b->setGroup(alphaGrp_.get());
    sheet->add(std::move(b));
    x += w + 10;
  }
  // The sheet takes the presses that miss its controls, so they never reach the picture.
  sheet->addEventListener(stage::EventType::Press, [](stage::Event& e) { e.stopPropagation(); });
}

void Mosaic::remove1() {
  removeSlider();
  if (stage::Node* c = cursor_.get(); c && c->parent()) c->parent()->remove(c);
  cursor_ = stage::NodeRef();
  sample_sp = nullptr;
  if (panel_) {
    if (stage::Container* sheet = panel_->sheet()) {
      sheet->removeEventListeners(stage::EventType::Press);
      if (stage::Node* square = sheet->byName(QStringLiteral("remove_btn")))
        square->removeEventListeners(stage::EventType::Press);
    }
    panel_->close();
  }
  // The radio buttons were given a plain pointer to the group, so the group goes after the panel.
  panel_.reset();
  alphaGrp_.reset();
  old_selectedAlpha.clear();
  selectedAlpha = QStringLiteral("font_alpha");
  if (!mc) return;
  mc->closePanel.clear();
  mc->mosaic_bl = false;
}

// remove1() clears closePanel whatever it holds, so nothing is done when this tool has neither
// panel nor cursor up.
void Mosaic::remove() {
  if (panel() || cursor_.get()) remove1();
}

// ---------------------------------------------------------------- the cursor

void Mosaic::drawCursor() {
  sample_sp = cursor();
  if (!sample_sp) return;
  auto& g = sample_sp->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.drawRect(0, 0, mosaicW, mosaicW);
  g.lineStyle(3, 0x0000FF);
  g.drawRect(0, 0, block, block);
  g.noLine();
  g.beginFill(0x0000FF);
  // The dot marks the finger: a stroke puts the corner mosaicW / 2 + distance above it, so a side
  // of 50 and a distance of 30 put the dot at (25, 55).
  g.drawCircle(mosaicW / 2.0, mosaicW / 2.0 + distance, 10);
  g.endFill();
}

void Mosaic::moveCursor() {
  sample_sp = cursor();
  if (sample_sp) sample_sp->setPosition(mosaicX, mosaicY);
}

// ---------------------------------------------------------------- painting

void Mosaic::mosaicDown(double x, double y, const stage::Raster& photo, stage::Raster& drawing) {
  mosaicX = x - mosaicW / 2.0;
  mosaicY = y - mosaicW / 2.0 - distance;
  moveCursor();
  paintSquare(mosaicX, mosaicY, photo, drawing, false);
  // The press's square lies off the move grid: the first move paints its square whole.
  hasPrevious_ = false;
}

void Mosaic::mosaic(double x, double y, const stage::Raster& photo, stage::Raster& drawing) {
  // Snapping keeps the squares of a stroke on one grid, so a move within the same cell repaints
  // nothing. With block 15, x = 47 becomes 45, and a side of 50 then puts the corner at 20.
  x = snapped(x, block);
  y = snapped(y, block);
  mosaicX = x - mosaicW / 2.0;
  mosaicY = y - mosaicW / 2.0 - distance;
  moveCursor();
  const bool moved = !hasPrevious_ || mosaicX != old_mosaicX || mosaicY != old_mosaicY;
  if (moved) paintSquare(mosaicX, mosaicY, photo, drawing, hasPrevious_);
  old_mosaicX = mosaicX;
  old_mosaicY = mosaicY;
  hasPrevious_ = true;
}

bool Mosaic::paintedByPrevious(int i, int j) const {
  // The previous square painted the blocks of its own grid that start inside it.
  const int i0 = int(std::trunc(old_mosaicX));
  const int j0 = int(std::trunc(old_mosaicY));
  // The grids can differ by a pixel, hence the modulo tests. With side 51 and block 15, snapped x
  // of 30 and 15 give corners 4.5 and -10.5, which truncate to 4 and -10: 14 apart, so blocks do
  // not line up and are painted again.
  return i >= i0 && i < old_mosaicX + mosaicW && (i - i0) % block == 0 && j >= j0 && j < old_mosaicY + mosaicW &&
         (j - j0) % block == 0;
}

// Walks the square in steps of block and paints each block whole, so the result can stick out past
// the side: corner 20, side 50 and block 15 start blocks at 20, 35, 50 and 65, and the last one
// ends at 80. Blocks are clipped to the drawing, but their colour comes from the unclipped corner.
// An empty photo paints nothing.
void Mosaic::paintSquare(double X, double Y, const stage::Raster& photo, stage::Raster& drawing, bool skipPrevious) {
  if (photo.width() <= 0 || photo.height() <= 0 || block <= 0) return;
  const int i0 = int(std::trunc(X));
  const int j0 = int(std::trunc(Y));
  std::unique_ptr<QPainter> blend;  // made for the first block the photo does not cover fully
  for (int j = j0; j < Y + mosaicW; j += block) {
    for (int i = i0; i < X + mosaicW; i += block) {
      const QRect r = QRect(i, j, block, block) & drawing.rect();
      if (r.isEmpty()) continue;
      if (skipPrevious && paintedByPrevious(i, j)) continue;
      // A block over the photo's edge takes the photo pixel nearest its corner.
      const std::uint32_t c =
          photo.pixel(std::clamp(i, 0, photo.width() - 1), std::clamp(j, 0, photo.height() - 1));
      const std::uint32_t a = c >> 24;
      if (a == 0xFF) {
        drawing.fillRect(r, c);
      } else if (a != 0) {
        // Where the photo is see-through the block goes over the drawing, never clearing it.
        if (!blend) {
          // The painter writes to the image behind the raster's back, so willChange() comes before
          // it and changed() after it has ended.
          drawing.willChange();
          blend = std::make_unique<QPainter>(&drawing.image());
          blend->setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // fromRgba() keeps the alpha, which the blending needs.
        blend->fillRect(r, QColor::fromRgba(c));
      }
    }
  }
  if (blend) {
    blend->end();
    drawing.changed();
  }
}

// ---------------------------------------------------------------- sliders

void Mosaic::alphaButton() {
  if (!alphaGrp_ || !mc) return;
  const QString chosen = alphaGrp_->selectedValue().toString();
  if (chosen.isEmpty()) return;
  old_selectedAlpha = selectedAlpha;
  selectedAlpha = chosen;
  removeSlider();
  for (const Choice& c : kChoices) {
    if (chosen != QLatin1String(c.value)) continue;
    // Each formula turns the current setting into a knob position starting at 200: a side of 50
    // gives 15 * 4.5 + 200 = 267.5, a block of 15 gives 12 * 15 + 200 = 380, and touch at 30 gives
    // 267.5.
    double knob = 0;
    if (c.kind == 30) knob = (mosaicW - 35) * 45.0 / 10 + 200;
    if (c.kind == 31) knob = (block - 3) * 45.0 / 3 + 200;
    if (c.kind == 32) knob = touch * 45 / 20 + 200;
    slider_ = std::make_unique<SliderClass>(mc, c.kind, 0, this);
    slider_->add(knob);
  }
}

void Mosaic::removeSlider() {
  if (slider_) slider_->remove();
  slider_.reset();
}

void Mosaic::releaseSlider(const QString& name, double value) {
  if (name == QLatin1String("touch")) {
    distance = value;
    if (mc) mc->status(QStringLiteral("dis:") + QString::number(value), 0x333333);
  } else if (name == QLatin1String("mosaicW")) {
    // The slider counts from the smallest side, 35, and fractions are cut: 15.8 gives a side of
    // 50. The same offset is taken off again for the knob in alphaButton().
    mosaicW = mosaicH = int(value) + 35;
  } else if (name == QLatin1String("block")) {
    block = int(value) + 3;
  }
  // Side, block and distance all show in the cursor, so it is redrawn after each report; its
  // corner stays put until the next press or move.
  drawCursor();
}
