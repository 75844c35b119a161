// The crop tool: the frame and its handles over the picture, the readouts with "＋" and
// "－", "OK" cutting both layers as a new generation, undo, and closing.
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/harness/AppHarness.h"
#include "app/tools/Trimming.h"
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
    ASSERT_NE(m().parent_sp, nullptr);
    original = m().base_bitmap->raster()->image().copy();
    stage::Container dot;
    dot.graphics().beginFill(0xFF0000);
    dot.graphics().drawRect(0, 0, 1, 1);
    dot.graphics().endFill();
    m().writaAndSave(dot, stage::Matrix::translation(300, 300));
    ASSERT_EQ(m().bitmap->raster()->pixel(300, 300), 0xFFFF0000u);
    if (!m().tool35) m().toolSelect(35);
    ASSERT_TRUE(m().tool35);
  }
  Main& m() { return *app.main; }
  Trimming& tool() { return *m().tool35; }
  void open() {
    app.tap(QStringLiteral("lane/35"));
    ASSERT_NE(tool().sp, nullptr);
  }
  void tapPanel(const QString& control) { app.tap(QStringLiteral("panel_le/") + control); }
  // The screen point of a point in the frame's own coordinates.
  QPointF onScreen(double x, double y) const { return app.main->tool35->sp->localToGlobal(QPointF(x, y)); }
  // Presses at a frame point, moves the finger by (dx, dy) and lets go there.
  void drag(QPointF framePoint, double dx, double dy) {
    const QPointF p = onScreen(framePoint.x(), framePoint.y());
    app.press(p.x(), p.y());
    app.move(p.x() + dx / 2, p.y() + dy / 2);
    app.move(p.x() + dx, p.y() + dy);
    app.release(p.x() + dx, p.y() + dy);
    app.settle();
  }
  std::uint32_t photo(int x, int y) { return m().base_bitmap->raster()->pixel(x, y); }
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
  EXPECT_EQ(m().closePanel, QStringLiteral("35"));
  stage::Container* frame = tool().sp;
  EXPECT_EQ(frame->name(), QStringLiteral("35"));
  EXPECT_EQ(frame->parent(), m().parent_sp);
  EXPECT_EQ(m().parent_sp->indexOf(frame), m().parent_sp->indexOf(m().bitmap) + 1) << "above the drawing layer";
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
  const auto& photoLayer = *m().base_bitmap->raster();
  ASSERT_EQ(photoLayer.width(), 252);
  ASSERT_EQ(photoLayer.height(), 252);
  EXPECT_EQ(m().bitmap->raster()->width(), 252);
  EXPECT_EQ(m().bitmap->raster()->height(), 252);
  // Exact pixels from (240, 255) on, with the drawing layer merged in.
  for (auto [x, y] : {std::pair{0, 0}, {251, 0}, {0, 251}, {251, 251}, {17, 130}}) {
    EXPECT_EQ(photo(x, y), originalPixel(240 + x, 255 + y)) << x << "," << y;
  }
  EXPECT_EQ(photo(60, 45), 0xFFFF0000u) << "the dot of the drawing layer is in the photo";
  EXPECT_EQ(m().bitmap->raster()->pixel(60, 45), 0u) << "the new drawing layer is empty";

  EXPECT_EQ(m().bd_cnt, 2);
  EXPECT_EQ(m().save_bd_cnt, 1);
  ASSERT_EQ(m().bd_arr.size(), 3u);
  EXPECT_EQ(m().bd_arr.back().generation, 1);
  ASSERT_EQ(m().base_bd_arr.size(), 2u);
  EXPECT_EQ(m().base_bd_arr.back().generation, 1);
  EXPECT_EQ(m().bitmapData()->width(), 720) << "the zoom's size reference stays";

  EXPECT_EQ(m().a_txt->text(), QStringLiteral("W :252\t H：252"));
  EXPECT_DOUBLE_EQ(m().parent_sp->x(), 360 - 126);
  EXPECT_DOUBLE_EQ(m().parent_sp->y(), 475 - 126);
  EXPECT_EQ(m().parent_sp->numChildren(), 2) << "the frame is gone";
  EXPECT_EQ(tool().sp, nullptr);
  EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(m().closePanel, QString());
}

TEST_F(Crop, UndoBringsTheUncroppedPictureBackAndRedoTheCrop) {
  open();
  tapPanel(QStringLiteral("paste_btn"));
  m().displayBitmap(-1);
  ASSERT_EQ(m().base_bitmap->raster()->width(), 720);
  ASSERT_EQ(m().base_bitmap->raster()->height(), 960);
  EXPECT_EQ(photo(300, 300), originalPixel(300, 300)) << "the photo as it was before the merge";
  EXPECT_EQ(m().bitmap->raster()->pixel(300, 300), 0xFFFF0000u) << "the drawing layer as it was";
  m().displayBitmap(1);
  EXPECT_EQ(m().base_bitmap->raster()->width(), 252);
  EXPECT_EQ(photo(60, 45), 0xFFFF0000u);
}

TEST_F(Crop, ACropAfterTwoUndosDropsTheRedoBranch) {
  stage::Container dot;
  dot.graphics().beginFill(0x00FF00);
  dot.graphics().drawRect(0, 0, 4, 4);
  dot.graphics().endFill();
  m().writaAndSave(dot, stage::Matrix::translation(10, 10));
  m().writaAndSave(dot, stage::Matrix::translation(20, 20));
  m().displayBitmap(-1);
  m().displayBitmap(-1);
  open();
  tapPanel(QStringLiteral("paste_btn"));
  ASSERT_EQ(m().bd_arr.size(), 3u);
  EXPECT_EQ(m().bd_cnt, 2);
  m().displayBitmap(1);
  EXPECT_EQ(m().bd_cnt, 2) << "redo does nothing";
  EXPECT_EQ(m().base_bitmap->raster()->width(), 252);
}

TEST_F(Crop, RightHandleStopsFiftyPastTheLeftAndLeftHandleCrossesOver) {
  open();
  // The right handle dragged far left stops 50 px right of the left one.
  drag(QPointF(220, 125), -400, 0);
  EXPECT_DOUBLE_EQ(tool().x2_sp->x(), 50);
  EXPECT_DOUBLE_EQ(tool().y1_sp->x(), 25) << "top and bottom handles move to the new middle";
  EXPECT_DOUBLE_EQ(tool().y2_sp->x(), 25);
  // The left handle can go beyond the right one: the frame shows the normalised rectangle.
  // (Pressed where only its own circle lies: the right one's now overlaps it.)
  drag(QPointF(56, 125), 150, 0);
  EXPECT_DOUBLE_EQ(tool().x1_sp->x(), 150);
  EXPECT_DOUBLE_EQ(tool().y1_sp->x(), 100);
  const QRectF body = tool().sp->graphics().bounds();
  EXPECT_NEAR(body.left(), 50 - 2.5, 1e-9);
  EXPECT_NEAR(body.right(), 150 + 2.5, 1e-9);
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->x(), 240 + 50) << "the rectangle's corner is its left edge, wherever the handles went";
  EXPECT_EQ(r->y(), 255);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().base_bitmap->raster()->width(), r->width());
  EXPECT_EQ(photo(0, 0), originalPixel(290, 255));
}

TEST_F(Crop, EdgeHandlesKeepToTheirLines) {
  open();
  // The top handle goes up, the bottom one past the top; each stays on its column.
  drag(QPointF(125, 30), 40, -100);
  EXPECT_DOUBLE_EQ(tool().y1_sp->y(), -100);
  EXPECT_LE(tool().y1_sp->x(), 128);
  EXPECT_DOUBLE_EQ(tool().x1_sp->y(), 75) << "left and right handles move to the new middle";
  drag(QPointF(tool().y2_sp->x(), 220), 0, -400);
  EXPECT_DOUBLE_EQ(tool().y2_sp->y(), -150);
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->y(), 255 - 150);
}

TEST_F(Crop, TheFrameBodyDragsWithinThePictureAndNotThePicture) {
  app.tap(QStringLiteral("switch_mc/srcMove_btn"));  // presses on the picture would drag it
  open();
  const QPointF before(m().parent_sp->x(), m().parent_sp->y());
  drag(kBody, 50, 30);
  EXPECT_DOUBLE_EQ(tool().sp->x(), 290);
  EXPECT_DOUBLE_EQ(tool().sp->y(), 285);
  EXPECT_EQ(m().a_txt->text(), QStringLiteral("target:35  c.t:35"));
  EXPECT_EQ(QPointF(m().parent_sp->x(), m().parent_sp->y()), before);
  // A handle's press names it.
  drag(QPointF(30, 125), 0, 0);
  EXPECT_EQ(m().a_txt->text(), QStringLiteral("target:x1  c.t:35"));
  // Far off: the origin stops at the picture's width and height.
  drag(kBody, 2000, 3000);
  EXPECT_DOUBLE_EQ(tool().sp->x(), 720);
  EXPECT_DOUBLE_EQ(tool().sp->y(), 960);
  EXPECT_EQ(QPointF(m().parent_sp->x(), m().parent_sp->y()), before);
}

TEST_F(Crop, PlusAndMinusStretchTheFrameAndUpdateTheReadouts) {
  open();
  tapPanel(QStringLiteral("add_btn"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：253"));
  EXPECT_NEAR(tool().sp->width(), 253, 1e-9);
  tapPanel(QStringLiteral("subtract1_btn"));
  tapPanel(QStringLiteral("subtract1_btn"));
  EXPECT_EQ(readout("y_txt"), QStringLiteral("H：250"));
  // A drag redraws the frame with its wider outline; the readouts wait for "＋" or "－".
  drag(kBody, 10, 0);
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：253"));
  tapPanel(QStringLiteral("add1_btn"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：") + QString::number(std::round(tool().sp->width() * 100) / 100));
  EXPECT_EQ(readout("y_txt"), QStringLiteral("H：") + QString::number(std::round(tool().sp->height() * 100) / 100));
}

TEST_F(Crop, FirstDragOfALargeFrameAddsTheWiderOutline) {
  open();
  drag(QPointF(220, 125), 100, 0);  // the right handle out to 350
  EXPECT_DOUBLE_EQ(tool().x2_sp->x(), 350);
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
  const QPointF shownCorner = tool().sp->matrix().map(QPointF(50, 0));
  EXPECT_EQ(r->x(), int(std::round(shownCorner.x())));
  EXPECT_GT(shownCorner.x(), 240 + 50 + 3) << "the stretch moved the left edge";
}

TEST_F(Crop, AFrameWithNoAreaOrBeyondTheLimitsDoesNothing) {
  open();
  // The bottom edge dragged onto the top one.
  drag(QPointF(125, 220), 0, -250);
  ASSERT_DOUBLE_EQ(tool().y2_sp->y(), 0);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().base_bitmap->raster()->width(), 720);
  EXPECT_EQ(m().bitmap->raster()->pixel(300, 300), 0xFFFF0000u) << "nothing merged";
  EXPECT_EQ(m().bd_cnt, 1);
  EXPECT_NE(tool().sp, nullptr) << "the panel stays open";

  // "－" shrinks to no width and no further.
  tool().remove1();
  open();
  for (int i = 0; i < 260; ++i) tool().pasteText(QStringLiteral("subtract_btn"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：0"));
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().bd_cnt, 1);

  // Wider than a bitmap may be.
  tool().remove1();
  open();
  tool().sp->setWidth(9000);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().base_bitmap->raster()->width(), 720);
  EXPECT_EQ(m().bitmap->raster()->pixel(300, 300), 0xFFFF0000u) << "the size is checked before the merge";
  EXPECT_EQ(m().bd_cnt, 1);
}

TEST_F(Crop, AFramePartlyOffThePhotoGivesTransparentParts) {
  open();
  drag(kBody, -300, 0);  // the origin to x -60
  ASSERT_DOUBLE_EQ(tool().sp->x(), -60);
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
    m().parent_sp->setRotation(c.turn);
    m().placePicture(640);
    open();
    const QPointF expected = m().parent_sp->globalToLocal(c.screen);
    EXPECT_NEAR(tool().sp->x(), expected.x(), 1e-9) << c.turn;
    EXPECT_NEAR(tool().sp->y(), expected.y(), 1e-9) << c.turn;
    tool().remove1();
  }
  // The crop works in the picture's own pixels whatever the turn.
  m().parent_sp->setRotation(90);
  m().placePicture(640);
  open();
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().base_bitmap->raster()->width(), 252);
  EXPECT_EQ(photo(5, 5), originalPixel(r->x() + 5, r->y() + 5));
  EXPECT_DOUBLE_EQ(m().parent_sp->rotation(), 90);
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
    EXPECT_EQ(m().closePanel, QString()) << backKey;
    EXPECT_EQ(tool().sp, nullptr) << backKey;
    EXPECT_EQ(m().parent_sp->numChildren(), 2) << backKey;
    EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr) << backKey;
    EXPECT_EQ(m().base_bitmap->raster()->width(), 720) << backKey;
    EXPECT_EQ(m().bitmap->raster()->pixel(300, 300), 0xFFFF0000u) << backKey;
    EXPECT_EQ(m().bd_cnt, 1) << backKey;
    EXPECT_EQ(m().save_bd_cnt, 0) << backKey;
  }
  EXPECT_NE(m().parent_sp, nullptr) << "the back key closed the panel, not the editing screen";
}

TEST_F(Crop, AFrameStickingOutDoesNotMoveOrResizeThePicture) {
  open();
  drag(kBody, -300, 0);  // 60 px off the photo's left edge
  ASSERT_DOUBLE_EQ(tool().sp->x(), -60);
  // Turned by the mode panel: centred by the picture alone.
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  ASSERT_DOUBLE_EQ(m().parent_sp->rotation(), 90);
  EXPECT_DOUBLE_EQ(m().parent_sp->x(), 360 + 480);
  EXPECT_DOUBLE_EQ(m().parent_sp->y(), 640 - 360);
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
  ASSERT_DOUBLE_EQ(m().parent_sp->rotation(), 0);
  // Zoomed and baked: the layers take the picture's zoomed size, not the frame's overhang.
  m().parent_sp->setScaleX(2);
  m().parent_sp->setScaleY(2);
  m().preBitmapData();
  EXPECT_EQ(m().base_bitmap->raster()->width(), 1440);
  EXPECT_EQ(m().base_bitmap->raster()->height(), 1920);
  EXPECT_DOUBLE_EQ(m().parent_sp->x(), 360 - 720);
  // The frame still cuts the picture's own pixels under it.
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  const QImage zoomed = m().base_bitmap->raster()->image().copy();
  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(photo(60, 10), zoomed.pixel(0, r->y() + 10));
  EXPECT_EQ(photo(10, 10) >> 24, 0u);
}

TEST_F(Crop, TakenOffTheLaneItLeavesAnotherToolsMark) {
  m().closePanel = QStringLiteral("4");  // the share tool marks itself without a panel
  const QPointF button = app.centreOf(tool().tool_mc);
  app.longPress(button.x(), button.y());
  EXPECT_FALSE(m().tool35);
  EXPECT_EQ(m().closePanel, QStringLiteral("4"));
}

// The panel's readouts hold a long size without running into the buttons, and no two
// controls overlap.
TEST_F(Crop, PanelControlsFitAndStandApart) {
  open();
  tool().x_txt->setText(QStringLiteral("W：8190.99"));
  tool().y_txt->setText(QStringLiteral("H：8190.99"));
  for (stage::TextField* f : {tool().x_txt, tool().y_txt}) {
    EXPECT_LE(f->textWidth() + 2 * stage::TextField::kGutter, f->width() + 0.5) << f->text().toStdString();
    EXPECT_LE(f->textHeight(), f->height() + 0.5);
  }
  stage::Container* sheet = tool().panel_sp;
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
  ASSERT_DOUBLE_EQ(tool().y2_sp->y(), -50);
  drag(QPointF(125, 30), 0, 345);
  ASSERT_DOUBLE_EQ(tool().y1_sp->y(), 345);
  const QRectF shown = tool().sp->graphics().bounds();  // the rectangle with its 5-px outline
  ASSERT_NEAR(shown.height(), 395 + 5, 1e-9);
  ASSERT_GT(tool().sp->height(), shown.height() + 100) << "the handles stick out of it";

  tapPanel(QStringLiteral("add1_btn"));  // the readouts follow the shown rectangle too
  EXPECT_EQ(readout("y_txt"), QStringLiteral("H：401"));
  EXPECT_EQ(readout("x_txt"), QStringLiteral("W：255"));
  const auto r = tool().cropRect();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width(), 255);
  EXPECT_EQ(r->height(), 401);
  const QPointF corner = tool().sp->matrix().map(QPointF(0, -50));
  EXPECT_EQ(r->topLeft(), QPoint(int(std::round(corner.x())), int(std::round(corner.y()))));

  tapPanel(QStringLiteral("paste_btn"));
  EXPECT_EQ(m().base_bitmap->raster()->width(), 255);
  EXPECT_EQ(m().base_bitmap->raster()->height(), 401);
  EXPECT_EQ(photo(0, 0), originalPixel(r->x(), r->y()));
  EXPECT_EQ(photo(254, 400), originalPixel(r->x() + 254, r->y() + 400));
  EXPECT_EQ(m().a_txt->text(), QStringLiteral("W :255\t H：401"));
}
