// The main road end to end: pick a picture, open the text tool from the lane, write
// "Hello 世界", drag it, paste it into the picture and finish the picture for saving; it
// shows the text where it stood on the screen, facing the way it was shown.
#include <gtest/gtest.h>

#include <QImage>

#include "app/picture/FinishedPicture.h"
#include "inputsheet_fixtures.h"
#include "stage/display/Container.h"
#include "stage/raster/Raster.h"

namespace {

using namespace textfix;

bool dark(QRgb p) { return qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70 && qAlpha(p) > 200; }

TEST(MainRoad, TextWrittenDraggedPastedAndSavedWhereItWasShown) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(720, 950));
  Editor& m = *app.editor;
  ASSERT_NE(m.pictureContainer, nullptr);
  ASSERT_TRUE(m.textTool) << "the text tool is on the first lane";
  openPanel(app);
  makeText(app, QString::fromUtf8("Hello 世界"));
  ASSERT_EQ(m.movables.size(), 1u);
  stage::Node* text = m.selectedObject;
  ASSERT_EQ(letters(text)->text(), QString::fromUtf8("  Hello 世界"));
  EXPECT_DOUBLE_EQ(text->y(), 475);

  // drag it 120 to the left and 180 down
  const QPointF from = app.centreOf(text);
  const double x0 = text->x(), y0 = text->y();
  app.press(from.x(), from.y());
  for (int i = 1; i <= 6; ++i) {
    app.advance(20);
    app.move(from.x() - 20 * i, from.y() + 30 * i);
  }
  app.release(from.x() - 120, from.y() + 180);
  app.settle();
  EXPECT_DOUBLE_EQ(text->x(), x0 - 120);
  EXPECT_DOUBLE_EQ(text->y(), y0 + 180);

  // where the letters stand on the screen (the frame is red, the picture never this dark)
  const QRect area = text->getBounds(nullptr).toAlignedRect().intersected(QRect(0, 0, 720, 900));
  const QImage shown = app.render().convertToFormat(QImage::Format_ARGB32);
  QList<QPoint> letterPixels;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (dark(shown.pixel(x, y))) letterPixels << QPoint(x, y);
    }
  }
  ASSERT_GT(letterPixels.size(), 200) << "the text shows on the screen";

  app.tap(QStringLiteral("panel_le/tab1_sp/paste_myText"));
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.textTool->panelSheet, nullptr);

  // the picture as saving hands it to the camera roll
  const std::shared_ptr<stage::Raster> finished = FinishedPicture::compose(m);
  ASSERT_NE(finished, nullptr);
  const QImage saved = finished->image().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(saved.size(), QSize(720, 950));
  // picture and screen coincide: the container stands at (0, 0) unturned
  ASSERT_DOUBLE_EQ(m.pictureContainer->x(), 0);
  ASSERT_DOUBLE_EQ(m.pictureContainer->y(), 0);
  int same = 0;
  for (const QPoint& p : letterPixels) same += dark(saved.pixel(p)) ? 1 : 0;
  EXPECT_GT(same, letterPixels.size() * 9 / 10);
  // and nowhere else: the same text is not found mirrored or shifted
  int elsewhere = 0;
  for (const QPoint& p : letterPixels) {
    const QPoint mirrored(719 - p.x(), 949 - p.y());
    elsewhere += dark(saved.pixel(mirrored)) ? 1 : 0;
  }
  EXPECT_LT(elsewhere, letterPixels.size() / 5);
}

}  // namespace
