/*
 * Paints mosaic squares into the drawing raster, taking each block's colour from the photo raster,
 * and runs the panel that tunes them. A button tap puts a cursor in the picture container and
 * builds the sheet; a radio choice then shows one slider, whose released value changes the square
 * width, block size or finger offset. paintPress and paintMove read those same fields, so a new
 * value takes effect with the next paint. A press has to come before its moves, because it clears
 * the memory of the previous square that lets moves skip finished blocks.
 */
#include "app/drawing/MosaicBrushTool.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/editor/Editor.h"
#include "app/controls/PanelSlider.h"
#include "app/controls/ToolPanel.h"
#include "stage/display/Container.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"
#include "stage/raster/Raster.h"

namespace {

// One slider choice: the radio button's value, its caption, the slider kind.
struct Choice {
  const char* value;
  const char* caption;
  unsigned kind;
};
const Choice kChoices[] = {
    {"mosaicW", "whole\u3000size", 30},
    {"block", "1 block size", 31},
    {"touch", "touch", 32},
};

constexpr std::uint32_t kSheetColor = 0xF4F1EA;

// `value` cut to a multiple of `step`, toward zero.
double snapped(double value, int step) { return value - std::fmod(value, double(step)); }

}  // namespace

MosaicBrushTool::MosaicBrushTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

MosaicBrushTool::~MosaicBrushTool() {
  slider_.reset();
  // The picture container owns the cursor, so destroying the tool would otherwise leave it on the
  // picture.
  if (stage::Node* c = cursor_.get(); c && c->parent()) c->parent()->remove(c);
}

stage::Container* MosaicBrushTool::panel() const { return panel_ ? panel_->sheet() : nullptr; }

stage::Container* MosaicBrushTool::cursor() const { return cursor_.as<stage::Container>(); }

// ---------------------------------------------------------------- opening and closing

void MosaicBrushTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor || !editor->pictureContainer) return;
  // A tap while open closes the old panel first, so no second cursor or sheet piles up. This must
  // precede the next lines, since closing clears openPanel and mosaicOn.
  if (panel()) closePanel();
  editor->openPanel = QString::number(kNumber);
  editor->mosaicOn = true;
  hasPrevious_ = false;
  // Centres the square on (360, 400): a width of 50 puts its corner at (335, 375).
  squareX = 360 - squareWidth / 2.0;
  squareY = 400 - squareWidth / 2.0;
  auto cursor = std::make_unique<stage::Container>(QStringLiteral("sample_sp"));
  // The cursor lies over the picture, so it must not catch the presses meant for painting.
  cursor->setMouseEnabled(false);
  cursor->setMouseChildren(false);
  cursor->setCached(true);
  squareCursor = editor->pictureContainer->add(std::move(cursor));
  cursor_ = squareCursor->ref();
  drawCursor();
  moveCursor();
  buildPanel();
}

void MosaicBrushTool::buildPanel() {
  ToolPanel::Options o;
  o.color = kSheetColor;
  o.closeSquare = false;  // closing goes on a press, below
  panel_ = std::make_unique<ToolPanel>(editor, o, nullptr);
  stage::Container* sheet = panel_->sheet();
  stage::Container* square = sheet->add(ToolPanel::makeCloseSquare(0, 0));
  square->addEventListener(stage::EventType::Press, [this](stage::Event& e) {
    e.stopPropagation();
    closePanel();
  });

  // The choices in one row, each on a plate of its own.
  choiceGroup_ = std::make_unique<stage::RadioGroup>(QStringLiteral("alphaGrp"));
  choiceGroup_->addEventListener(stage::EventType::Click, [this](stage::Event&) { onChoiceClicked(); });
  auto& g = sheet->graphics();
  double x = 25;
  // Paired with kChoices by position, so another choice needs another width. The plates start at x
  // 25, 275 and 525, each 10 after the end of the one before.
  const double widths[] = {240, 240, 170};
  int k = 0;
  for (const Choice& c : kChoices) {
    const double w = widths[k++];
    g.lineStyle(2, 0xC8C2B4);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(x, 140, w, 90, 20, 20);
    g.endFill();
    // The caption goes through UTF-8 because it can hold characters outside Latin-1, such as the
    // wide space in the first one. The value comes back in onChoiceClicked, which looks it up in
    // kChoices.
    auto b = std::make_unique<stage::RadioButton>(QString::fromLatin1(c.value), QString::fromUtf8(c.caption),
                                                  QString::fromLatin1(c.value));
    b->setSize(w - 20, 70);
    b->setPosition(x + 12, 150);
    stage::TextFormat f = b->captionFormat();
    f.fontSize = 26;
    b->setCaptionFormat(f);
    b->setGroup(choiceGroup_.get());
    sheet->add(std::move(b));
    x += w + 10;
  }
  // The sheet takes the presses that miss its controls, so they never reach the picture.
  sheet->addEventListener(stage::EventType::Press, [](stage::Event& e) { e.stopPropagation(); });
}

void MosaicBrushTool::closePanel() {
  removeSlider();
  if (stage::Node* c = cursor_.get(); c && c->parent()) c->parent()->remove(c);
  cursor_ = stage::NodeRef();
  squareCursor = nullptr;
  if (panel_) {
    if (stage::Container* sheet = panel_->sheet()) {
      sheet->removeEventListeners(stage::EventType::Press);
      if (stage::Node* square = sheet->byName(QStringLiteral("remove_btn")))
        square->removeEventListeners(stage::EventType::Press);
    }
    panel_->close();
  }
  panel_.reset();
  // Released after the panel, whose radio buttons were handed a bare pointer to this group.
  choiceGroup_.reset();
  previousChosenSlider.clear();
  // Matches no entry of kChoices, so it stands for no slider chosen.
  chosenSlider = QStringLiteral("font_alpha");
  if (!editor) return;
  editor->openPanel.clear();
  editor->mosaicOn = false;
}

void MosaicBrushTool::onTakenOffLane() {
  if (panel() || cursor_.get()) closePanel();
}

// ---------------------------------------------------------------- the cursor

void MosaicBrushTool::drawCursor() {
  // Read again through the node reference, so a cursor that has left the tree is not drawn on
  // through an old pointer.
  squareCursor = cursor();
  if (!squareCursor) return;
  auto& g = squareCursor->graphics();
  g.clear();
  g.lineStyle(3, 0xFF0000);
  g.drawRect(0, 0, squareWidth, squareWidth);
  g.lineStyle(3, 0x0000FF);
  g.drawRect(0, 0, blockSize, blockSize);
  g.noLine();
  g.beginFill(0x0000FF);
  // Marks the finger: with width 50 and offset 30 the dot is at (25, 55), just below the square.
  g.drawCircle(squareWidth / 2.0, squareWidth / 2.0 + fingerOffset, 10);
  g.endFill();
}

void MosaicBrushTool::moveCursor() {
  squareCursor = cursor();
  if (squareCursor) squareCursor->setPosition(squareX, squareY);
}

// ---------------------------------------------------------------- painting

void MosaicBrushTool::paintPress(double x, double y, const stage::Raster& photo, stage::Raster& drawing) {
  squareX = x - squareWidth / 2.0;
  // A press at (100, 200) with width 50 and offset 30 puts the corner at (75, 145).
  squareY = y - squareWidth / 2.0 - fingerOffset;
  moveCursor();
  paintSquare(squareX, squareY, photo, drawing, false);
  // The press's square lies off the move grid: the first move paints its square whole.
  hasPrevious_ = false;
}

void MosaicBrushTool::paintMove(double x, double y, const stage::Raster& photo, stage::Raster& drawing) {
  // Snapping keeps the squares of a stroke on one block grid, so neighbouring squares share
  // blocks. With blocks of 15, x 100 and x 104 both become 90, and the second move paints nothing.
  x = snapped(x, blockSize);
  y = snapped(y, blockSize);
  squareX = x - squareWidth / 2.0;
  squareY = y - squareWidth / 2.0 - fingerOffset;
  moveCursor();
  const bool moved = !hasPrevious_ || squareX != previousSquareX || squareY != previousSquareY;
  if (moved) paintSquare(squareX, squareY, photo, drawing, hasPrevious_);
  // Stored only after painting, because paintedByPrevious compares against the earlier square.
  previousSquareX = squareX;
  previousSquareY = squareY;
  hasPrevious_ = true;
}

bool MosaicBrushTool::paintedByPrevious(int i, int j) const {
  // The previous square painted the blocks of its own grid that start inside it.
  const int i0 = int(std::trunc(previousSquareX));
  const int j0 = int(std::trunc(previousSquareY));
  // With width 50 and blocks of 15, a previous square at 65 painted columns 65, 80, 95 and 110.
  // The next one at 80 covers 80 to 125, so only column 125 is new in the shared rows.
  return i >= i0 && i < previousSquareX + squareWidth && (i - i0) % blockSize == 0 && j >= j0 && j < previousSquareY + squareWidth &&
         (j - j0) % blockSize == 0;
}

void MosaicBrushTool::paintSquare(double X, double Y, const stage::Raster& photo, stage::Raster& drawing, bool skipPrevious) {
  // The clamps below need a photo of at least one pixel, and a block size of 0 would keep the
  // loops from advancing.
  if (photo.width() <= 0 || photo.height() <= 0 || blockSize <= 0) return;
  const int i0 = int(std::trunc(X));
  const int j0 = int(std::trunc(Y));
  std::unique_ptr<QPainter> blend;  // made for the first block the photo does not cover fully
  for (int j = j0; j < Y + squareWidth; j += blockSize) {
    for (int i = i0; i < X + squareWidth; i += blockSize) {
      // The last block may reach past the square's edge, but is cut to the drawing here.
      const QRect r = QRect(i, j, blockSize, blockSize) & drawing.rect();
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
          drawing.willChange();
          blend = std::make_unique<QPainter>(&drawing.image());
          blend->setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        blend->fillRect(r, QColor::fromRgba(c));
      }
    }
  }
  // The painter must let go of the image before the raster is told that its pixels changed.
  if (blend) {
    blend->end();
    drawing.changed();
  }
}

// ---------------------------------------------------------------- sliders

void MosaicBrushTool::onChoiceClicked() {
  if (!choiceGroup_ || !editor) return;
  const QString chosen = choiceGroup_->selectedValue().toString();
  if (chosen.isEmpty()) return;
  previousChosenSlider = chosenSlider;
  chosenSlider = chosen;
  removeSlider();
  for (const Choice& c : kChoices) {
    if (chosen != QLatin1String(c.value)) continue;
    double knob = 0;
    // Undoes the sum in onSliderReleased: width 50 is a reading of 15, so the knob goes to 267.5.
    // Block size 15 is a reading of 12 and gives 380.
    if (c.kind == 30) knob = (squareWidth - 35) * 45.0 / 10 + 200;
    if (c.kind == 31) knob = (blockSize - 3) * 45.0 / 3 + 200;
    // Starts from the fixed touchKnobStart, not the current fingerOffset: 30 gives 267.5.
    if (c.kind == 32) knob = touchKnobStart * 45 / 20 + 200;
    slider_ = std::make_unique<PanelSlider>(editor, c.kind, 0, this);
    slider_->add(knob);
  }
}

void MosaicBrushTool::removeSlider() {
  if (slider_) slider_->remove();
  slider_.reset();
}

void MosaicBrushTool::onSliderReleased(const QString& name, double value) {
  if (name == QLatin1String("touch")) {
    fingerOffset = value;
    if (editor) editor->status(QStringLiteral("dis:") + QString::number(value), 0x333333);
  } else if (name == QLatin1String("mosaicW")) {
    // The fraction is dropped before the base is added: 15.8 gives 50, and 0 gives 35.
    squareWidth = squareHeight = int(value) + 35;
  } else if (name == QLatin1String("block")) {
    blockSize = int(value) + 3;
  }
  // Redraws the outline but leaves its corner in place; the next press centres it again.
  drawCursor();
}
