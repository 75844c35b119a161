// The picture history against a reference of whole copies: random runs of commits (drawn
// and erased), undos, redos, redo-branch cuts, resize bakes and back to the first picture
// must show, at every step, exactly the pixels the reference kept for the shown entry.
#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "app/harness/AppHarness.h"
#include "app/picture/FirstPictureTool.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace {

bool samePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0) return false;
  return true;
}

// A photo with detail in every tile, so that a wrong tile anywhere shows.
QImage noisyPhoto(int w, int h, quint32 seed) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  QRandomGenerator rng(seed);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = qRgb((x * 3 + y) & 0xFF, (y * 5) & 0xFF, int(rng.bounded(256)));
  }
  return img;
}

struct Reference {
  QImage drawing;
  QImage photo;
};

class HistoryRandom : public ::testing::TestWithParam<quint32> {
 protected:
  Editor& m() { return *app.editor; }
  QImage drawing() { return m().drawingLayer->raster()->image(); }
  QImage photo() { return m().photoLayer->raster()->image(); }
  void record() {
    refs.resize(std::size_t(m().historyPosition));
    refs.push_back({drawing().copy(), photo().copy()});
    ASSERT_EQ(refs.size(), m().drawingHistory.size());
  }
  void expectShown(const char* what, int step) {
    ASSERT_EQ(refs.size(), m().drawingHistory.size()) << what << " at step " << step;
    const Reference& r = refs[std::size_t(m().historyPosition)];
    ASSERT_TRUE(samePixels(drawing(), r.drawing)) << what << " at step " << step << ", entry " << m().historyPosition;
    ASSERT_TRUE(samePixels(photo(), r.photo)) << what << " at step " << step << ", entry " << m().historyPosition;
  }

  // A stroke-like shape: a thick polyline of a few segments, sometimes half transparent,
  // sometimes reaching past the layer's edge.
  std::unique_ptr<stage::Shape> stroke(QRandomGenerator& rng, int w, int h) {
    auto s = std::make_unique<stage::Shape>();
    const std::uint32_t colour = rng.bounded(0x1000000u);
    s->graphics().lineStyle(1 + rng.bounded(30), colour, rng.bounded(2) ? 1.0 : 0.5);
    s->graphics().moveTo(rng.bounded(w + 40) - 20, rng.bounded(h + 40) - 20);
    const int segments = 1 + int(rng.bounded(5));
    for (int i = 0; i < segments; ++i) s->graphics().lineTo(rng.bounded(w + 40) - 20, rng.bounded(h + 40) - 20);
    return s;
  }

  AppHarness app;
  std::vector<Reference> refs;
};

TEST_P(HistoryRandom, EveryStepShowsTheExactPixelsOfItsEntry) {
  QRandomGenerator rng(GetParam());
  app.pickPicture(noisyPhoto(720, 960, GetParam()));
  ASSERT_NE(m().pictureContainer, nullptr);
  if (!m().firstPictureTool) m().putToolOnLane(1);
  ASSERT_TRUE(m().firstPictureTool);
  record();

  for (int step = 0; step < 160; ++step) {
    const int w = drawing().width();
    const int h = drawing().height();
    const unsigned op = rng.bounded(100);
    if (op < 45) {
      auto s = stroke(rng, w, h);
      const bool erase = rng.bounded(4) == 0;
      if (erase) m().eraserSheet = s.get();
      m().writeAndSave(*s, {});
      m().eraserSheet = nullptr;
      record();
      expectShown("commit", step);
    } else if (op < 70) {
      m().showHistoryStep(-1);
      expectShown("undo", step);
    } else if (op < 92) {
      m().showHistoryStep(1);
      expectShown("redo", step);
    } else if (op < 98) {
      // A resize bake to a new size (odd sizes included), or to the same size.
      const int nw = rng.bounded(3) == 0 ? w : 200 + int(rng.bounded(601));
      const int nh = rng.bounded(3) == 0 ? h : 200 + int(rng.bounded(801));
      m().pictureContainer->setRotation(0);
      m().pictureContainer->setScaleX(double(nw) / w);
      m().pictureContainer->setScaleY(double(nh) / h);
      const int before = m().historyPosition;
      m().bakeResize(w, h);
      ASSERT_EQ(m().historyPosition, before + 1) << "bake at step " << step;
      record();
      expectShown("bake", step);
    } else {
      m().firstPictureTool->onButtonTap();
      refs.resize(1);
      expectShown("back to the first picture", step);
    }
    // Every entry also restores on its own, without the pixels shown last.
    const std::size_t probe = rng.bounded(quint32(m().drawingHistory.size()));
    ASSERT_TRUE(samePixels(m().drawingHistory[probe].snapshot.restore(), refs[probe].drawing)) << "entry " << probe;
  }
  // And the whole way back, then forward again.
  while (m().historyPosition > 0) {
    m().showHistoryStep(-1);
    expectShown("undo to the start", -1);
  }
  while (m().historyPosition < int(m().drawingHistory.size()) - 1) {
    m().showHistoryStep(1);
    expectShown("redo to the end", -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HistoryRandom, ::testing::Values(1u, 7u, 42u, 2026u));

// A step whose photo entry is the one already shown leaves the photo layer as it is;
// a photo layer changed since (as a merge in place would) is put back from its entry.
TEST(HistoryPhotoLayer, AStepWithinAGenerationKeepsThePhotoLayer) {
  AppHarness app;
  app.pickPicture(noisyPhoto(720, 960, 5));
  Editor& m = *app.editor;
  auto s = std::make_unique<stage::Shape>();
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawRect(10, 10, 50, 50);
  s->graphics().endFill();
  m.writeAndSave(*s, {});
  const stage::Raster* shown = m.photoLayer->raster().get();
  const QImage loaded = m.photoLayer->raster()->image().copy();
  m.showHistoryStep(-1);
  EXPECT_EQ(m.photoLayer->raster().get(), shown);
  m.showHistoryStep(1);
  EXPECT_EQ(m.photoLayer->raster().get(), shown);

  m.photoLayer->raster()->fillRect(QRect(0, 0, 100, 100), 0xFF00FF00);
  m.showHistoryStep(-1);
  EXPECT_TRUE(samePixels(m.photoLayer->raster()->image(), loaded));
}

}  // namespace
