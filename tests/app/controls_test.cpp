// The mode panel, side panel and cross pad, the picture controls and the gestures, driven
// through taps and gesture events on the editing screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/harness/AppHarness.h"
#include "stage/display/Clip.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void start(int w = 720, int hgt = 960) {
    h.pickPicture(AppHarness::picture(w, hgt));
    m = h.editor;
    ASSERT_NE(m->pictureContainer, nullptr);
  }
  // A plain 100 x 50 object, selected.
  stage::Node* object() {
    auto box = std::make_unique<stage::Container>(QStringLiteral("50"));
    box->graphics().beginFill(0x3366CC);
    box->graphics().drawRect(0, 0, 100, 50);
    box->graphics().endFill();
    box->setPosition(300, 400);
    return m->createMovable(std::move(box));
  }
  void pinch(double f) {
    stage::Event e;
    e.type = stage::EventType::Pinch;
    e.phase = stage::GesturePhase::Update;
    e.scaleX = e.scaleY = f;
    e.stagePos = QPointF(360, 500);
    h.input.gesture(e);
  }
  QString status() const { return m->statusLine->text(); }

  AppHarness h;
  Editor* m = nullptr;
};

TEST_F(ControlsTest, CrossPadCellsMoveTheObjectByTheStep) {
  start();
  stage::Node* obj = object();
  ASSERT_NE(obj, nullptr);
  h.tap(QStringLiteral("switch_mc/panel_myText"));
  ASSERT_TRUE(m->crossPad.attached());
  EXPECT_TRUE(m->sidePanel->visible());
  struct Case {
    double x, y, dx, dy;
  };
  const Case cases[] = {
      {50, 150, -1, 0},  {150, 50, 0, -1},  {150, 250, 0, 1},  {250, 150, 1, 0},   // the four keys
      {150, 150, 0, 0},  {50, 50, 0, 0},    {250, 250, 0, 0},  {50, 250, 0, 0},    // centre, corners
      {250, 50, 0, 0},   {99, 101, -1, 0},  {100, 99, 0, -1},  {200, 150, 1, 0},   // edges of the cells
  };
  const QPointF pad(16, 630);
  for (const Case& c : cases) {
    const QPointF before(obj->x(), obj->y());
    h.tap(pad.x() + c.x, pad.y() + c.y);
    EXPECT_DOUBLE_EQ(obj->x() - before.x(), c.dx) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(obj->y() - before.y(), c.dy) << c.x << "," << c.y;
  }
  // Step 5: one tap on the right key moves it 5 px.
  h.tap(QStringLiteral("switch1_mc/px5_myText"));
  EXPECT_EQ(m->stepSize, 5);
  const double x0 = obj->x();
  h.tap(pad.x() + 250, pad.y() + 150);
  EXPECT_DOUBLE_EQ(obj->x() - x0, 5);
  // The label closes the side panel and the pad together; opened again, the highlight
  // still shows step 5.
  h.tap(QStringLiteral("switch_mc/panel_myText"));
  EXPECT_FALSE(m->crossPad.attached());
  EXPECT_FALSE(m->sidePanel->visible());
  h.tap(QStringLiteral("switch_mc/panel_myText"));
  ASSERT_NE(m->stepHighlight, nullptr);
  EXPECT_DOUBLE_EQ(m->stepHighlight->y(), 64);
}

TEST_F(ControlsTest, PinchKeepsItsLimitsAndAMirroredObjectStaysMirrored) {
  start();
  stage::Node* obj = object();
  obj->setScaleX(-1);  // flipped horizontally
  for (int i = 0; i < 6; ++i) pinch(2);
  EXPECT_LE(std::abs(obj->scaleX()), 10);
  EXPECT_LT(obj->scaleX(), 0);
  pinch(2);
  EXPECT_DOUBLE_EQ(obj->scaleX(), -9.9);
  for (int i = 0; i < 12; ++i) pinch(0.5);
  pinch(0.5);
  EXPECT_GE(std::abs(obj->scaleX()), 0.01);
  EXPECT_LT(obj->scaleX(), 0);
  // Factors that mean nothing change nothing.
  obj->setScaleX(-2);
  obj->setScaleY(2);
  for (double f : {std::numeric_limits<double>::quiet_NaN(), 0.0, -3.0, std::numeric_limits<double>::infinity()}) {
    pinch(f);
    EXPECT_DOUBLE_EQ(obj->scaleX(), -2) << f;
    EXPECT_DOUBLE_EQ(obj->scaleY(), 2) << f;
  }
  EXPECT_TRUE(status().contains(QStringLiteral("横：")));
}

TEST_F(ControlsTest, FourQuarterTurnsComeBackToTheStart) {
  start();
  const int turns[] = {90, 180, -90, 0};
  for (int expected : turns) {
    h.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
    EXPECT_EQ(std::round(m->pictureContainer->rotation()) == -180 ? 180 : std::round(m->pictureContainer->rotation()),
              expected == 180 ? 180 : expected);
    EXPECT_EQ(m->pictureRotation, expected);
    const QPointF c = m->pictureContainer->getBounds(m).center();
    EXPECT_NEAR(c.x(), 360, 0.5);
    EXPECT_NEAR(c.y(), 640, 0.5);
  }
  m->placePicture();
  EXPECT_NEAR(m->pictureContainer->getBounds(m).center().y(), 475, 0.5);
}

TEST_F(ControlsTest, PictureScaleRefusesPastItsLimits) {
  start(720, 1700);  // the template is 720 x 1700
  h.tap(QStringLiteral("switch_mc/srcScale_btn"));
  ASSERT_TRUE(m->pictureScalePanel);
  ASSERT_NE(m->zoomInButton, nullptr);
  // "＋" stops where a side times 1.02 would reach 4000.
  m->pictureContainer->setScaleX(2.3);
  m->pictureContainer->setScaleY(2.3);  // 1700 x 2.3 = 3910; x 1.02 = 3988
  h.tap(m->zoomInButton->getBounds(nullptr).center().x(), m->zoomInButton->getBounds(nullptr).center().y());
  EXPECT_NEAR(m->pictureContainer->scaleY(), 2.3 * 1.02, 1e-9);
  h.tap(m->zoomInButton->getBounds(nullptr).center().x(), m->zoomInButton->getBounds(nullptr).center().y());
  EXPECT_NEAR(m->pictureContainer->scaleY(), 2.3 * 1.02, 1e-9);
  EXPECT_EQ(status(), QStringLiteral("The limit has been exceeded"));
  // The slider sets the scale outright, up to a side of the template times v under 8000.
  m->onPictureScaleSlider(QStringLiteral("scale"), 4);
  EXPECT_DOUBLE_EQ(m->pictureContainer->scaleX(), 4);
  EXPECT_EQ(status(), QStringLiteral("がぞう\u3000：\u30004\t倍"));
  m->onPictureScaleSlider(QStringLiteral("scale"), 5);
  EXPECT_DOUBLE_EQ(m->pictureContainer->scaleX(), 4);
  EXPECT_EQ(status(), QStringLiteral("限界を超えました"));
  // Closing without OK drops the zoom and centres the picture again.
  h.tap(QStringLiteral("cancel_remove_btn"));
  EXPECT_FALSE(m->pictureScalePanel);
  EXPECT_EQ(m->pictureScaleSlider, nullptr);
  EXPECT_DOUBLE_EQ(m->pictureContainer->scaleX(), 1);
}

TEST_F(ControlsTest, PictureDragMovesOnlyThePictureItself) {
  start();
  stage::Node* obj = object();
  h.tap(QStringLiteral("switch_mc/srcMove_btn"));
  EXPECT_TRUE(m->pictureDragFlag->visible());
  EXPECT_EQ(status(), QStringLiteral("move the back of the image "));
  const QPointF start0(m->pictureContainer->x(), m->pictureContainer->y());
  // On the object: the picture stays.
  const QPointF oc = obj->getBounds(nullptr).center();
  h.press(oc.x(), oc.y());
  h.move(oc.x() + 40, oc.y() + 40);
  h.release(oc.x() + 40, oc.y() + 40);
  EXPECT_EQ(QPointF(m->pictureContainer->x(), m->pictureContainer->y()), start0);
  // On the picture: it follows the finger.
  h.press(100, 800);
  h.move(130, 820);
  h.release(130, 820);
  EXPECT_EQ(QPointF(m->pictureContainer->x(), m->pictureContainer->y()), start0 + QPointF(30, 20));
  h.tap(QStringLiteral("switch_mc/srcMove_btn"));
  EXPECT_FALSE(m->pictureContainer->hasEventListener(stage::EventType::Press));
}

TEST_F(ControlsTest, EachMosaicStrokeIsOneHistoryEntry) {
  start();
  h.tap(QStringLiteral("switch_mc/srcMove_btn"));
  m->mosaicOn = true;
  const QPointF at(m->pictureContainer->x(), m->pictureContainer->y());
  h.press(200, 500);
  h.move(260, 520);
  h.release(260, 520);
  EXPECT_EQ(m->historyPosition, 1);
  EXPECT_EQ(QPointF(m->pictureContainer->x(), m->pictureContainer->y()), at);  // painting, not dragging
  m->showHistoryStep(-1);
  EXPECT_EQ(m->historyPosition, 0);
  m->showHistoryStep(1);
  EXPECT_EQ(m->historyPosition, 1);
}

TEST_F(ControlsTest, ToggleHidesTheModePanelAndClosesTheSidePanel) {
  start();
  h.tap(QStringLiteral("switch_mc/panel_myText"));
  ASSERT_TRUE(m->sidePanel->visible());
  h.tap(QStringLiteral("toggle_btn"));
  EXPECT_FALSE(m->modePanel->visible());
  EXPECT_FALSE(m->sidePanel->visible());
  EXPECT_FALSE(m->crossPad.attached());
  h.tap(QStringLiteral("toggle_btn"));
  EXPECT_TRUE(m->modePanel->visible());
  EXPECT_FALSE(m->sidePanel->visible());
}

TEST_F(ControlsTest, RotateButtonsTurnAboutTheCentre) {
  start();
  stage::Node* obj = object();
  const QPointF c0 = obj->getBounds(m).center();
  h.tap(QStringLiteral("switch_mc/panel_myText"));
  h.tap(QStringLiteral("switch1_mc/add_rotate1_btn"));
  EXPECT_DOUBLE_EQ(obj->rotation(), 1);
  const QPointF c1 = obj->getBounds(m).center();
  EXPECT_NEAR(c1.x(), c0.x(), 1.5);
  EXPECT_NEAR(c1.y(), c0.y(), 1.5);
  h.tap(QStringLiteral("switch1_mc/add1_btn"));
  EXPECT_NEAR(obj->scaleX(), 1.01, 1e-9);
}

TEST_F(ControlsTest, ATapOnTheModePanelEndsTheEraser) {
  start();
  ASSERT_NE(m->eraserTool, nullptr);  // on the default lane
  m->eraserOn = true;
  m->switchDrawingMode(QStringLiteral("write"));
  ASSERT_NE(m->eraserSheet, nullptr);
  EXPECT_NE(h.find("switch_mc"), nullptr);  // the chrome stays while erasing
  h.tap(QStringLiteral("switch_mc/scale1_btn"));
  EXPECT_FALSE(m->eraserOn);
  EXPECT_EQ(m->eraserSheet, nullptr);
  EXPECT_EQ(m->objectMode, QStringLiteral("scale"));  // and the tap did its own work too
  EXPECT_EQ(h.stage.quality(), stage::RenderQuality::Best);
}

TEST_F(ControlsTest, EditingScreenShowsTheModePanel) {
  start();
  h.tap(QStringLiteral("switch_mc/panel_myText"));
  h.tap(QStringLiteral("switch_mc/scale1_btn"));
  h.render().save(QStringLiteral("/tmp/controls.png"));
  EXPECT_NE(h.find("switch_mc/tateyoko_myText"), nullptr);
}

}  // namespace
