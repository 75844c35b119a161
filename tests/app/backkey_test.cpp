// The back key: what one press closes, the marks it clears, and the return to the start
// screen with what it resets and what it keeps.
#include <gtest/gtest.h>

#include "app/harness/AppHarness.h"
#include "movable_fixtures.h"
#include "stage/display/Clip.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

using fixtures::plainObject;

TEST(BackKey, OnTheStartScreenDoesNothing) {
  AppHarness app;
  Main& m = *app.main;
  ASSERT_NE(m.start_sp, nullptr);
  stage::Node* sheet = m.start_sp;
  app.backKey();
  EXPECT_EQ(m.start_sp, sheet);
  EXPECT_EQ(m.closePanel, "");
}

TEST(BackKey, AlwaysKeepsTheAppOpen) {
  AppHarness app;
  EXPECT_TRUE(app.input.keyDown(stage::Key::Back, 0));
  EXPECT_FALSE(app.input.keyDown(stage::Key::Other, 0));
}

TEST(BackKey, ClosesTheDrawerAndLeavesTheMark) {
  AppHarness app;
  Main& m = *app.main;
  app.pickPicture(AppHarness::picture(720, 960));
  m.drawerPanel_bl = true;
  m.drawer_btn_bl = true;
  m.drawer.attach(m);
  m.lane_tmp.reset(std::make_unique<stage::Container>(QStringLiteral("lane_tmp")));
  m.lane_tmp.attach(m);
  m.closePanel = "4";

  app.backKey();
  EXPECT_FALSE(m.drawerPanel_bl);
  EXPECT_FALSE(m.drawer_btn_bl);
  EXPECT_FALSE(m.drawer.attached());
  EXPECT_FALSE(m.lane_tmp);
  EXPECT_EQ(m.closePanel, "4");
  EXPECT_NE(m.parent_sp, nullptr);
}

TEST(BackKey, MarksThatNameNoPanelAreOnlyCleared) {
  for (const QString mark : {"4", "18", "19"}) {
    AppHarness app;
    Main& m = *app.main;
    app.pickPicture(AppHarness::picture(720, 960));
    m.closePanel = mark;
    app.backKey();
    EXPECT_EQ(m.closePanel, "") << mark.toStdString();
    EXPECT_NE(m.parent_sp, nullptr) << "the first press only clears " << mark.toStdString();
    app.backKey();
    EXPECT_EQ(m.parent_sp, nullptr);
    EXPECT_NE(m.start_sp, nullptr);
  }
}

TEST(BackKey, WithTheTiltPanelMarkDeletesTheSelectedObject) {
  AppHarness app;
  Main& m = *app.main;
  app.pickPicture(AppHarness::picture(720, 960));
  m.createMovable(plainObject("16"));
  m.closePanel = "30";
  app.backKey();
  EXPECT_TRUE(m.movable_arr.empty());
  EXPECT_EQ(m.currentSP, nullptr);
  EXPECT_EQ(m.closePanel, "");
  EXPECT_NE(m.parent_sp, nullptr);
}

TEST(BackKey, ReturnToTheStartScreenResetsAndKeeps) {
  AppHarness app;
  Main& m = *app.main;
  app.pickPicture(AppHarness::picture(720, 960));
  m.createMovable(plainObject("50"));
  m.createMovable(plainObject("50"));
  m.pasteMC(m.select_movable());
  m.parent_sp->setRotation(90);
  m.rotation_angle = 90;
  m.penWidth = 20;
  m.penColor = 0x123456;
  m.penAlpha = 0.3;
  m.eraseWidth = 30;
  m.oldTool = "write2";
  m.write_arr.resize(3);
  m.write_cnt = 3;
  m._preventExit = true;
  m.distance = 40;
  m.mode_str = "scale";
  m.switch_bl = "height";
  m.multi = 5;
  m.mosaic_bl = true;
  const auto lane = m.toolOnLane;

  app.backKey();
  ASSERT_NE(m.start_sp, nullptr);
  EXPECT_EQ(m.parent_sp, nullptr);
  EXPECT_EQ(m.base_bitmap, nullptr);
  EXPECT_EQ(m.bitmap, nullptr);
  EXPECT_FALSE(m.base_grandparents_sp);
  EXPECT_TRUE(m.movable_arr.empty());
  EXPECT_EQ(m.movable_num, 0u);
  EXPECT_EQ(m.currentSP, nullptr);
  EXPECT_EQ(m.rotation_angle, 0);
  EXPECT_EQ(m.bigNumber, 0);
  EXPECT_TRUE(m.bd_arr.empty());
  EXPECT_TRUE(m.base_bd_arr.empty());
  EXPECT_EQ(m.bd_cnt, 0);
  EXPECT_EQ(m.save_bd_cnt, 0);
  EXPECT_EQ(m.rate, 1);
  EXPECT_EQ(m.write_cnt, 0);
  EXPECT_TRUE(m.write_arr.empty());
  EXPECT_EQ(m.oldTool, "");
  EXPECT_EQ(m.penWidth, 6);
  EXPECT_EQ(m.penColor, 0x555555u);
  EXPECT_EQ(m.penAlpha, 1);
  EXPECT_EQ(m.eraseWidth, 6);
  EXPECT_FALSE(m.erase_bl);
  EXPECT_FALSE(m._preventExit);
  EXPECT_EQ(m.closePanel, "");
  // kept
  EXPECT_EQ(m.distance, 40);
  EXPECT_EQ(m.mode_str, "scale");
  EXPECT_EQ(m.switch_bl, "height");
  EXPECT_EQ(m.multi, 5);
  EXPECT_TRUE(m.mosaic_bl);
  for (std::size_t k = 0; k < lane.size(); ++k) EXPECT_EQ(m.toolOnLane[k].tool, lane[k].tool);
  ASSERT_TRUE(m.focus1_sp);  // the frame lives on

  // the next picture starts afresh, its first object with serial 1
  m.mode_str = "move";
  app.pickPicture(AppHarness::picture(720, 960));
  ASSERT_NE(m.parent_sp, nullptr);
  EXPECT_EQ(m.bd_arr.size(), 1u);
  EXPECT_EQ(m.parent_sp->rotation(), 0);
  stage::Node* first = m.createMovable(plainObject("50"));
  EXPECT_EQ(first->name(), "50,1");
  EXPECT_EQ(m.focus1_sp->parent(), first);
  EXPECT_EQ(m.bitmap->raster()->pixel(50, 50) >> 24, 0u);  // nothing of the old drawing
}

TEST(BackKey, OnePressClosesTheDrawerEndsErasingAndClosesTheSidePanel) {
  AppHarness app;
  Main& m = *app.main;
  app.pickPicture(AppHarness::picture(720, 960));
  ASSERT_TRUE(m.tool5) << "the eraser is on the default lane";
  m.openSidePanel();
  ASSERT_TRUE(m.back2_shape && m.back2_shape->visible());
  ASSERT_TRUE(m.move1_tmp.attached());
  m.erase_bl = true;
  m.switchTool("write");
  ASSERT_NE(m.erase_sp, nullptr);
  m.drawerPanel_bl = true;
  m.drawer_btn_bl = true;
  m.drawer.attach(m);

  app.backKey();
  EXPECT_FALSE(m.drawerPanel_bl);
  EXPECT_FALSE(m.drawer.attached());
  EXPECT_FALSE(m.erase_bl);
  EXPECT_EQ(m.erase_sp, nullptr);
  EXPECT_FALSE(m.back2_shape->visible());
  EXPECT_FALSE(m.move1_tmp.attached());
  // Something was closed, so the empty mark does not take the picture away.
  EXPECT_NE(m.parent_sp, nullptr);
  EXPECT_EQ(m.start_sp, nullptr);
}

TEST(BackKey, TheReturnSwitchesThePictureDragOffAndClosesThePictureScalePanel) {
  AppHarness app;
  Main& m = *app.main;
  app.pickPicture(AppHarness::picture(720, 960));
  app.tap(QStringLiteral("switch_mc/srcMove_btn"));
  ASSERT_TRUE(m.back_shape->visible());
  ASSERT_TRUE(m.parent_sp->hasEventListener(stage::EventType::Press));
  app.tap(QStringLiteral("switch_mc/srcScale_btn"));
  ASSERT_TRUE(m.lane1_tmp);
  ASSERT_TRUE(m.slider3);

  app.backKey();
  ASSERT_NE(m.start_sp, nullptr);
  EXPECT_FALSE(m.lane1_tmp);
  EXPECT_FALSE(m.slider3);
  for (const char* name : {"srcScale", "cancel_remove_btn", "add_btn", "subtract_btn", "ok_btn"}) {
    EXPECT_EQ(m.byName(QLatin1String(name)), nullptr) << name;
  }
  EXPECT_FALSE(m.back_shape->visible());
  auto* dragSwitch = dynamic_cast<stage::Clip*>(app.find(QStringLiteral("switch_mc/srcMove_btn")));
  ASSERT_NE(dragSwitch, nullptr);
  EXPECT_EQ(dragSwitch->currentFrame(), 1);

  // The next picture: its lane is within reach, and a press on it does not drag it.
  app.pickPicture(AppHarness::picture(720, 960));
  ASSERT_NE(m.parent_sp, nullptr);
  EXPECT_FALSE(m.parent_sp->hasEventListener(stage::EventType::Press));
  for (const LaneSlot& slot : m.toolOnLane) {
    if (slot.tool < 0) continue;
    EXPECT_TRUE(m.lane->contains(app.input.targetAt(QPointF(slot.x + 40, slot.y + 50)))) << slot.tool;
  }
  const QPointF before(m.parent_sp->x(), m.parent_sp->y());
  app.press(300, 400);
  app.move(350, 450);
  app.release(350, 450);
  EXPECT_EQ(QPointF(m.parent_sp->x(), m.parent_sp->y()), before);
  // The switch then turns the drag on again in one tap.
  app.tap(QStringLiteral("switch_mc/srcMove_btn"));
  EXPECT_TRUE(m.parent_sp->hasEventListener(stage::EventType::Press));
  EXPECT_EQ(dragSwitch->currentFrame(), 2);
}
