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

// Comparing the pointer, not just testing for null, shows that the sheet was neither closed nor
// rebuilt.
TEST(BackKey, OnTheStartScreenDoesNothing) {
  AppHarness app;
  Editor& m = *app.editor;
  ASSERT_NE(m.startSheet, nullptr);
  stage::Node* sheet = m.startSheet;
  app.backKey();
  EXPECT_EQ(m.startSheet, sheet);
  EXPECT_EQ(m.openPanel, "");
}

TEST(BackKey, AlwaysKeepsTheAppOpen) {
  AppHarness app;
  // `keyDown` must return true for Back even here, on the start screen, where there is nothing
  // left to close.
  EXPECT_TRUE(app.input.keyDown(stage::Key::Back, 0));
  EXPECT_FALSE(app.input.keyDown(stage::Key::Other, 0));
}

TEST(BackKey, ClosesTheDrawerAndLeavesTheMark) {
  AppHarness app;
  Editor& m = *app.editor;
  app.pickPicture(AppHarness::picture(720, 960));
  // The drawer's state is put together by hand. The mark is set along with it to show the order:
  // closing the drawer uses up the press, so mark "4" and the picture both survive.
  m.drawerOpen = true;
  m.drawerShown = true;
  m.drawer.attach(m);
  m.drawerBackdrop.reset(std::make_unique<stage::Container>(QStringLiteral("lane_tmp")));
  m.drawerBackdrop.attach(m);
  m.openPanel = "4";

  app.backKey();
  EXPECT_FALSE(m.drawerOpen);
  EXPECT_FALSE(m.drawerShown);
  EXPECT_FALSE(m.drawer.attached());
  EXPECT_FALSE(m.drawerBackdrop);
  EXPECT_EQ(m.openPanel, "4");
  EXPECT_NE(m.pictureContainer, nullptr);
}

TEST(BackKey, MarksThatNameNoPanelAreOnlyCleared) {
  // Each mark gets a fresh app, since the second press ends on the start screen and would leave no
  // picture for the next round.
  for (const QString mark : {"4", "18", "19"}) {
    AppHarness app;
    Editor& m = *app.editor;
    app.pickPicture(AppHarness::picture(720, 960));
    m.openPanel = mark;
    app.backKey();
    EXPECT_EQ(m.openPanel, "") << mark.toStdString();
    EXPECT_NE(m.pictureContainer, nullptr) << "the first press only clears " << mark.toStdString();
    // The mark is empty now and nothing else is open, so this press returns to the start screen.
    app.backKey();
    EXPECT_EQ(m.pictureContainer, nullptr);
    EXPECT_NE(m.startSheet, nullptr);
  }
}

TEST(BackKey, WithTheTiltPanelMarkDeletesTheSelectedObject) {
  AppHarness app;
  Editor& m = *app.editor;
  app.pickPicture(AppHarness::picture(720, 960));
  m.createMovable(plainObject("16"));
  // The mark is set directly, without opening a panel. The press removes the object and clears the
  // mark but stops short of leaving the picture.
  m.openPanel = "30";
  app.backKey();
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.selectedObject, nullptr);
  EXPECT_EQ(m.openPanel, "");
  EXPECT_NE(m.pictureContainer, nullptr);
}

// Every editor value set before the press differs from what a reset gives, so a reset that was
// left out shows up: the pen width, for one, goes from 20 back to 6.
TEST(BackKey, ReturnToTheStartScreenResetsAndKeeps) {
  AppHarness app;
  Editor& m = *app.editor;
  app.pickPicture(AppHarness::picture(720, 960));
  m.createMovable(plainObject("50"));
  m.createMovable(plainObject("50"));
  m.burnInSelected(m.selectedName());
  m.pictureContainer->setRotation(90);
  m.pictureRotation = 90;
  m.penWidth = 20;
  m.penColor = 0x123456;
  m.penAlpha = 0.3;
  m.eraseWidth = 30;
  m.drawingMode = "write2";
  m.strokeList.resize(3);
  m.strokePosition = 3;
  m.exitPrevented_ = true;
  // From here to `mosaicOn` come the values that have to survive the return; they are checked
  // under "kept" below.
  m.penOffset = 40;
  m.objectMode = "scale";
  m.scaleAxis = "height";
  m.stepSize = 5;
  m.mosaicOn = true;
  // A copy taken before the press, because the slots themselves are what the return might change.
  const auto lane = m.laneSlots;

  app.backKey();
  ASSERT_NE(m.startSheet, nullptr);
  EXPECT_EQ(m.pictureContainer, nullptr);
  EXPECT_EQ(m.photoLayer, nullptr);
  EXPECT_EQ(m.drawingLayer, nullptr);
  EXPECT_FALSE(m.checkerboard);
  EXPECT_TRUE(m.movables.empty());
  // The counter has to go back to 0 for the next picture's first object to be named "50,1" further
  // down.
  EXPECT_EQ(m.movableSerial, 0u);
  EXPECT_EQ(m.selectedObject, nullptr);
  EXPECT_EQ(m.pictureRotation, 0);
  EXPECT_EQ(m.pictureDragReach, 0);
  EXPECT_TRUE(m.drawingHistory.empty());
  EXPECT_TRUE(m.photoHistory.empty());
  EXPECT_EQ(m.historyPosition, 0);
  EXPECT_EQ(m.photoGeneration, 0);
  EXPECT_EQ(m.pictureScale, 1);
  EXPECT_EQ(m.strokePosition, 0);
  EXPECT_TRUE(m.strokeList.empty());
  EXPECT_EQ(m.drawingMode, "");
  EXPECT_EQ(m.penWidth, 6);
  EXPECT_EQ(m.penColor, 0x555555u);
  EXPECT_EQ(m.penAlpha, 1);
  EXPECT_EQ(m.eraseWidth, 6);
  EXPECT_FALSE(m.eraserOn);
  EXPECT_FALSE(m.exitPrevented_);
  EXPECT_EQ(m.openPanel, "");
  // kept
  EXPECT_EQ(m.penOffset, 40);
  EXPECT_EQ(m.objectMode, "scale");
  EXPECT_EQ(m.scaleAxis, "height");
  EXPECT_EQ(m.stepSize, 5);
  EXPECT_TRUE(m.mosaicOn);
  for (std::size_t k = 0; k < lane.size(); ++k) EXPECT_EQ(m.laneSlots[k].tool, lane[k].tool);
  ASSERT_TRUE(m.selectionFrame);  // the frame lives on

  // the next picture starts afresh, its first object with serial 1
  m.objectMode = "move";
  app.pickPicture(AppHarness::picture(720, 960));
  ASSERT_NE(m.pictureContainer, nullptr);
  // The new picture starts with a single history entry, so no steps of the previous one are left
  // to go back to.
  EXPECT_EQ(m.drawingHistory.size(), 1u);
  EXPECT_EQ(m.pictureContainer->rotation(), 0);
  stage::Node* first = m.createMovable(plainObject("50"));
  EXPECT_EQ(first->name(), "50,1");
  // The frame that outlived the return must attach itself to the new object, not stay with a
  // deleted one.
  EXPECT_EQ(m.selectionFrame->parent(), first);
  // The shift leaves the alpha byte, so 0 means this pixel is fully transparent.
  EXPECT_EQ(m.drawingLayer->raster()->pixel(50, 50) >> 24, 0u);  // nothing of the old drawing
}

TEST(BackKey, OnePressClosesTheDrawerEndsErasingAndClosesTheSidePanel) {
  AppHarness app;
  Editor& m = *app.editor;
  app.pickPicture(AppHarness::picture(720, 960));
  ASSERT_TRUE(m.eraserTool) << "the eraser is on the default lane";
  // Three things are opened in turn, side panel, eraser and drawer, each checked or set up on its
  // own, so that the single press below has all of them to close.
  m.openSidePanel();
  ASSERT_TRUE(m.sidePanelLabelBack && m.sidePanelLabelBack->visible());
  ASSERT_TRUE(m.crossPad.attached());
  // Set before the mode switch; the assertion that follows requires the eraser sheet to exist once
  // "write" is chosen.
  m.eraserOn = true;
  m.switchDrawingMode("write");
  ASSERT_NE(m.eraserSheet, nullptr);
  m.drawerOpen = true;
  m.drawerShown = true;
  m.drawer.attach(m);

  app.backKey();
  EXPECT_FALSE(m.drawerOpen);
  EXPECT_FALSE(m.drawer.attached());
  EXPECT_FALSE(m.eraserOn);
  EXPECT_EQ(m.eraserSheet, nullptr);
  // The label is hidden rather than destroyed, so it is tested for visibility, while the cross pad
  // must be detached.
  EXPECT_FALSE(m.sidePanelLabelBack->visible());
  EXPECT_FALSE(m.crossPad.attached());
  // Something was closed, so the empty mark does not take the picture away.
  EXPECT_NE(m.pictureContainer, nullptr);
  EXPECT_EQ(m.startSheet, nullptr);
}

TEST(BackKey, TheReturnSwitchesThePictureDragOffAndClosesThePictureScalePanel) {
  AppHarness app;
  Editor& m = *app.editor;
  app.pickPicture(AppHarness::picture(720, 960));
  app.tap(QStringLiteral("switch_mc/srcMove_btn"));
  ASSERT_TRUE(m.pictureDragFlag->visible());
  ASSERT_TRUE(m.pictureContainer->hasEventListener(stage::EventType::Press));
  app.tap(QStringLiteral("switch_mc/srcScale_btn"));
  ASSERT_TRUE(m.pictureScalePanel);
  ASSERT_TRUE(m.pictureScaleSlider);

  // Unlike the drawer, the open scale panel does not use up the press: one press goes all the way
  // to the start screen and takes the panel along.
  app.backKey();
  ASSERT_NE(m.startSheet, nullptr);
  EXPECT_FALSE(m.pictureScalePanel);
  EXPECT_FALSE(m.pictureScaleSlider);
  // The panel's controls must also be gone from the name lookup, not just from the two members
  // checked above.
  for (const char* name : {"srcScale", "cancel_remove_btn", "add_btn", "subtract_btn", "ok_btn"}) {
    EXPECT_EQ(m.byName(QLatin1String(name)), nullptr) << name;
  }
  EXPECT_FALSE(m.pictureDragFlag->visible());
  auto* dragSwitch = dynamic_cast<stage::Clip*>(app.find(QStringLiteral("switch_mc/srcMove_btn")));
  ASSERT_NE(dragSwitch, nullptr);
  // Frame 1 is the switch's off state; after the tap at the end of the test it shows frame 2.
  EXPECT_EQ(dragSwitch->currentFrame(), 1);

  // The next picture: its lane is within reach, and a press on it does not drag it.
  app.pickPicture(AppHarness::picture(720, 960));
  ASSERT_NE(m.pictureContainer, nullptr);
  EXPECT_FALSE(m.pictureContainer->hasEventListener(stage::EventType::Press));
  for (const LaneSlot& slot : m.laneSlots) {
    // Slots with a negative tool number are passed over, since they have no tool to hit.
    if (slot.tool < 0) continue;
    // Probes a point inside the slot and requires the hit to belong to the lane, which fails if
    // something left over from the last picture lies on top of it.
    EXPECT_TRUE(m.lane->contains(app.input.targetAt(QPointF(slot.x + 40, slot.y + 50)))) << slot.tool;
  }
  // The press and the move of 50 in both directions would shift the picture if the drag were still
  // on.
  const QPointF before(m.pictureContainer->x(), m.pictureContainer->y());
  app.press(300, 400);
  app.move(350, 450);
  app.release(350, 450);
  EXPECT_EQ(QPointF(m.pictureContainer->x(), m.pictureContainer->y()), before);
  // The switch then turns the drag on again in one tap.
  app.tap(QStringLiteral("switch_mc/srcMove_btn"));
  // One tap must be enough. Had the drag state outlived the return, this tap would have switched
  // it off instead.
  EXPECT_TRUE(m.pictureContainer->hasEventListener(stage::EventType::Press));
  EXPECT_EQ(dragSwitch->currentFrame(), 2);
}
