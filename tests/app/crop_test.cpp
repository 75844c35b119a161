// The crop tool: the frame and its handles over the picture, the readouts with "＋" and
// "－", "OK" cutting both layers as a new generation, undo, and closing.
#include <gtest/gtest.h>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/picture/CropTool.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/kit/PushButton.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextField.h"

namespace {

// A point of the frame's body clear of the handles.
const QPointF kBody(180, 180);

// A 720 x 960 picture (placed at (0, -5)) with one red dot burnt into the drawing layer
// at (300, 300) as history entry 1, and the crop tool on the lane.
class Crop : public ::testing::Test {
 protected:
  void SetUp() override {
    app.pickPicture(AppHarness::picture(720, 960));
    ASSERT_NE(m().pictureContainer, nullptr);
    original = m().photoLayer->raster()->image().copy();
    stage::Container dot;
    dot.graphics().beginFill(0xFF0000);
    dot.graphics().drawRect(0, 0, 1, 1);
    dot.graphics().endFill();
    m().writeAndSave(dot, stage::Matrix::translation(300, 300));
    ASSERT_EQ(m().drawingLayer->raster()->pixel(300, 300), 0xFFFF0000u);
    if (!m().cropTool) m().putToolOnLane(35);
    ASSERT_TRUE(m().cropTool);
  }
  Editor& m() { return *app.editor; }
  CropTool& tool() { return *m().cropTool; }
  void open() {
    app.tap(QStringLiteral("lane/35"));
    ASSERT_NE(tool().cropFrame, nullptr);
  }
  void tapPanel(const QString& control) { app.tap(QStringLiteral("panel_le/") + control); }
  // The screen point of a point in the frame's own coordinates.
  QPointF onScreen(double x, double y) const { return app.editor->cropTool->cropFrame->localToGlobal(QPointF(x, y)); }
  // Presses at a frame point, moves the finger by (dx, dy) and lets go there.
  void drag(QPointF framePoint, double dx, double dy) {
    const QPointF p = onScreen(framePoint.x(), framePoint.y());
    app.press(p.x(), p.y());
    app.move(p.x() + dx / 2, p.y() + dy / 2);
    app.move(p.x() + dx, p.y() + dy);
    app.release(p.x() + dx, p.y() + dy);
    app.settle();
  }
  std::uint32_t photo(int x, int y) { return m().photoLayer->raster()->pixel(x, y); }
  std::uint32_t originalPixel(int x, int y) const { return original.pixel(x, y); }
  QString readout(const char* name) {
    auto* t = dynamic_cast<stage::TextField*>(app.find(QStringLiteral("panel_le/") + QLatin1String(name)));
    return t ? t->text() : QStringLiteral("(none)");
  }

  AppHarness app;
  QImage original;
};

}  // namespace

TEST_F(Crop, OpeningPlacesTheFrameWithItsHandlesAndPanel) {
  open();
  EXPECT_EQ(m().openPanel, QStringLiteral("35"));
  stage::Container* frame = tool().cropFrame;
  EXPECT_EQ(frame->name(), QStringLiteral("35"));
  EXPECT_EQ(frame->parent(), m().pictureContainer);
  EXPECT_EQ(m().pictureContainer->indexOf(frame), m().pictureContainer->indexOf(m().drawingLayer) + 1) << "above the drawing layer";
  // The picture point under the screen point (240, 250).
  EXPECT_DOUBLE_EQ(frame->x(), 240);
  EXPECT_DOUBLE_EQ(frame->y(), 255);
  const struct {
    const char* name;
    double x, y;
  } handles[] = {{"x1", 0, 125}, {"x2", 250, 125}, {"y1", 125, 0}, {"y2", 125, 250}};
  for (const auto& h : handles) {
    stage::Node* n = frame->byName(QLatin1String(h.name));
    ASSERT_NE(n, nullptr) << h.name;
    EXPECT_DOUBLE_EQ(n->x(), h.x) << h.name;
    EXPECT_DOUBLE_EQ(n->y(), h.y) << h.name;
  }
  EXPECT_DOUBLE_EQ(frame->width(), 252);
  EXPECT_DOUBLE_EQ(frame->height(), 252);
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：252"));
  EXPECT_EQ(readout("y_txt"), QStringLiteral("H：252"));
  for (const char* c : {"remove_btn", "paste_btn", "add_btn", "subtract_btn", "add1_btn", "subtract1_btn"}) {
    EXPECT_NE(app.find(QStringLiteral("panel_le/") + QLatin1String(c)), nullptr) << c;
  }
  EXPECT_EQ(dynamic_cast<stage::PushButton*>(app.find(QStringLiteral("panel_le/paste_btn")))->label(),
            QStringLiteral("OK"));
}

TEST_F(Crop, TheFrameLiesPinkOverThePicture) {
  const QColor before = app.render().pixelColor(300, 300);
  open();
  const QImage screen = app.render();
  screen.save(QStringLiteral("/tmp/crop-panel.png"));
  const QColor after = screen.pixelColor(300, 300);
  EXPECT_GT(after.red() - after.green(), before.red() - before.green());
}

TEST_F(Crop, OkRightAfterOpeningCutsBothLayersAsANewGeneration) {
  open();
  tapPanel(QStringLiteral("paste_btn"));
  const auto& photoLayer = *m().photoLayer->raster();
  ASSERT_EQ(photoLayer.width(), 252);
  ASSERT_EQ(photoLayer.height(), 252);
  EXPECT_EQ(m().drawingLayer->raster()->width(), 252);
  EXPECT_EQ(m().drawingLayer->raster()->height(), 252);
  // Exact pixels from (240, 255) on, with the drawing layer merged in.
  for (auto [x, y] : {std::pair{0, 0}, {251, 0}, {0, 251}, {251, 251}, {17, 130}}) {
    EXPECT_EQ(photo(x, y), originalPixel(240 + x, 255 + y)) << x << "," << y;
  }
  EXPECT_EQ(photo(60, 45), 0xFFFF0000u) << "the dot of the drawing layer is in the photo";
  EXPECT_EQ(m().drawingLayer->raster()->pixel(60, 45), 0u) << "the new drawing layer is empty";

  EXPECT_EQ(m().historyPosition, 2);
  EXPECT_EQ(m().photoGeneration, 1);
  ASSERT_EQ(m().drawingHistory.size(), 3u);
  EXPECT_EQ(m().drawingHistory.back().generation, 1);
  ASSERT_EQ(m().photoHistory.size(), 2u);
  EXPECT_EQ(m().photoHistory.back().generation, 1);
  EXPECT_EQ(m().drawingRaster()->width(), 720) << "the zoom's size reference stays";

  EXPECT_EQ(m().statusLine->text(), QStringLiteral("W :252\t H：252"));
  EXPECT_DOUBLE_EQ(m().pictureContainer->x(), 360 - 126);
  EXPECT_DOUBLE_EQ(m().pictureContainer->y(), 475 - 126);
  EXPECT_EQ(m().pictureContainer->numChildren(), 2) << "the frame is gone";
  EXPECT_EQ(tool().cropFrame, nullptr);
  EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(m().openPanel, QString());
}

TEST_F(Crop, UndoBringsTheUncroppedPictureBackAndRedoTheCrop) {
  open();
  tapPanel(QStringLiteral("paste_btn"));
  m().showHistoryStep(-1);
  ASSERT_EQ(m().photoLayer->raster()->width(), 720);
  ASSERT_EQ(m().photoLayer->raster()->height(), 960);
  EXPECT_EQ(photo(300, 300), originalPixel(300, 300)) << "the photo as it was before the merge";
  EXPECT_EQ(m().drawingLayer->raster()->pixel(300, 300), 0xFFFF0000u) << "the drawing layer as it was";
  m().showHistoryStep(1);
  EXPECT_EQ(m().photoLayer->raster()->width(), 252);
  EXPECT_EQ(photo(60, 45), 0xFFFF0000u);
}

TEST_F(Crop, ACropAfterTwoUndosDropsTheRedoBranch) {
  stage::Container dot;
  dot.graphics().beginFill(0x00FF00);
  dot.graphics().drawRect(0, 0, 4, 4);
  dot.graphics().endFill();
  m().writeAndSave(dot, stage::Matrix::translation(10, 10));
  m().writeAndSave(dot, stage::Matrix::translation(20, 20));
  m().showHistoryStep(-1);
  m().showHistoryStep(-1);
  open();
  tapPanel(QStringLiteral("paste_btn"));
  ASSERT_EQ(m().drawingHistory.size(), 3u);
  EXPECT_EQ(m().historyPosition, 2);
  m().showHistoryStep(1);
  EXPECT_EQ(m().historyPosition, 2) << "redo does nothing";
  EXPECT_EQ(m().photoLayer->raster()->width(), 252);
}

TEST_F(Crop, RightHandleStopsFiftyPastTheLeftAndLeftHandleCrossesOver) {
  open();
  // The right handle dragged far left stops 50 px right of the left one.
  drag(QPointF(220, 125), -400, 0);
  EXPECT_DOUBLE_EQ(tool().rightHandle->x(), 50);
  EXPECT_DOUBLE_EQ(tool().topHandle->x(), 25) << "top and bottom handles move to the new middle";
  EXPECT_DOUBLE_EQ(tool().bottomHandle->x(), 25);
  // The left handle can go beyond the right one: the frame shows the normalised rectangle.
  // (Pressed where only its own circle lies: the right one's now overlaps it.)
  drag(QPointF(56, 125), 150, 0);
  EXPECT_DOUBLE_EQ(tool().leftHandle->x(), 150);
  EXPECT_DOUBLE_EQ(tool().topHandle->x(), 100);
  const QRectF body = tool().cropFrame->graphics().bounds();
  EXPECT_NEAR(body.left(), 50 - 2.5, 1e-9);
  EXPECT_NEAR(body.right(), 150 + 2.5, 1e-9);
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->x(), 240 + 50) << "the rectangle's corner is its left edge, wherever the handles went";
  EXPECT_EQ(r->y(), 255);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().photoLayer->raster()->width(), r->width());
  EXPECT_EQ(photo(0, 0), originalPixel(290, 255));
}

TEST_F(Crop, EdgeHandlesKeepToTheirLines) {
  open();
  // The top handle goes up, the bottom one past the top; each stays on its column.
  drag(QPointF(125, 30), 40, -100);
  EXPECT_DOUBLE_EQ(tool().topHandle->y(), -100);
  EXPECT_LE(tool().topHandle->x(), 128);
  EXPECT_DOUBLE_EQ(tool().leftHandle->y(), 75) << "left and right handles move to the new middle";
  drag(QPointF(tool().bottomHandle->x(), 220), 0, -400);
  EXPECT_DOUBLE_EQ(tool().bottomHandle->y(), -150);
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->y(), 255 - 150);
}

TEST_F(Crop, TheFrameBodyDragsWithinThePictureAndNotThePicture) {
  app.tap(QStringLiteral("switch_mc/srcMove_btn"));  // presses on the picture would drag it
  open();
  const QPointF before(m().pictureContainer->x(), m().pictureContainer->y());
  drag(kBody, 50, 30);
  EXPECT_DOUBLE_EQ(tool().cropFrame->x(), 290);
  EXPECT_DOUBLE_EQ(tool().cropFrame->y(), 285);
  EXPECT_EQ(m().statusLine->text(), QStringLiteral("target:35  c.t:35"));
  EXPECT_EQ(QPointF(m().pictureContainer->x(), m().pictureContainer->y()), before);
  // A handle's press names it.
  drag(QPointF(30, 125), 0, 0);
  EXPECT_EQ(m().statusLine->text(), QStringLiteral("target:x1  c.t:35"));
  // Far off: the origin stops at the picture's width and height.
  drag(kBody, 2000, 3000);
  EXPECT_DOUBLE_EQ(tool().cropFrame->x(), 720);
  EXPECT_DOUBLE_EQ(tool().cropFrame->y(), 960);
  EXPECT_EQ(QPointF(m().pictureContainer->x(), m().pictureContainer->y()), before);
}

TEST_F(Crop, PlusAndMinusStretchTheFrameAndUpdateTheReadouts) {
  open();
  tapPanel(QStringLiteral("add_btn"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：253"));
  EXPECT_NEAR(tool().cropFrame->width(), 253, 1e-9);
  tapPanel(QStringLiteral("subtract1_btn"));
  tapPanel(QStringLiteral("subtract1_btn"));
  EXPECT_EQ(readout("y_txt"), QStringLiteral("H：250"));
  // A drag redraws the frame with its wider outline; the readouts wait for "＋" or "－".
  drag(kBody, 10, 0);
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：253"));
  tapPanel(QStringLiteral("add1_btn"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：") + QString::number(std::round(tool().cropFrame->width() * 100) / 100));
  EXPECT_EQ(readout("y_txt"), QStringLiteral("H：") + QString::number(std::round(tool().cropFrame->height() * 100) / 100));
}

TEST_F(Crop, FirstDragOfALargeFrameAddsTheWiderOutline) {
  open();
  drag(QPointF(220, 125), 100, 0);  // the right handle out to 350
  EXPECT_DOUBLE_EQ(tool().rightHandle->x(), 350);
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width(), 355);
  EXPECT_EQ(r->height(), 255);
}

TEST_F(Crop, AStretchedFrameCutsWhereItIsShown) {
  open();
  drag(QPointF(30, 125), 50, 0);  // the left edge to 50
  for (int i = 0; i < 20; ++i) tapPanel(QStringLiteral("add_btn"));
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  const QPointF shownCorner = tool().cropFrame->matrix().map(QPointF(50, 0));
  EXPECT_EQ(r->x(), int(std::round(shownCorner.x())));
  EXPECT_GT(shownCorner.x(), 240 + 50 + 3) << "the stretch moved the left edge";
}

TEST_F(Crop, AFrameWithNoAreaOrBeyondTheLimitsDoesNothing) {
  open();
  // The bottom edge dragged onto the top one.
  drag(QPointF(125, 220), 0, -250);
  ASSERT_DOUBLE_EQ(tool().bottomHandle->y(), 0);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().photoLayer->raster()->width(), 720);
  EXPECT_EQ(m().drawingLayer->raster()->pixel(300, 300), 0xFFFF0000u) << "nothing merged";
  EXPECT_EQ(m().historyPosition, 1);
  EXPECT_NE(tool().cropFrame, nullptr) << "the panel stays open";

  // "－" shrinks to no width and no further.
  tool().closePanel();
  open();
  for (int i = 0; i < 260; ++i) tool().onPanelTap(QStringLiteral("subtract_btn"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：0"));
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().historyPosition, 1);

  // Wider than a bitmap may be.
  tool().closePanel();
  open();
  tool().cropFrame->setWidth(9000);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().photoLayer->raster()->width(), 720);
  EXPECT_EQ(m().drawingLayer->raster()->pixel(300, 300), 0xFFFF0000u) << "the size is checked before the merge";
  EXPECT_EQ(m().historyPosition, 1);
}

TEST_F(Crop, AFramePartlyOffThePhotoGivesTransparentParts) {
  open();
  drag(kBody, -300, 0);  // the origin to x -60
  ASSERT_DOUBLE_EQ(tool().cropFrame->x(), -60);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(photo(0, 10) >> 24, 0u);
  EXPECT_EQ(photo(59, 10) >> 24, 0u);
  EXPECT_EQ(photo(60, 10), originalPixel(0, 265));
}

TEST_F(Crop, OnATurnedPictureTheFrameStartsUnderItsOwnScreenPoint) {
  const struct {
    double turn;
    QPointF screen;
  } cases[] = {{90, {440, 450}}, {-90, {240, 650}}, {180, {500, 500}}};
  for (const auto& c : cases) {
    m().pictureContainer->setRotation(c.turn);
    m().placePicture(640);
    open();
    const QPointF expected = m().pictureContainer->globalToLocal(c.screen);
    EXPECT_NEAR(tool().cropFrame->x(), expected.x(), 1e-9) << c.turn;
    EXPECT_NEAR(tool().cropFrame->y(), expected.y(), 1e-9) << c.turn;
    tool().closePanel();
  }
  // The crop works in the picture's own pixels whatever the turn.
  m().pictureContainer->setRotation(90);
  m().placePicture(640);
  open();
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().photoLayer->raster()->width(), 252);
  EXPECT_EQ(photo(5, 5), originalPixel(r->x() + 5, r->y() + 5));
  EXPECT_DOUBLE_EQ(m().pictureContainer->rotation(), 90);
}

TEST_F(Crop, ClosingWithoutOkLeavesThePictureAndItsHistory) {
  for (bool backKey : {false, true}) {
    open();
    drag(kBody, 30, 30);
    if (backKey) {
      app.backKey();
    } else {
      app.tap(QStringLiteral("panel_le/remove_btn"));
    }
    EXPECT_EQ(m().openPanel, QString()) << backKey;
    EXPECT_EQ(tool().cropFrame, nullptr) << backKey;
    EXPECT_EQ(m().pictureContainer->numChildren(), 2) << backKey;
    EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr) << backKey;
    EXPECT_EQ(m().photoLayer->raster()->width(), 720) << backKey;
    EXPECT_EQ(m().drawingLayer->raster()->pixel(300, 300), 0xFFFF0000u) << backKey;
    EXPECT_EQ(m().historyPosition, 1) << backKey;
    EXPECT_EQ(m().photoGeneration, 0) << backKey;
  }
  EXPECT_NE(m().pictureContainer, nullptr) << "the back key closed the panel, not the editing screen";
}

TEST_F(Crop, AFrameStickingOutDoesNotMoveOrResizeThePicture) {
  open();
  drag(kBody, -300, 0);  // 60 px off the photo's left edge
  ASSERT_DOUBLE_EQ(tool().cropFrame->x(), -60);
  // Turned by the mode panel: centred by the picture alone.
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  ASSERT_DOUBLE_EQ(m().pictureContainer->rotation(), 90);
  EXPECT_DOUBLE_EQ(m().pictureContainer->x(), 360 + 480);
  EXPECT_DOUBLE_EQ(m().pictureContainer->y(), 640 - 360);
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  ASSERT_DOUBLE_EQ(m().pictureContainer->rotation(), 0);
  // Zoomed and baked: the layers take the picture's zoomed size, not the frame's overhang.
  m().pictureContainer->setScaleX(2);
  m().pictureContainer->setScaleY(2);
  m().bakeZoom();
  EXPECT_EQ(m().photoLayer->raster()->width(), 1440);
  EXPECT_EQ(m().photoLayer->raster()->height(), 1920);
  EXPECT_DOUBLE_EQ(m().pictureContainer->x(), 360 - 720);
  // The frame still cuts the picture's own pixels under it.
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  const QImage zoomed = m().photoLayer->raster()->image().copy();
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(photo(60, 10), zoomed.pixel(0, r->y() + 10));
  EXPECT_EQ(photo(10, 10) >> 24, 0u);
}

TEST_F(Crop, TakenOffTheLaneItLeavesAnotherToolsMark) {
  m().openPanel = QStringLiteral("4");  // the share tool marks itself without a panel
  const QPointF button = app.centreOf(tool().laneButton);
  app.longPress(button.x(), button.y());
  EXPECT_FALSE(m().cropTool);
  EXPECT_EQ(m().openPanel, QStringLiteral("4"));
}

// The panel's readouts hold a long size without running into the buttons, and no two
// controls overlap.
TEST_F(Crop, PanelControlsFitAndStandApart) {
  open();
  tool().widthReadout->setText(QStringLiteral("W：8190.99"));
  tool().heightReadout->setText(QStringLiteral("H：8190.99"));
  for (stage::TextField* f : {tool().widthReadout, tool().heightReadout}) {
    EXPECT_LE(f->textWidth() + 2 * stage::TextField::kGutter, f->width() + 0.5) << f->text().toStdString();
    EXPECT_LE(f->textHeight(), f->height() + 0.5);
  }
  stage::Container* sheet = tool().panelSheet;
  for (int i = 0; i < sheet->numChildren(); ++i) {
    for (int j = i + 1; j < sheet->numChildren(); ++j) {
      const QRectF a = sheet->at(i)->getBounds(sheet), b = sheet->at(j)->getBounds(sheet);
      EXPECT_FALSE(a.intersects(b)) << sheet->at(i)->name().toStdString() << " / " << sheet->at(j)->name().toStdString();
    }
    EXPECT_TRUE(QRectF(-3, -3, 726, 386).contains(sheet->at(i)->getBounds(sheet))) << sheet->at(i)->name().toStdString();
  }
}

TEST_F(Crop, CrossedHandlesCutExactlyTheRectangleTheFrameShows) {
  open();
  // The bottom handle above the top edge, then the top handle down past it: both circles
  // now point out of the rectangle, and they are no part of what is cut.
  drag(QPointF(125, 220), 0, -300);
  ASSERT_DOUBLE_EQ(tool().bottomHandle->y(), -50);
  drag(QPointF(125, 30), 0, 345);
  ASSERT_DOUBLE_EQ(tool().topHandle->y(), 345);
  const QRectF shown = tool().cropFrame->graphics().bounds();  // the rectangle with its 5-px outline
  ASSERT_NEAR(shown.height(), 395 + 5, 1e-9);
  ASSERT_GT(tool().cropFrame->height(), shown.height() + 100) << "the handles stick out of it";

  tapPanel(QStringLiteral("add1_btn"));  // the readouts follow the shown rectangle too
  EXPECT_EQ(readout("y_txt"), QStringLiteral("H：401"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：255"));
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width(), 255);
  EXPECT_EQ(r->height(), 401);
  const QPointF corner = tool().cropFrame->matrix().map(QPointF(0, -50));
  EXPECT_EQ(r->topLeft(), QPoint(int(std::round(corner.x())), int(std::round(corner.y()))));

  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().photoLayer->raster()->width(), 255);
  EXPECT_EQ(m().photoLayer->raster()->height(), 401);
  EXPECT_EQ(photo(0, 0), originalPixel(r->x(), r->y()));
  EXPECT_EQ(photo(254, 400), originalPixel(r->x() + 254, r->y() + 400));
  EXPECT_EQ(m().statusLine->text(), QStringLiteral("W :255\t H：401"));
}
