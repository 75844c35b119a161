// The blur brush: its panel over the stroke surface, its sliders and sample, undo and redo
// through the strokes and the picture history, and the apply into the drawing layer.
#include <gtest/gtest.h>

#include "app/drawing/StrokeSurface.h"
#include "stage/kit/PushButton.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"
#include "app/brushes_fixture.h"
#include "stage/kit/RadioButton.h"
#include "stage/kit/RadioGroup.h"

namespace {

class BlurTest : public ::testing::Test {
 protected:
  void open() {
    app.app.tap(QStringLiteral("lane/51"));
    ASSERT_NE(m.blurBrushTool->panelSheet, nullptr);
  }
  void control(const QString& name) { app.app.tap(QStringLiteral("panel_le/") + name); }
  void stroke(QPointF from, QPointF to) {
    app.app.press(from.x(), from.y());
    app.app.move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    app.app.release(to.x(), to.y());
  }
  bool drawingEmpty() {
    const QImage& img = app.drawing().image();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) != 0) return false;
    return true;
  }
  BrushApp app;
  Editor& m = app.m;
};

TEST_F(BlurTest, OpensOverAFreshStrokeSurfaceAndClosesOnTheSquareOrTheBackKey) {
  m.penWidth = 7;
  open();
  BlurBrushTool& t = app.blurBrush();
  EXPECT_EQ(m.openPanel, "51");
  EXPECT_EQ(m.drawingMode, "write2");
  EXPECT_EQ(t.penWidth, 20);
  EXPECT_EQ(m.penWidth, 20);
  stage::Container* sheet = t.panelSheet;
  EXPECT_EQ(sheet->name(), "panel_le");
  EXPECT_DOUBLE_EQ(sheet->y(), 950);
  ASSERT_NE(m.penSheet, nullptr);
  EXPECT_EQ(m.at(m.numChildren() - 1), sheet);  // over the surface
  EXPECT_LT(m.indexOf(m.penSheet), m.indexOf(sheet));
  for (const char* name : {"remove_btn", "undo_btn", "redo_btn", "paste_btn", "blurX", "blurY", "touch_btn",
                           "size_btn"})
    EXPECT_NE(sheet->byName(QLatin1String(name)), nullptr) << name;
  ASSERT_EQ(t.group()->buttons().size(), 4u);
  EXPECT_EQ(t.group()->buttons()[0]->label(), QString::fromUtf8("ぼかし\u3000横"));
  EXPECT_EQ(t.group()->buttons()[1]->label(), QString::fromUtf8("ぼかし\u3000縦"));
  EXPECT_EQ(t.group()->buttons()[2]->label(), QString::fromUtf8("タッチ"));
  EXPECT_EQ(t.group()->buttons()[3]->label(), QString::fromUtf8("サイズ"));
  ASSERT_NE(t.sample(), nullptr);
  EXPECT_TRUE(t.sample()->filters().empty());                      // unblurred until a slider is let go
  EXPECT_NEAR(t.sample()->graphics().bounds().width(), 43, 0.01);  // radius 20 and its outline

  // Strokes drawn and not applied are dropped with the panel.
  stroke({200, 300}, {400, 350});
  EXPECT_EQ(m.strokePosition, 1);
  control(QStringLiteral("size_btn"));
  ASSERT_NE(t.slider(), nullptr);
  m.penWidth = 33;
  control(QStringLiteral("remove_btn"));
  EXPECT_EQ(t.panelSheet, nullptr);
  EXPECT_EQ(t.slider(), nullptr);
  EXPECT_EQ(m.penSheet, nullptr);
  EXPECT_EQ(m.openPanel, "");
  EXPECT_EQ(m.drawingMode, "else");
  EXPECT_EQ(m.penWidth, 20);
  EXPECT_EQ(m.historyPosition, 0);
  EXPECT_TRUE(drawingEmpty());
  EXPECT_EQ(m.byName(QStringLiteral("panel_le")), nullptr);

  open();
  app.app.backKey();
  EXPECT_EQ(t.panelSheet, nullptr);
  EXPECT_EQ(m.penSheet, nullptr);
  EXPECT_EQ(m.openPanel, "");
  EXPECT_NE(m.pictureContainer, nullptr);
}

TEST_F(BlurTest, EachSliderStartsAtItsValueAndSetsAmountsWidthOrOffset) {
  open();
  BlurBrushTool& t = app.blurBrush();
  struct Case {
    const char* control;
    double knob, to;
    double blurX, blurY, width, offset;
  };
  const double right = (650 - 199) / 45.0 * 3, left = (200 - 199) / 45.0 * 3;
  const Case cases[] = {
      {"blurX", 650, 650, right, 30, 20, 0},              // unmoved at the right end: about 30.07
      {"blurX", right * 15 + 200, 200, left, 30, 20, 0},  // the left end: about 0.07
      {"blurY", 650, 425, left, (425 - 199) / 45.0 * 3, 20, 0},
      {"size_btn", 300, 300, left, (425 - 199) / 45.0 * 3, 20, 0},
      {"size_btn", 300, 500, left, (425 - 199) / 45.0 * 3, 60, 0},
      {"touch_btn", 267.5, 267.5, left, (425 - 199) / 45.0 * 3, 60, 30},  // unmoved: 30
      {"touch_btn", 267.5, 650, left, (425 - 199) / 45.0 * 3, 60, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    control(QLatin1String(c.control));
    ASSERT_NE(t.slider(), nullptr);
    EXPECT_NEAR(t.slider()->knobClip->x(), c.knob, 1e-9);
    if (QLatin1String(c.control) == QLatin1String("size_btn")) {
      EXPECT_EQ(t.slider()->knobClip->name(), "point");
    }
    app.slide(*t.slider(), c.to);
    EXPECT_NEAR(t.blurX, c.blurX, 1e-9);
    EXPECT_NEAR(t.blurY, c.blurY, 1e-9);
    EXPECT_EQ(t.penWidth, c.width);
    EXPECT_EQ(m.penWidth, c.width);
    EXPECT_EQ(m.penOffset, c.offset);
    if (c.offset > 0) {
      EXPECT_EQ(app.status(), QString::fromUtf8("距離:") + QString::number(c.offset));
    }
    // The sample follows: width, dot and a blur of the current amounts.
    ASSERT_EQ(t.sample()->filters().size(), 1u);
    auto* f = dynamic_cast<const stage::BlurFilter*>(t.sample()->filters().at(0));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->blurX, c.blurX, 1e-9);
    EXPECT_NEAR(f->blurY, c.blurY, 1e-9);
    const QRectF b = t.sample()->graphics().bounds();
    EXPECT_NEAR(b.width(), 2 * c.width + 3, 0.01);
    EXPECT_NEAR(b.bottom(), std::max(c.width + 1.5, c.offset + 10), 0.01);
  }
  // The amounts outlive the panel; the strokes' width is 20 again at the next opening.
  t.closePanel();
  open();
  EXPECT_NEAR(t.blurX, left, 1e-9);
  EXPECT_EQ(m.penWidth, 20);
  control(QStringLiteral("blurX"));
  EXPECT_NEAR(t.slider()->knobClip->x(), left * 15 + 200, 1e-9);
}

TEST_F(BlurTest, UndoStepsBackThroughStrokesThenThePictureAndRedoReturnsThemInTurn) {
  // An earlier entry in the picture history: a drawn square.
  stage::Shape square;
  square.graphics().beginFill(0x00FF00);
  square.graphics().drawRect(10, 10, 20, 20);
  square.graphics().endFill();
  m.writeAndSave(square, stage::Matrix());
  ASSERT_EQ(m.historyPosition, 1);
  open();
  BlurBrushTool& t = app.blurBrush();
  stroke({200, 300}, {400, 350});
  stroke({200, 500}, {400, 550});
  ASSERT_EQ(m.strokePosition, 2);
  control(QStringLiteral("undo_btn"));
  EXPECT_EQ(m.strokePosition, 1);
  control(QStringLiteral("undo_btn"));
  EXPECT_EQ(m.strokePosition, 0);
  EXPECT_EQ(m.historyPosition, 1);
  EXPECT_EQ(t.pictureStepsBack, 0);
  control(QStringLiteral("undo_btn"));  // now the picture
  EXPECT_EQ(m.historyPosition, 0);
  EXPECT_EQ(t.pictureStepsBack, -1);
  EXPECT_EQ(app.drawing().pixel(15, 15), 0u);
  control(QStringLiteral("undo_btn"));  // nothing further back
  EXPECT_EQ(t.pictureStepsBack, -1);

  control(QStringLiteral("redo_btn"));  // the picture first
  EXPECT_EQ(m.historyPosition, 1);
  EXPECT_EQ(t.pictureStepsBack, 0);
  EXPECT_EQ(app.drawing().pixel(15, 15), 0xFF00FF00u);
  EXPECT_EQ(m.strokePosition, 0);
  control(QStringLiteral("redo_btn"));  // then the strokes
  EXPECT_EQ(m.strokePosition, 1);
  control(QStringLiteral("redo_btn"));
  control(QStringLiteral("redo_btn"));
  EXPECT_EQ(m.strokePosition, 2);
  EXPECT_EQ(m.historyPosition, 1);
}

TEST_F(BlurTest, TheApplyBlursThePhotoUnderTheStrokesIntoTheDrawingLayer) {
  // A photo red at the left, blue from x 360.
  QImage two(720, 960, QImage::Format_ARGB32_Premultiplied);
  two.fill(qRgb(255, 0, 0));
  for (int y = 0; y < 960; ++y)
    for (int x = 360; x < 720; ++x) two.setPixel(x, y, qRgb(0, 0, 255));
  BrushApp red(two);
  red.app.tap(QStringLiteral("lane/51"));
  BlurBrushTool& t = red.blurBrush();
  ASSERT_NE(t.panelSheet, nullptr);
  Editor& rm = red.m;
  // Along the photo's left edge and across the colour border.
  red.app.press(3, 200);
  red.app.move(3, 500);
  red.app.release(3, 700);
  red.app.press(300, 400);
  red.app.move(360, 400);
  red.app.release(420, 400);
  ASSERT_EQ(rm.strokePosition, 2);
  red.app.tap(QStringLiteral("panel_le/blurY"));
  red.app.tap(QStringLiteral("panel_le/paste_btn"));
  // The slider on show stays over the panel.
  ASSERT_NE(t.slider(), nullptr);
  EXPECT_EQ(rm.at(rm.numChildren() - 1), t.slider()->knobClip);
  EXPECT_GT(rm.indexOf(t.slider()->trackClip), rm.indexOf(t.panelSheet));
  EXPECT_EQ(rm.historyPosition, 1);
  ASSERT_NE(rm.penSheet, nullptr);  // drawing goes on, on a fresh surface
  EXPECT_EQ(rm.strokePosition, 0);
  EXPECT_EQ(rm.openPanel, "51");
  EXPECT_LT(rm.indexOf(rm.penSheet), rm.indexOf(t.panelSheet));
  auto at = [&](double sx, double sy) {
    const QPointF p = rm.drawingLayer->globalToLocal(QPointF(sx, sy));
    return red.drawing().pixel(int(p.x()), int(p.y()));
  };
  // At the edge: red only, never whitened.
  const std::uint32_t edge = at(4, 500);
  ASSERT_GT(edge >> 24, 0u);
  EXPECT_GT((edge >> 16) & 0xFF, 200u);
  EXPECT_LT((edge >> 8) & 0xFF, 30u);
  EXPECT_LT(edge & 0xFF, 30u);
  // Across the border: red and blue mixed, no green, no white.
  const std::uint32_t mid = at(360, 400);
  ASSERT_GT(mid >> 24, 0u);
  EXPECT_GT((mid >> 16) & 0xFF, 60u);
  EXPECT_GT(mid & 0xFF, 60u);
  EXPECT_LT((mid >> 8) & 0xFF, 30u);
  EXPECT_EQ(at(200, 800) >> 24, 0u);  // away from the strokes
  // Undo now steps back through the picture history.
  red.app.tap(QStringLiteral("panel_le/undo_btn"));
  EXPECT_EQ(rm.historyPosition, 0);
  EXPECT_EQ(t.pictureStepsBack, -1);
  EXPECT_EQ(at(360, 400) >> 24, 0u);
}

TEST_F(BlurTest, AfterAnApplyEveryRedoPressBringsAStrokeBack) {
  for (int i = 0; i < 2; ++i) {
    stage::Shape square;
    square.graphics().beginFill(0x00FF00);
    square.graphics().drawRect(10 + 30 * i, 10, 20, 20);
    square.graphics().endFill();
    m.writeAndSave(square, stage::Matrix());
  }
  open();
  BlurBrushTool& t = app.blurBrush();
  control(QStringLiteral("undo_btn"));
  control(QStringLiteral("undo_btn"));
  ASSERT_EQ(m.historyPosition, 0);
  ASSERT_EQ(t.pictureStepsBack, -2);
  stroke({200, 300}, {400, 350});
  control(QStringLiteral("paste_btn"));  // commits, cutting the two steps taken back
  ASSERT_EQ(m.historyPosition, 1);
  ASSERT_EQ(int(m.drawingHistory.size()), 2);
  EXPECT_EQ(t.pictureStepsBack, 0);

  stroke({200, 500}, {400, 550});
  control(QStringLiteral("undo_btn"));
  ASSERT_EQ(m.strokePosition, 0);
  control(QStringLiteral("redo_btn"));
  EXPECT_EQ(m.strokePosition, 1) << "the first redo press brings the stroke back";
  EXPECT_EQ(m.historyPosition, 1);

  // Steps taken back and then cut by a commit made elsewhere are gone as well.
  control(QStringLiteral("undo_btn"));
  control(QStringLiteral("undo_btn"));  // the apply itself, taken back
  ASSERT_EQ(t.pictureStepsBack, -1);
  control(QStringLiteral("remove_btn"));
  stage::Shape dot;
  dot.graphics().beginFill(0xFF0000);
  dot.graphics().drawRect(0, 0, 4, 4);
  dot.graphics().endFill();
  m.writeAndSave(dot, stage::Matrix());
  open();
  stroke({200, 300}, {400, 350});
  control(QStringLiteral("undo_btn"));
  control(QStringLiteral("redo_btn"));
  EXPECT_EQ(m.strokePosition, 1);
}

// The apply on a turned picture blurs the photo pixels under the stroke as the screen shows
// them, and lands under the stroke in the drawing layer.
TEST(BlurApply, OnATurnedPictureItBlursWhatLiesUnderTheStroke) {
  // Four quadrants of 360 x 240: red, blue above; green, yellow below.
  QImage quads(720, 480, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 720; ++x)
      quads.setPixel(x, y, y < 240 ? (x < 360 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                                   : (x < 360 ? qRgb(0, 255, 0) : qRgb(255, 255, 0)));
  for (int turns : {0, 1, 2, 3}) {
    BrushApp b(quads);
    for (int i = 0; i < turns; ++i) b.app.tap(QStringLiteral("switch_mc/srcRotateR_btn"));
    ASSERT_EQ(b.m.pictureRotation, turns == 3 ? -90 : 90 * turns);
    b.app.tap(QStringLiteral("lane/51"));
    ASSERT_NE(b.blurBrush().panelSheet, nullptr);
    // A stroke across the red and blue border, along picture row 120.
    const QPointF from = b.onScreen(240, 120), to = b.onScreen(480, 120);
    b.app.press(from.x(), from.y());
    for (int i = 1; i <= 8; ++i) b.app.move(from.x() + (to.x() - from.x()) * i / 8, from.y() + (to.y() - from.y()) * i / 8);
    b.app.release(to.x(), to.y());
    b.app.tap(QStringLiteral("panel_le/paste_btn"));
    ASSERT_EQ(b.m.historyPosition, 1) << turns;
    // The drawing layer's pixel under picture point (x, y) as shown on screen.
    auto at = [&](double x, double y) {
      const QPointF p = b.m.drawingLayer->globalToLocal(b.onScreen(x, y));
      return b.drawing().pixel(int(std::floor(p.x())), int(std::floor(p.y())));
    };
    const std::uint32_t red = at(300, 120), blue = at(420, 120), mid = at(360, 120);
    for (std::uint32_t c : {red, blue, mid}) {
      ASSERT_GT(c >> 24, 60u) << turns;  // the thin patch's own edges are blurred in too
      EXPECT_LT((c >> 8) & 0xFF, 20u) << "no green or yellow from below the row: " << turns;
    }
    EXPECT_GT((red >> 16) & 0xFF, 200u) << turns;
    EXPECT_LT(red & 0xFF, 40u) << turns;
    EXPECT_GT(blue & 0xFF, 200u) << turns;
    EXPECT_LT((blue >> 16) & 0xFF, 40u) << turns;
    EXPECT_GT((mid >> 16) & 0xFF, 60u) << turns;
    EXPECT_GT(mid & 0xFF, 60u) << turns;
    EXPECT_EQ(at(360, 220) >> 24, 0u) << "away from the stroke: " << turns;
    EXPECT_EQ(at(360, 30) >> 24, 0u) << turns;
    EXPECT_EQ(at(150, 120) >> 24, 0u) << "before the stroke's start: " << turns;
  }
}

}  // namespace

namespace {

// The caption's laid-out size in its own format.
QSizeF captionSize(const QString& caption, const stage::TextFormat& format) {
  stage::TextLayout l;
  l.layout({{caption, format}}, {}, stage::FontLibrary::shared());
  return {l.textWidth(), l.textHeight()};
}

// Every caption on the two brushes' panels fits its control: a radio button's beside its
// circle, the apply button's on its plate.
TEST(BrushPanels, CaptionsFitTheirControls) {
  BrushApp app;
  int checked = 0;
  auto check = [&](stage::Container* sheet) {
    ASSERT_NE(sheet, nullptr);
    for (int i = 0; i < sheet->numChildren(); ++i) {
      stage::Node* n = sheet->at(i);
      if (auto* radio = dynamic_cast<stage::RadioButton*>(n)) {
        const QRectF box = radio->getBounds(radio);
        const QSizeF size = captionSize(radio->label(), radio->captionFormat());
        EXPECT_LE(std::min(box.height(), 44.0) + 12 + size.width(), box.width()) << radio->name().toStdString();
        EXPECT_LE(size.height(), box.height()) << radio->name().toStdString();
        ++checked;
      } else if (auto* push = dynamic_cast<stage::PushButton*>(n)) {
        const QSizeF size = captionSize(push->label(), push->captionFormat());
        EXPECT_LE(size.width() + 20, push->buttonWidth()) << push->name().toStdString();
        EXPECT_LE(size.height(), push->buttonHeight()) << push->name().toStdString();
        ++checked;
      }
    }
  };
  app.app.tap(QStringLiteral("lane/32"));
  check(app.mosaicBrush().panel());
  app.mosaicBrush().closePanel();
  app.app.tap(QStringLiteral("lane/51"));
  check(app.blurBrush().panel());
  EXPECT_EQ(checked, 3 + 5);
}

}  // namespace
