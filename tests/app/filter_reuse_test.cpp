// Glowing texts on the editing screen: the frames the window paints, with filter outputs
// reused between frames, match frames drawn with every filter run afresh, through moves,
// filter changes and content changes, at the 1.35 device scale of a 972 x 1728 window.
#include <gtest/gtest.h>

#include <QPainter>

#include "app/harness/AppHarness.h"
#include "app/text/TextTool.h"
#include "stage/filters/BlurFilter.h"
#include "stage/filters/GlowFilter.h"
#include "stage/render/LayerCache.h"
#include "stage/render/Renderer.h"
#include "stage/text/TextField.h"

namespace {

constexpr double kScale = 1.35;

stage::FilterList glow(std::uint32_t color, double blur) {
  stage::FilterList list;
  stage::GlowFilter g;
  g.color = color;
  g.blurX = g.blurY = blur;
  g.strength = 2;
  list.add(g);
  return list;
}

class FilterReuse : public ::testing::Test {
 protected:
  void SetUp() override {
    app.pickPicture(AppHarness::picture(720, 960));
    Editor& m = *app.editor;
    if (!m.textTool) m.putToolOnLane(16);
    m.textTool->onButtonTap();
    for (int i = 0; i < 6; ++i) {
      typed.setText(QStringLiteral("Glow %1").arg(i));
      m.textTool->inputField = &typed;
      m.textTool->makeTextObject();
      m.textTool->inputField = nullptr;
      stage::Node* text = m.selectedObject;
      text->setFilters(glow(0xFFCC00 - i * 0x1100, 8 + i));
      text->setPosition(40 + (i % 2) * 300, 250 + (i / 2) * 150);
      texts.push_back(text);
    }
    m.textTool->closePanel();
    app.settle();
    app.stage.invalidateAll();
    app.stage.render(window, toDevice);
  }

  // The window's frame after a change: only the damaged part is painted again.
  const QImage& paint() {
    app.stage.render(window, toDevice);
    return window;
  }
  // The same screen drawn whole with every filter run again.
  QImage fresh() {
    QImage img(window.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(app.stage.backgroundColor());
    QPainter p(&img);
    stage::RenderOptions o;
    o.quality = app.stage.quality();
    o.deviceScaleX = o.deviceScaleY = kScale;
    o.reuseFilterOutputs = false;
    stage::Renderer::renderTree(app.stage, p, toDevice, o);
    return img;
  }
  void expectSameAsFresh(const char* what) {
    const QImage& shown = paint();
    const QImage want = fresh();
    int differ = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < want.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
      for (int x = 0; x < want.width(); ++x) {
        if (a[x] != b[x]) {
          if (!differ) first = QPoint(x, y);
          ++differ;
        }
      }
    }
    EXPECT_EQ(differ, 0) << what << ": first at " << first.x() << "," << first.y();
  }

  AppHarness app;
  stage::TextField typed{QStringLiteral("typed")};
  std::vector<stage::Node*> texts;
  QTransform toDevice = QTransform::fromScale(kScale, kScale);
  QImage window{972, 1728, QImage::Format_ARGB32_Premultiplied};
};

TEST_F(FilterReuse, FramesMatchFreshFramesThroughMovesAndChanges) {
  expectSameAsFresh("the first frame");
  // Moves by whole device pixels reuse the output, sub-pixel ones draw it again.
  const QPointF moves[] = {{20 / kScale, 0}, {0, -40 / kScale}, {3.3, 1.7}, {-0.25, 0.5}, {100, 37}};
  for (const QPointF& d : moves) {
    texts[1]->setPosition(texts[1]->x() + d.x(), texts[1]->y() + d.y());
    texts[4]->setPosition(texts[4]->x() - d.x(), texts[4]->y() + d.y());
    expectSameAsFresh("after a move");
  }
  texts[2]->setFilters(glow(0x00CCFF, 10));  // the same reach, another colour
  expectSameAsFresh("after a change of the glow's colour");
  texts[2]->setFilters(glow(0x00CCFF, 14));
  expectSameAsFresh("after a change of the glow's width");
  stage::FilterList two = glow(0xFF0000, 6);
  stage::BlurFilter blur;
  blur.blurX = blur.blurY = 3;
  two.add(blur);
  texts[3]->setFilters(two);
  expectSameAsFresh("after a second filter is added");
  // The letters are a descendant of the filtered object: a new text in them draws anew.
  auto* letters = dynamic_cast<stage::TextField*>(texts[0]->at(0));
  ASSERT_NE(letters, nullptr);
  stage::TextFormat recoloured = letters->defaultTextFormat();
  recoloured.color = 0x119933;
  letters->setTextFormat(recoloured);  // the same size: only the pixels tell
  expectSameAsFresh("after the letters' colour changed");
  letters->setText(QStringLiteral("Changed"));
  expectSameAsFresh("after the text grew");
  texts[5]->setScaleX(1.5);
  expectSameAsFresh("after a scale");
  texts[5]->setRotation(20);
  expectSameAsFresh("after a turn");
  texts[5]->setAlpha(0.5);
  expectSameAsFresh("after a change of alpha");
}

TEST_F(FilterReuse, AMoveByWholePixelsReusesTheOutputAndAContentChangeDrawsItAgain) {
  stage::Node* t = texts[2];
  ASSERT_NE(t->layerCache(), nullptr);
  const int drawn = t->layerCache()->renders;
  t->setPosition(t->x() + 20 / kScale, t->y());
  paint();
  EXPECT_EQ(t->layerCache()->renders, drawn) << "a whole-pixel move filters again";
  auto* letters = dynamic_cast<stage::TextField*>(t->at(0));
  ASSERT_NE(letters, nullptr);
  stage::TextFormat recoloured = letters->defaultTextFormat();
  recoloured.color = 0x2255AA;
  letters->setTextFormat(recoloured);  // the same letters in another colour
  paint();
  EXPECT_EQ(t->layerCache()->renders, drawn + 1) << "a content change reuses the old output";
}

}  // namespace

namespace {

// A finger dragging a glowing text in the window: pointer positions come in whole device
// pixels and the window maps them to design units as the shell does (the window position,
// in its logical pixels, times the design width over the window's logical width).
struct WindowLike {
  const char* what;
  int logicalWidth;
  double devicePixelRatio;  // logicalWidth * devicePixelRatio = 972 device pixels
};

QPointF toStage(const WindowLike& w, QPoint device) {
  const QPointF logical = QPointF(device) / w.devicePixelRatio;
  return logical * stage::Stage::kDesignWidth / w.logicalWidth;
}

TEST_F(FilterReuse, ADragByWholeDevicePixelsReusesTheGlowAndMatchesFreshFrames) {
  const WindowLike windows[] = {{"a 972-pixel window", 972, 1.0}, {"a 720-pixel window at 1.35", 720, 1.35}};
  for (const WindowLike& w : windows) {
    SCOPED_TRACE(w.what);
    stage::Node* t = texts[3];
    const QPointF centre = app.centreOf(t) * kScale;
    QPoint at(int(std::lround(centre.x())), int(std::lround(centre.y())));
    app.press(toStage(w, at).x(), toStage(w, at).y());
    paint();
    ASSERT_NE(t->layerCache(), nullptr);
    const int drawn = t->layerCache()->renders;
    const QPoint steps[] = {{1, 0}, {0, 1}, {3, 2}, {-7, 5}, {13, -11}, {1, 1}, {-2, -3}, {40, 9}};
    for (const QPoint& d : steps) {
      at += d;
      app.move(toStage(w, at).x(), toStage(w, at).y());
      expectSameAsFresh("during the drag");
    }
    EXPECT_EQ(t->layerCache()->renders, drawn) << "the dragged text was filtered again";
    app.release(toStage(w, at).x(), toStage(w, at).y());
    paint();
  }
}

}  // namespace
