// The zoom bake keeps the photo's own detail: while the photo layer is still the decoded
// picture it is decoded again at the baked size; after a crop or a resize the bake works
// from the photo layer as it stands.
#include <gtest/gtest.h>

#include <QTransform>
#include <cmath>

#include "app/harness/AppHarness.h"
#include "app/picture/CropTool.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

// Upright black and white stripes, each `width` pixels wide: what a bake that works from
// the 720-wide photo layer turns into moiré bands.
QImage stripes(int w, int h, int width) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = (x / width) % 2 ? 0xffffffff : 0xff000000;
  }
  return img;
}

// Grey level statistics of 16 x 16 blocks: their means show bands, their spread whether
// the stripes are there at all.
struct Blocks {
  double worstMeanGap = 0;  // against the reference
  double leastSpread = 1e9;
};

Blocks compareBlocks(const QImage& got, const QImage& want) {
  Blocks b;
  constexpr int S = 16;
  for (int by = 0; by + S <= got.height(); by += S) {
    for (int bx = 0; bx + S <= got.width(); bx += S) {
      double sg = 0, sw = 0, sg2 = 0;
      for (int y = by; y < by + S; ++y)
        for (int x = bx; x < bx + S; ++x) {
          const int g = qGreen(got.pixel(x, y)), w = qGreen(want.pixel(x, y));
          sg += g;
          sg2 += double(g) * g;
          sw += w;
        }
      const double n = S * S;
      b.worstMeanGap = std::max(b.worstMeanGap, std::abs(sg - sw) / n);
      b.leastSpread = std::min(b.leastSpread, std::sqrt(std::max(0.0, sg2 / n - (sg / n) * (sg / n))));
    }
  }
  return b;
}

struct Screen {
  Editor& m() { return *app.editor; }
  // Picks the picture as a PNG file, decoded by the real decoder as in the app.
  void pick(const QImage& picture) {
    app.platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedPicture(picture);
    app.tap(QStringLiteral("start_sp/cameraRoll_btn"));
    app.settle();
    ASSERT_NE(m().pictureContainer, nullptr);
  }
  // The picture-scale panel: the slider's report, then "OK".
  void zoom(double times) {
    app.tap(QStringLiteral("switch_mc/srcScale_btn"));
    ASSERT_TRUE(m().pictureScalePanel);
    m().onPictureScaleSlider(QStringLiteral("scale"), times);
    const QPointF ok = m().zoomOkButton->getBounds(nullptr).center();
    app.tap(ok.x(), ok.y());
  }
  QImage saved() {
    const int before = int(app.platform.cameraRoll->added.size());
    app.tap(QStringLiteral("lane/2"));
    app.settle();
    if (int(app.platform.cameraRoll->added.size()) != before + 1) return {};
    return app.platform.cameraRoll->added.last();
  }
  QImage photo() const { return app.editor->photoLayer->raster()->image(); }
  AppHarness app;
};

class ZoomBake : public ::testing::Test, public Screen {};

}  // namespace

TEST(ZoomBakeStripes, SurviveZoomFiveAndSaveAtQuarterTurnsZeroAndNinety) {
  const QImage original = stripes(4000, 3000, 4);
  for (int turn : {0, 90}) {
    SCOPED_TRACE(turn);
    Screen s;
    s.pick(original);
    EXPECT_EQ(s.photo().size(), QSize(720, 540));
    if (turn == 90) {
      s.app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
      ASSERT_EQ(s.m().pictureRotation, 90);
    }
    s.zoom(5);
    ASSERT_EQ(s.photo().size(), QSize(3600, 2700));
    const QImage out = s.saved();
    ASSERT_FALSE(out.isNull());
    EXPECT_EQ(out.size(), turn ? QSize(2700, 3600) : QSize(3600, 2700));
    const QImage turned = turn ? original.transformed(QTransform().rotate(90)) : original;
    const QImage want = turned.scaled(out.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Blocks b = compareBlocks(out, want);
    EXPECT_LT(b.worstMeanGap, 12) << "bands that the picture does not have";
    EXPECT_GT(b.leastSpread, 60) << "stripes lost";
  }
}

TEST_F(ZoomBake, AfterACropTheBakeKeepsTheCropUntilBackToTheFirstPicture) {
  pick(AppHarness::picture(2000, 1500));
  if (!m().cropTool) m().putToolOnLane(35);
  if (!m().undoTool) m().putToolOnLane(6);
  app.tap(QStringLiteral("lane/35"));
  app.tap(QStringLiteral("panel_le/paste_btn"));
  ASSERT_EQ(photo().size(), QSize(252, 252));
  const QImage cropped = photo().copy();

  const int decodes = app.platform.decoder->calls;
  zoom(2);
  ASSERT_EQ(photo().size(), QSize(504, 504));
  EXPECT_EQ(app.platform.decoder->calls, decodes) << "the cropped photo is no decoded picture";
  const QImage back = photo().scaled(252, 252, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_LT(compareBlocks(back, cropped).worstMeanGap, 3) << "the bake shows the cropped picture";

  // Undo across the crop shows the decoded picture again, and so does back to the first
  // picture: the next bake decodes the picture again at its size.
  app.tap(QStringLiteral("lane/6"));
  app.tap(QStringLiteral("lane/6"));
  ASSERT_EQ(photo().size(), QSize(720, 540));
  zoom(2);
  EXPECT_EQ(app.platform.decoder->calls, decodes + 1);
  EXPECT_EQ(app.platform.decoder->requests.last().size, QSize(1440, 1080));

  app.tap(QStringLiteral("lane/35"));
  app.tap(QStringLiteral("panel_le/paste_btn"));
  app.tap(QStringLiteral("lane/1"));
  ASSERT_EQ(photo().size(), QSize(720, 540));
  zoom(3);
  EXPECT_EQ(app.platform.decoder->calls, decodes + 2);
  EXPECT_EQ(photo().size(), QSize(2160, 1620));
  const QImage want =
      AppHarness::picture(2000, 1500).scaled(2160, 1620, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_LT(compareBlocks(photo(), want).worstMeanGap, 3);
}
