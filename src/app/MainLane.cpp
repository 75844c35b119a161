// The root's tool table, lane and drawer: building a tool from its number, the drawer
// cover, rebuilding the lane from the lane file, putting tools on the lane from the drawer,
// and opening and closing the drawer.
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "app/ArtClip.h"
#include "app/Drawer_btn.h"
#include "app/Main.h"
#include "stage/Clock.h"
#include "app/tools/Ballon.h"
#include "app/tools/Ballon1.h"
#include "app/tools/Blur.h"
#include "app/tools/DShare.h"
#include "app/tools/Erase.h"
#include "app/tools/Filter1.h"
#include "app/tools/Filter3.h"
#include "app/tools/Filter4.h"
#include "app/tools/Filter5.h"
#include "app/tools/Filter6.h"
#include "app/tools/Filter7.h"
#include "app/tools/Gradation.h"
#include "app/tools/InvertX.h"
#include "app/tools/InvertY.h"
#include "app/tools/Letter.h"
#include "app/tools/Mosaic.h"
#include "app/tools/Paste.h"
#include "app/tools/Pen1.h"
#include "app/tools/Pen2.h"
#include "app/tools/Redo.h"
#include "app/tools/Remove.h"
#include "app/tools/Remove2.h"
#include "app/tools/Resize.h"
#include "app/tools/SaveClass.h"
#include "app/tools/Skew.h"
#include "app/tools/Text3D.h"
#include "app/tools/Texture.h"
#include "app/tools/Trimming.h"
#include "app/tools/Undo.h"
#include "app/tools/halo.h"
#include "stage/display/Clip.h"

namespace {

constexpr std::uint32_t kCoverColor = 0xFFCC99;
// The numbers that have a tool; the others name empty drawer cells.
constexpr std::array kToolNumbers{1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 19, 20, 22,
                                  24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39, 50, 51};
constexpr double kCellWidth = 80, kRowHeight = 100, kLiveRowHeight = 80;

template <class T>
void build(Main* root, std::shared_ptr<T>& field) {
  field = std::make_shared<T>(root, Tools::buttonClip(T::kNumber));
}

// The tool field of a number as the base type; null for numbers without a tool.
template <class F>
auto withField(Main& m, int n, F&& f) {
  switch (n) {
    case 1: return f(m.tool1);
    case 2: return f(m.tool2);
    case 3: return f(m.tool3);
    case 4: return f(m.tool4);
    case 5: return f(m.tool5);
    case 6: return f(m.tool6);
    case 7: return f(m.tool7);
    case 8: return f(m.tool8);
    case 14: return f(m.tool14);
    case 16: return f(m.tool16);
    case 17: return f(m.tool17);
    case 18: return f(m.tool18);
    case 19: return f(m.tool19);
    case 20: return f(m.tool20);
    case 22: return f(m.tool22);
    case 24: return f(m.tool24);
    case 25: return f(m.tool25);
    case 26: return f(m.tool26);
    case 27: return f(m.tool27);
    case 28: return f(m.tool28);
    case 30: return f(m.tool30);
    case 32: return f(m.tool32);
    case 33: return f(m.tool33);
    case 34: return f(m.tool34);
    case 35: return f(m.tool35);
    case 36: return f(m.tool36);
    case 38: return f(m.tool38);
    case 39: return f(m.tool39);
    case 50: return f(m.tool50);
    case 51: return f(m.tool51);
    default: {
      std::shared_ptr<Tools> none;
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

bool Main::hasTool(int n) {  // static
  return std::find(kToolNumbers.begin(), kToolNumbers.end(), n) != kToolNumbers.end();
}

Tools* Main::toolAt(int n) {
  return withField(*this, n, [](auto& field) -> Tools* { return field.get(); });
}

void Main::releaseTool(int n) {
  std::shared_ptr<Tools> held = withField(*this, n, [](auto& field) -> std::shared_ptr<Tools> {
    std::shared_ptr<Tools> t = field;
    field = nullptr;
    return t;
  });
  // The tool is taken off inside its own button's handler, so it outlives this call; the
  // one retired before it is long done.
  if (held) retiredTool_ = std::move(held);
}

void Main::toolSelect(int n) {
  if (n < 1 || n > TOTAL_TOOL || _toolNum[n][0] != 0) return;
  // Numbers without a tool stay in the drawer: they would hold a lane place with no button.
  if (!hasTool(n)) return;
  withField(*this, n, [this](auto& field) {
    using T = typename std::decay_t<decltype(field)>::element_type;
    if constexpr (!std::is_same_v<T, Tools>) build(this, field);
    return 0;
  });
  _toolNum[n][0] = 1;
  hiddenTool();
  if (n == 16) buildWordBook();
}

void Main::hiddenTool() {
  if (!cover_mc) return;
  auto& g = cover_mc->graphics();
  g.clear();
  for (int n = 1; n <= TOTAL_TOOL; ++n) {
    if (_toolNum[n][0] != 1) continue;
    g.beginFill(kCoverColor);
    g.drawRect(_toolNum[n][1], _toolNum[n][2] - 5, kCellWidth, kRowHeight);
    g.endFill();
  }
}

void Main::readData(const QString& text) {
  // Only the first items that fit on the lane are read, so a huge file costs no more
  // than a short one once the lane is full.
  qsizetype start = 0;
  const QStringView all(text);
  while (start <= all.size() && totalTool_cnt < TOOL_ON_LANE) {
    qsizetype comma = all.indexOf(u',', start);
    if (comma < 0) comma = all.size();
    const int n = laneNumber(all.mid(start, comma - start));
    if (n >= 1 && n <= TOTAL_TOOL && _toolNum[n][0] == 0) {
      toolSelect(n);
      if (_toolNum[n][0] == 1) ++totalTool_cnt;
    }
    start = comma + 1;
  }
}

void Main::listenToDrawer() {
  if (!drawer) return;
  if (!drawer->hasEventListener(stage::EventType::Press))
    drawer->addEventListener(stage::EventType::Press, [this](stage::Event& e) { drawerToolDOWN(e); });
  if (!drawer->hasEventListener(stage::EventType::Release))
    drawer->addEventListener(stage::EventType::Release, [this](stage::Event& e) { drawerToolUP(e); });
  if (!drawer->hasEventListener(stage::EventType::Leave))
    drawer->addEventListener(stage::EventType::Leave, [this](stage::Event& e) { drawerToolOUT(e); });
}

void Main::drawerToolDOWN(stage::Event&) {
  downTime = static_cast<double>(services.clock->nowMs());
  drawerPressed_ = true;
}

// A finger that slides off the drawer gives up its press: a release that comes back
// onto it later is not a long press on the drawer.
void Main::drawerToolOUT(stage::Event&) { drawerPressed_ = false; }

void Main::drawerToolUP(stage::Event& e) {
  // Only the release of a press that began on the drawer counts; one whose press began
  // beside it would otherwise be timed from an old press.
  if (!drawerPressed_) return;
  drawerPressed_ = false;
  const double mx = e.stagePos.x(), my = e.stagePos.y();
  const double rowTop = std::floor(my / kRowHeight) * kRowHeight;
  if (my - rowTop >= kLiveRowHeight) return;  // the dead band under each row
  const int cellX = static_cast<int>(std::floor(mx / kCellWidth) * kCellWidth);
  const int cellY = static_cast<int>(rowTop);
  int n = 0;
  for (int k = 1; k <= TOTAL_TOOL && !n; ++k)
    if (_toolNum[k][0] == 0 && _toolNum[k][1] == cellX && _toolNum[k][2] == cellY) n = k;
  if (!n) return;
  if (static_cast<double>(services.clock->nowMs()) - downTime <= Tools::kLongTapMs) return;
  if (totalTool_cnt >= TOOL_ON_LANE) return;
  toolSelect(n);
  if (_toolNum[n][0] == 1) ++totalTool_cnt;
}

void Main::drawer_btnUP(stage::Event& e) {
  e.stopPropagation();
  auto* button = dynamic_cast<stage::Clip*>(drawer_btn.get());
  if (drawer_btn_bl) {
    drawerPanel_bl = false;
    drawer_btn_bl = false;
    if (button) button->gotoAndPlay(Drawer_btn::kClosing);
    drawer.detach();
    lane_tmp.reset();
    return;
  }
  drawerPanel_bl = true;
  if (!lane_tmp) {
    auto backdrop = ArtClip::clip(QStringLiteral("Lane"), QRectF(0, 940, 720, 240));
    backdrop->setName(QStringLiteral("lane_tmp"));
    backdrop->setScaleX(1.2);
    backdrop->setScaleY(1.2);
    backdrop->setPosition(-10, -210);
    backdrop->setCached(true);
    lane_tmp.reset(std::move(backdrop));
    lane_tmp.attach(*this);
  }
  if (button) button->gotoAndPlay(2);
}

void Main::drawer_btn1() {
  if (drawer) drawer.attach(*this);
  drawer_btn_bl = true;
  lane_tmp.reset();
}
