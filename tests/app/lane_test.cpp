// The lane: rebuilding it from the lane file, tap and long tap on tool buttons, putting
// tools on the lane from the drawer, and opening and closing the drawer.
#include <gtest/gtest.h>

#include <QByteArray>

#include "app/lane/DrawerButton.h"
#include "app/editor/Editor.h"
#include "app/transform/FlipHorizontalTool.h"
#include "app/objects/DeleteObjectTool.h"
#include "app/picture/UndoTool.h"
#include "app/lane/Tool.h"
#include "app/harness/AppHarness.h"

namespace {

const QString kLaneFile = QStringLiteral("2018_5_29.txt");

std::vector<int> laneSlots(Editor& editor) {
  std::vector<int> out;
  for (const LaneSlot& s : editor.laneSlots) out.push_back(s.tool);
  return out;
}

std::vector<int> slotsOf(std::vector<int> tools) {
  tools.resize(Editor::kLaneSlots, -1);
  return tools;
}

// The centre of lane slot k, in stage coordinates.
QPointF slotCentre(int k) { return QPointF(80 * (k % 9) + 40, (k < 9 ? 950 : 1070) + 50); }

// The centre of the drawer cell of tool number n.
QPointF cellCentre(int n) { return QPointF(80 * ((n - 1) % 7 + 1) + 40, 200 + 100 * ((n - 1) / 7) + 40); }

// A run of the app whose lane file holds `laneText` (none: no file, as on a first start).
std::unique_ptr<AppHarness> run(std::optional<QString> laneText,
                                std::shared_ptr<platform::fake::FakeFileStore::State> files = nullptr) {
  AppHarness::Options o;
  o.before = [laneText, files](platform::fake::FakePlatform& p) {
    if (files) p.files = files;
    if (laneText) p.files->files[kLaneFile] = *laneText;
  };
  return std::make_unique<AppHarness>(o);
}

class LaneTest : public ::testing::Test {
 protected:
  // Starts the app and goes on to the editing screen, where the lane can be reached.
  void start(std::optional<QString> laneText) {
    hp = run(laneText);
    hp->pickPicture(AppHarness::picture(400, 300));
    ASSERT_TRUE(m().pictureContainer);
  }
  Editor& m() { return *hp->editor; }
  AppHarness& h() { return *hp; }

  void press(QPointF p) { h().press(p.x(), p.y()); }
  void move(QPointF p) { h().move(p.x(), p.y()); }
  void release(QPointF p) { h().release(p.x(), p.y()); }
  void pressFor(QPointF p, int ms) {
    press(p);
    h().advance(ms);
    release(p);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) h().stage.tick();
  }
  // Opens the drawer and lets the opening run reach its end.
  void openDrawer() {
    h().tap(QStringLiteral("drawer_btn"));
    frames(DrawerButton::kOpened);
    ASSERT_TRUE(m().drawerShown);
  }

  std::unique_ptr<AppHarness> hp;
};

TEST_F(LaneTest, FirstStartFillsTheDefaultLaneInItsOrder) {
  start(std::nullopt);
  EXPECT_EQ(laneSlots(m()), slotsOf({1, 14, 4, 2, 3, 5, 8, 16, 25, 26, 30}));
  EXPECT_EQ(m().toolsOnLane, 11);
  ASSERT_TRUE(m().deleteObjectTool);
  EXPECT_EQ(m().deleteObjectTool->laneButton->name(), "14");
  EXPECT_EQ(m().deleteObjectTool->laneButton->x(), 80);
  EXPECT_EQ(m().deleteObjectTool->laneButton->y(), 950);
  EXPECT_EQ(m().toolTable()[14][0], 1);
  EXPECT_EQ(m().toolTable()[6][0], 0);
  EXPECT_FALSE(m().undoTool);
}

TEST_F(LaneTest, TheWrittenLaneComesBackAscending) {
  start(std::nullopt);
  const auto h_files = h().platform.files;
  h().platform.fakeLifecycle.deactivate();
  ASSERT_EQ(h().platform.files->files.value(kLaneFile), "1,2,3,4,5,8,14,16,25,26,30");

  hp.reset();
  auto next = run(std::nullopt, h_files);
  EXPECT_EQ(laneSlots(*next->editor), slotsOf({1, 2, 3, 4, 5, 8, 14, 16, 25, 26, 30}));
}

TEST_F(LaneTest, LaneTextIsReadSafely) {
  struct Case {
    const char* what;
    QString text;
    std::vector<int> expected;
  };
  QString many;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28, 30})
    many += QString::number(n) + ",";
  QString huge = QStringLiteral("x,").repeated(1 << 19) + "5";
  const Case cases[] = {
      {"empty", "", {}},
      {"garbage", "abc,,-3,0,53,7x, 2 ,1e1,+4,99999999999999999999,6", {2, 6}},
      {"more than 18", many, {1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 19, 20, 22, 24, 25, 26}},
      {"duplicates", "6,6,7,6,7", {6, 7}},
      {"numbers without a tool", "9,10,6,21,52,7", {6, 7}},
      // Past the lane file's bound: a failed read, so the default lane.
      {"a megabyte of garbage", huge, {1, 14, 4, 2, 3, 5, 8, 16, 25, 26, 30}},
      {"invalid UTF-8", QString::fromUtf8(QByteArray("\xff\xfe,3,\xc3(,\xed\xa0\x80,4")), {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = run(c.text);
    Editor& main = *r->editor;
    EXPECT_EQ(laneSlots(main), slotsOf(c.expected));
    EXPECT_EQ(main.toolsOnLane, static_cast<int>(c.expected.size()));
    int onLane = 0;
    for (int n = 1; n <= Editor::kToolCount; ++n) onLane += main.toolTable()[std::size_t(n)][0] == 1;
    EXPECT_EQ(onLane, static_cast<int>(c.expected.size()));
  }
}

TEST_F(LaneTest, AReleaseAfterExactly1200MsIsATapAndLaterALongTap) {
  start("18,6");
  const QPointF button = slotCentre(0);
  pressFor(button, 1200);
  EXPECT_EQ(m().openPanel, "18");
  ASSERT_TRUE(m().flipHorizontalTool);

  pressFor(slotCentre(1), 300);  // tool 6 clears the mark
  EXPECT_EQ(m().openPanel, "");

  pressFor(button, 1201);
  EXPECT_FALSE(m().flipHorizontalTool);
  EXPECT_EQ(laneSlots(m()), slotsOf({-1, 6}));
  EXPECT_EQ(m().toolTable()[18][0], 0);
  EXPECT_EQ(m().toolsOnLane, 1);
  EXPECT_EQ(m().lane->byName("18"), nullptr);
}

TEST_F(LaneTest, SlidingOffTheButtonCancelsThePress) {
  start("18");
  const QPointF button = slotCentre(0);
  press(button);
  move(QPointF(button.x() + 200, button.y()));
  move(button);
  h().advance(2000);
  release(button);
  EXPECT_EQ(m().openPanel, "");
  EXPECT_TRUE(m().flipHorizontalTool);
}

TEST_F(LaneTest, AFreedSlotIsFilledFirst) {
  start(std::nullopt);
  pressFor(slotCentre(3), 1500);  // tool 2 leaves slot 3
  ASSERT_FALSE(m().saveTool);
  openDrawer();
  pressFor(cellCentre(6), 1500);
  ASSERT_TRUE(m().undoTool);
  EXPECT_EQ(m().laneSlots[3].tool, 6);
  EXPECT_EQ(m().undoTool->laneButton->x(), 240);
  EXPECT_EQ(m().toolsOnLane, 11);
}

TEST_F(LaneTest, LongPressesInTheDrawerThatPutNothingOnTheLane) {
  start("1");
  openDrawer();
  const auto before = laneSlots(m());

  pressFor(cellCentre(6), 1200);                         // not long enough
  pressFor(QPointF(cellCentre(6).x(), 200 + 85), 1500);  // the dead band under the row
  pressFor(cellCentre(1), 1500);                         // covered: already on the lane
  pressFor(cellCentre(9), 1500);                         // a cell without a tool
  EXPECT_EQ(laneSlots(m()), before);
  EXPECT_EQ(m().toolsOnLane, 1);
  EXPECT_EQ(m().toolTable()[9][0], 0);

  pressFor(cellCentre(6), 1201);
  EXPECT_TRUE(m().undoTool);
  EXPECT_EQ(m().toolsOnLane, 2);
  EXPECT_TRUE(m().drawerShown);  // the drawer stays open for the next one
}

TEST_F(LaneTest, NothingMoreGoesOnAFullLane) {
  start("1,2,3,4,5,6,7,8,14,16,17,18,19,20,22,24,25,26");
  ASSERT_EQ(m().toolsOnLane, 18);
  openDrawer();
  pressFor(cellCentre(27), 1500);
  EXPECT_FALSE(m().dropShadowTool);
  EXPECT_EQ(m().toolTable()[27][0], 0);
  EXPECT_EQ(m().toolsOnLane, 18);
}

TEST_F(LaneTest, TheDrawerOpensAfterItsRunAndClosesOnTheNextTap) {
  start("1");
  h().tap(QStringLiteral("drawer_btn"));
  EXPECT_TRUE(m().drawerOpen);
  EXPECT_FALSE(m().drawerShown);
  ASSERT_TRUE(m().drawerBackdrop);
  EXPECT_EQ(m().drawerBackdrop->scaleX(), 1.2);
  EXPECT_EQ(m().drawerBackdrop->x(), -10);
  EXPECT_EQ(m().drawerBackdrop->y(), -210);
  EXPECT_EQ(m().drawerBackdrop.parent(), &m());

  frames(DrawerButton::kOpened);
  EXPECT_TRUE(m().drawerShown);
  EXPECT_FALSE(m().drawerBackdrop);
  ASSERT_EQ(m().drawer.parent(), &m());

  h().tap(QStringLiteral("drawer_btn"));
  EXPECT_FALSE(m().drawerOpen);
  EXPECT_FALSE(m().drawerShown);
  EXPECT_FALSE(m().drawer.attached());
  auto* button = dynamic_cast<stage::Clip*>(m().drawerButton.get());
  ASSERT_TRUE(button);
  frames(DrawerButton::kFrames);
  EXPECT_EQ(button->currentFrame(), DrawerButton::kFrames);
  EXPECT_FALSE(button->isPlaying());
}

TEST_F(LaneTest, TheCoverBlanksTheCellsOnTheLane) {
  start("1,30");
  openDrawer();
  const QImage shot = h().render();
  const QRgb cover = qRgb(0xFF, 0xCC, 0x99);
  EXPECT_EQ(shot.pixel(cellCentre(1).toPoint()), cover);
  EXPECT_EQ(shot.pixel(cellCentre(30).toPoint()), cover);
  EXPECT_NE(shot.pixel(cellCentre(2).toPoint()), cover);
}

}  // namespace

TEST_F(LaneTest, OnlyALongPressThatBeganOnTheDrawerPutsAToolOnTheLane) {
  start("1");
  openDrawer();
  h().advance(3000);              // the drawer has been open a while: an old press would count as long
  const QPointF margin(20, 600);  // beside the drawer's art
  ASSERT_FALSE(m().drawer->contains(h().input.targetAt(margin)));

  // Pressed beside the drawer, slid onto a cell and let go after a quarter second.
  press(margin);
  move(QPointF(60, 600));
  move(cellCentre(6));
  h().advance(250);
  release(cellCentre(6));
  EXPECT_FALSE(m().undoTool);

  // A press on the drawer that slid off and was let go beside it is spent as well.
  h().advance(1500);
  press(cellCentre(6));
  h().advance(1500);
  move(margin);
  release(margin);
  press(margin);
  move(cellCentre(6));
  h().advance(250);
  release(cellCentre(6));
  EXPECT_FALSE(m().undoTool);
  EXPECT_EQ(m().toolsOnLane, 1);

  // A long press that began on the drawer still does it.
  pressFor(cellCentre(6), 1300);
  EXPECT_TRUE(m().undoTool);
  EXPECT_EQ(m().toolsOnLane, 2);
}
