// The root's tool table, lane and drawer: building a tool from its number, the drawer
// cover, rebuilding the lane from the lane file, putting tools on the lane from the drawer,
// and opening and closing the drawer.
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "app/controls/ArtClip.h"
#include "app/lane/DrawerButton.h"
#include "app/editor/Editor.h"
#include "stage/Clock.h"
#include "app/shapes/RoundBalloonTool.h"
#include "app/shapes/RectBalloonTool.h"
#include "app/drawing/BlurBrushTool.h"
#include "app/picture/ShareTool.h"
#include "app/drawing/EraserTool.h"
#include "app/effects/BlurEffectTool.h"
#include "app/effects/GlowTool.h"
#include "app/effects/BevelTool.h"
#include "app/effects/HardRimGlowTool.h"
#include "app/effects/DropShadowTool.h"
#include "app/effects/GradientGlowTool.h"
#include "app/fills/GradientFillTool.h"
#include "app/transform/FlipHorizontalTool.h"
#include "app/transform/FlipVerticalTool.h"
#include "app/text/TextTool.h"
#include "app/drawing/MosaicBrushTool.h"
#include "app/objects/PasteTool.h"
#include "app/drawing/PenTool.h"
#include "app/drawing/DrawingPenTool.h"
#include "app/picture/RedoTool.h"
#include "app/picture/FirstPictureTool.h"
#include "app/objects/DeleteObjectTool.h"
#include "app/picture/ResizeTool.h"
#include "app/picture/SaveTool.h"
#include "app/transform/SkewTool.h"
#include "app/transform/TiltTool.h"
#include "app/fills/PatternFillTool.h"
#include "app/picture/CropTool.h"
#include "app/picture/UndoTool.h"
#include "app/shapes/RadiatingLinesTool.h"
#include "stage/display/Clip.h"

namespace {

constexpr std::uint32_t kCoverColor = 0xFFCC99;
// The numbers that have a tool; the others name empty drawer cells.
constexpr std::array kToolNumbers{1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 19, 20, 22,
                                  24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39, 50, 51};
constexpr double kCellWidth = 80, kRowHeight = 100, kLiveRowHeight = 80;

template <class T>
void build(Editor* root, std::shared_ptr<T>& field) {
  field = std::make_shared<T>(root, Tool::buttonClip(T::kNumber));
}

// The tool field of a number as the base type; null for numbers without a tool.
template <class F>
auto withField(Editor& editor, int n, F&& f) {
  switch (n) {
    case 1: return f(editor.firstPictureTool);
    case 2: return f(editor.saveTool);
    case 3: return f(editor.pasteTool);
    case 4: return f(editor.shareTool);
    case 5: return f(editor.eraserTool);
    case 6: return f(editor.undoTool);
    case 7: return f(editor.redoTool);
    case 8: return f(editor.penTool);
    case 14: return f(editor.deleteObjectTool);
    case 16: return f(editor.textTool);
    case 17: return f(editor.patternFillTool);
    case 18: return f(editor.flipHorizontalTool);
    case 19: return f(editor.flipVerticalTool);
    case 20: return f(editor.skewTool);
    case 22: return f(editor.blurEffectTool);
    case 24: return f(editor.glowTool);
    case 25: return f(editor.bevelTool);
    case 26: return f(editor.hardRimGlowTool);
    case 27: return f(editor.dropShadowTool);
    case 28: return f(editor.gradientGlowTool);
    case 30: return f(editor.tiltTool);
    case 32: return f(editor.mosaicBrushTool);
    case 33: return f(editor.gradientFillTool);
    case 34: return f(editor.roundBalloonTool);
    case 35: return f(editor.cropTool);
    case 36: return f(editor.rectBalloonTool);
    case 38: return f(editor.resizeTool);
    case 39: return f(editor.drawingPenTool);
    case 50: return f(editor.radiatingLinesTool);
    case 51: return f(editor.blurBrushTool);
    default: {
      std::shared_ptr<Tool> none;
      return f(none);
    }
  }
}

// An item of the lane file as a tool number; 0 for anything that is not a plain
// unsigned decimal.
int laneNumber(QStringView item) {
  item = item.trimmed();
  if (item.isEmpty() || item.size() > 4) return 0;
  int v = 0;
  for (QChar c : item) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}

}  // namespace

bool Editor::hasTool(int n) {  // static
  return std::find(kToolNumbers.begin(), kToolNumbers.end(), n) != kToolNumbers.end();
}

Tool* Editor::toolAt(int n) {
  return withField(*this, n, [](auto& field) -> Tool* { return field.get(); });
}

void Editor::releaseTool(int n) {
  std::shared_ptr<Tool> held = withField(*this, n, [](auto& field) -> std::shared_ptr<Tool> {
    std::shared_ptr<Tool> t = field;
    field = nullptr;
    return t;
  });
  // The tool is taken off inside its own button's handler, so it outlives this call; the
  // one retired before it is long done.
  if (held) retiredTool_ = std::move(held);
}

void Editor::putToolOnLane(int n) {
  if (n < 1 || n > kToolCount || toolTable_[n][0] != 0) return;
  // Numbers without a tool stay in the drawer: they would hold a lane place with no button.
  if (!hasTool(n)) return;
  withField(*this, n, [this](auto& field) {
    using T = typename std::decay_t<decltype(field)>::element_type;
    if constexpr (!std::is_same_v<T, Tool>) build(this, field);
    return 0;
  });
  toolTable_[n][0] = 1;
  coverToolsOnLane();
  if (n == 16) buildWordBook();
}

void Editor::coverToolsOnLane() {
  if (!drawerCover) return;
  auto& g = drawerCover->graphics();
  g.clear();
  for (int n = 1; n <= kToolCount; ++n) {
    if (toolTable_[n][0] != 1) continue;
    g.beginFill(kCoverColor);
    g.drawRect(toolTable_[n][1], toolTable_[n][2] - 5, kCellWidth, kRowHeight);
    g.endFill();
  }
}

void Editor::readLaneFile(const QString& text) {
  // Only the first items that fit on the lane are read, so a huge file costs no more
  // than a short one once the lane is full.
  qsizetype start = 0;
  const QStringView all(text);
  while (start <= all.size() && toolsOnLane < kLaneSlots) {
    qsizetype comma = all.indexOf(u',', start);
    if (comma < 0) comma = all.size();
    const int n = laneNumber(all.mid(start, comma - start));
    if (n >= 1 && n <= kToolCount && toolTable_[n][0] == 0) {
      putToolOnLane(n);
      if (toolTable_[n][0] == 1) ++toolsOnLane;
    }
    start = comma + 1;
  }
}

void Editor::listenToDrawer() {
  if (!drawer) return;
  if (!drawer->hasEventListener(stage::EventType::Press))
    drawer->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onDrawerPress(e); });
  if (!drawer->hasEventListener(stage::EventType::Release))
    drawer->addEventListener(stage::EventType::Release, [this](stage::Event& e) { onDrawerRelease(e); });
  if (!drawer->hasEventListener(stage::EventType::Leave))
    drawer->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { onDrawerLeave(e); });
}

void Editor::onDrawerPress(stage::Event&) {
  drawerPressTime = static_cast<double>(services.clock->nowMs());
  drawerPressed_ = true;
}

// A finger that slides off the drawer gives up its press: a release that comes back
// onto it later is not a long press on the drawer.
void Editor::onDrawerLeave(stage::Event&) { drawerPressed_ = false; }

void Editor::onDrawerRelease(stage::Event& e) {
  // Only the release of a press that began on the drawer counts; one whose press began
  // beside it would otherwise be timed from an old press.
  if (!drawerPressed_) return;
  drawerPressed_ = false;
  const double releaseX = e.stagePos.x(), releaseY = e.stagePos.y();
  const double rowTop = std::floor(releaseY / kRowHeight) * kRowHeight;
  if (releaseY - rowTop >= kLiveRowHeight) return;  // the dead band under each row
  const int cellX = static_cast<int>(std::floor(releaseX / kCellWidth) * kCellWidth);
  const int cellY = static_cast<int>(rowTop);
  int n = 0;
  for (int k = 1; k <= kToolCount && !n; ++k)
    if (toolTable_[k][0] == 0 && toolTable_[k][1] == cellX && toolTable_[k][2] == cellY) n = k;
  if (!n) return;
  if (static_cast<double>(services.clock->nowMs()) - drawerPressTime <= Tool::kLongTapMs) return;
  if (toolsOnLane >= kLaneSlots) return;
  putToolOnLane(n);
  if (toolTable_[n][0] == 1) ++toolsOnLane;
}

void Editor::onDrawerButtonRelease(stage::Event& e) {
  e.stopPropagation();
  auto* button = dynamic_cast<stage::Clip*>(drawerButton.get());
  if (drawerShown) {
    drawerOpen = false;
    drawerShown = false;
    if (button) button->gotoAndPlay(DrawerButton::kClosing);
    drawer.detach();
    drawerBackdrop.reset();
    return;
  }
  drawerOpen = true;
  if (!drawerBackdrop) {
    auto backdrop = ArtClip::clip(QStringLiteral("Lane"), QRectF(0, 940, 720, 240));
    backdrop->setName(QStringLiteral("lane_tmp"));
    backdrop->setScaleX(1.2);
    backdrop->setScaleY(1.2);
    backdrop->setPosition(-10, -210);
    backdrop->setCached(true);
    drawerBackdrop.reset(std::move(backdrop));
    drawerBackdrop.attach(*this);
  }
  if (button) button->gotoAndPlay(2);
}

void Editor::showDrawer() {
  if (drawer) drawer.attach(*this);
  drawerShown = true;
  drawerBackdrop.reset();
}
