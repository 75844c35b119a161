// The resize tool: the full-screen panel and its prefill, typing with and without "same
// rate", "OK" through the resize bake, refused sizes, and closing.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/harness/AppHarness.h"
#include "app/tools/Resize.h"
#include "movable_fixtures.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/kit/CheckBox.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextField.h"

namespace {

// A 720 x 960 picture with the resize tool on the lane.
class ResizeTool : public ::testing::Test {
 protected:
  void SetUp() override {
    app.pickPicture(AppHarness::picture(720, 960));
    ASSERT_NE(m().parent_sp, nullptr);
    if (!m().tool38) m().toolSelect(38);
    ASSERT_TRUE(m().tool38);
  }
  Main& m() { return *app.main; }
  Resize& tool() { return *m().tool38; }
  void open() {
    app.tap(QStringLiteral("lane/38"));
    ASSERT_NE(tool().panel_sp, nullptr);
  }
  // Taps the field, selects what is in it and types `text` over it as the keyboard would.
  void typeInto(stage::TextField* field, const QString& text) {
    app.tap(app.centreOf(field).x(), app.centreOf(field).y());
    ASSERT_EQ(app.input.textFocus().client(), field);
    field->setSelection(0, field->length());
    if (text.isEmpty()) {
      QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      field->keyPress(backspace);
    }
    for (QChar c : text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      field->keyPress(key);
    }
    app.settle();
  }
  void ok() { app.tap(QStringLiteral("panel_le/paste_btn")); }
  QSize layers() {
    return {m().base_bitmap->raster()->width(), m().base_bitmap->raster()->height()};
  }

  AppHarness app;
};

}  // namespace

TEST_F(ResizeTool, OpensFullScreenPrefilledWithThePictureSize) {
  open();
  EXPECT_EQ(m().closePanel, QStringLiteral("38"));
  stage::Container* sheet = tool().panel_sp;
  EXPECT_EQ(sheet->name(), QStringLiteral("panel_le"));
  EXPECT_EQ(sheet->y(), 0);
  EXPECT_DOUBLE_EQ(sheet->graphics().bounds().height(), 1280);
  EXPECT_EQ(m().at(m().numChildren() - 1), sheet);
  EXPECT_EQ(tool().x_txt->text(), QStringLiteral("720"));
  EXPECT_EQ(tool().y_txt->text(), QStringLiteral("960"));
  EXPECT_EQ(tool().x1_txt->text(), QStringLiteral("W"));
  EXPECT_EQ(tool().y1_txt->text(), QStringLiteral("H"));
  EXPECT_EQ(tool().ch->label(), QStringLiteral("same rate"));
  EXPECT_TRUE(tool().ch->selected());
  EXPECT_DOUBLE_EQ(tool().rate, 960.0 / 720);
  EXPECT_EQ(m().stage()->frameRate(), 5);
  // The sheet takes every tap: the lane under it is out of reach.
  EXPECT_TRUE(sheet->contains(app.input.targetAt(app.centreOf(tool().tool_mc))));
  app.render().save(QStringLiteral("/tmp/resize-panel.png"));
}

TEST_F(ResizeTool, SameRateKeepsTheAspectWhileTyping) {
  open();
  typeInto(tool().x_txt, QStringLiteral("360"));
  EXPECT_EQ(tool().y_txt->text(), QStringLiteral("480"));
  typeInto(tool().y_txt, QStringLiteral("100"));
  EXPECT_EQ(tool().x_txt->text(), QStringLiteral("75"));
  // An empty field gives no number.
  typeInto(tool().x_txt, QString());
  EXPECT_EQ(tool().y_txt->text(), QStringLiteral("NaN"));
  // Untucked, the fields are independent.
  app.tap(app.centreOf(tool().ch).x(), app.centreOf(tool().ch).y());
  EXPECT_FALSE(tool().ch->selected());
  typeInto(tool().x_txt, QStringLiteral("500"));
  EXPECT_EQ(tool().y_txt->text(), QStringLiteral("NaN"));
}

TEST_F(ResizeTool, OnlyFourDigitsCanBeTyped) {
  open();
  typeInto(tool().x_txt, QStringLiteral("1a2-3.45"));
  EXPECT_EQ(tool().x_txt->text(), QStringLiteral("1234"));
  EXPECT_EQ(Resize::leadingNumber(QStringLiteral("986.4")), 986);
  EXPECT_EQ(Resize::leadingNumber(QStringLiteral("NaN")), std::nullopt);
  EXPECT_EQ(Resize::leadingNumber(QString()), std::nullopt);
}

TEST_F(ResizeTool, OkResizesBothLayersAsANewGenerationAndUndoReturns) {
  m().bitmap->raster()->fillRect(QRect(700, 940, 20, 20), 0xFF00FF00);
  open();
  app.tap(app.centreOf(tool().ch).x(), app.centreOf(tool().ch).y());  // untick
  typeInto(tool().x_txt, QStringLiteral("500"));
  typeInto(tool().y_txt, QStringLiteral("500"));
  ok();
  EXPECT_EQ(layers(), QSize(500, 500));
  EXPECT_EQ(m().bitmap->raster()->width(), 500);
  EXPECT_EQ(m().bitmap->raster()->pixel(495, 495) >> 24, 0xFFu) << "the drawing squeezed with the photo";
  EXPECT_EQ(m().bd_cnt, 1);
  EXPECT_EQ(m().save_bd_cnt, 1);
  EXPECT_EQ(m().base_bd_arr.back().generation, 1);
  EXPECT_DOUBLE_EQ(m().parent_sp->scaleX(), 1);
  EXPECT_DOUBLE_EQ(m().parent_sp->x(), 110);
  EXPECT_DOUBLE_EQ(m().parent_sp->y(), 225);
  EXPECT_EQ(m().a_txt->text(), QStringLiteral("横：500\t 縦：500"));
  EXPECT_EQ(tool().panel_sp, nullptr);
  EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(m().closePanel, QString());
  EXPECT_EQ(app.input.textFocus().client(), nullptr) << "the keyboard closes";

  m().displayBitmap(-1);
  EXPECT_EQ(layers(), QSize(720, 960));
  // The next opening prefills from the picture as it is now.
  m().displayBitmap(1);
  open();
  EXPECT_EQ(tool().x_txt->text(), QStringLiteral("500"));
  EXPECT_DOUBLE_EQ(tool().rate, 1);
}

TEST_F(ResizeTool, SizesOutsideTheLimitsAreRefusedAndThePanelCloses) {
  const struct {
    const char* w;
    const char* h;
  } refused[] = {{"0", "500"}, {"500", "0"}, {"8191", "10"}, {"10", "8191"}, {"4096", "4096"}, {"4095", "4097"},
                 {"", "500"}};
  for (const auto& c : refused) {
    open();
    app.tap(app.centreOf(tool().ch).x(), app.centreOf(tool().ch).y());
    typeInto(tool().x_txt, QLatin1String(c.w));
    typeInto(tool().y_txt, QLatin1String(c.h));
    ok();
    EXPECT_EQ(layers(), QSize(720, 960)) << c.w << " x " << c.h;
    EXPECT_EQ(m().bd_cnt, 0) << c.w << " x " << c.h;
    EXPECT_DOUBLE_EQ(m().parent_sp->scaleX(), 1) << c.w << " x " << c.h;
    EXPECT_EQ(tool().panel_sp, nullptr) << c.w << " x " << c.h;
    EXPECT_EQ(m().a_txt->text(), QStringLiteral("横：%1\t 縦：%2").arg(QLatin1String(c.w), QLatin1String(c.h)));
  }
  // Just inside: a side of 8190, a product just below the limit.
  for (QSize size : {QSize(8190, 2), QSize(4094, 4098)}) {
    open();
    app.tap(app.centreOf(tool().ch).x(), app.centreOf(tool().ch).y());
    typeInto(tool().x_txt, QString::number(size.width()));
    typeInto(tool().y_txt, QString::number(size.height()));
    ok();
    EXPECT_EQ(layers(), size);
  }
}

TEST_F(ResizeTool, AnEmptyWidthWithSameRateShowsNaNAndResizesNothing) {
  open();
  typeInto(tool().x_txt, QString());
  ok();
  EXPECT_EQ(layers(), QSize(720, 960));
  EXPECT_EQ(m().a_txt->text(), QStringLiteral("横：\t 縦：NaN"));
}

TEST_F(ResizeTool, ClosingKeepsTheSelectedObject) {
  for (bool backKey : {false, true}) {
    stage::Node* object = m().createMovable(fixtures::plainObject(QStringLiteral("39")));
    ASSERT_EQ(m().currentSP, object);
    open();
    typeInto(tool().x_txt, QStringLiteral("360"));
    if (backKey) {
      app.backKey();
    } else {
      app.tap(QStringLiteral("panel_le/remove_btn"));
    }
    EXPECT_EQ(m().currentSP, object) << backKey;
    EXPECT_EQ(object->parent(), &m()) << backKey;
    EXPECT_EQ(m().a_txt->text(), QStringLiteral("横：360\t 縦：480")) << backKey;
    EXPECT_EQ(m().closePanel, QString()) << backKey;
    EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr) << backKey;
    EXPECT_EQ(layers(), QSize(720, 960)) << backKey;
    EXPECT_EQ(app.input.textFocus().client(), nullptr) << backKey;
  }
  EXPECT_NE(m().parent_sp, nullptr) << "the back key closed the panel, not the editing screen";
}

TEST_F(ResizeTool, ATurnedPictureTakesTheSizeAsShown) {
  m().parent_sp->setRotation(90);
  m().placePicture(640);
  open();
  EXPECT_EQ(tool().x_txt->text(), QStringLiteral("960"));
  EXPECT_EQ(tool().y_txt->text(), QStringLiteral("720"));
  typeInto(tool().x_txt, QStringLiteral("480"));
  EXPECT_EQ(tool().y_txt->text(), QStringLiteral("360"));
  ok();
  EXPECT_EQ(layers(), QSize(360, 480));
  EXPECT_DOUBLE_EQ(m().parent_sp->rotation(), 90);
  EXPECT_NEAR(m().parent_sp->width(), 480, 1e-9);
  EXPECT_NEAR(m().parent_sp->height(), 360, 1e-9);
}

// Four digits fit the number fields, the labels fit theirs, and no two controls overlap.
TEST_F(ResizeTool, PanelControlsFitAndStandApart) {
  open();
  tool().x_txt->setText(QStringLiteral("8888"));
  tool().y_txt->setText(QStringLiteral("8888"));
  for (stage::TextField* f : {tool().x_txt, tool().y_txt, tool().x1_txt, tool().y1_txt}) {
    EXPECT_LE(f->textWidth() + 2 * stage::TextField::kGutter, f->width() + 0.5) << f->text().toStdString();
    EXPECT_LE(f->textHeight(), f->height() + 0.5) << f->text().toStdString();
  }
  stage::Container* sheet = tool().panel_sp;
  for (int i = 0; i < sheet->numChildren(); ++i) {
    for (int j = i + 1; j < sheet->numChildren(); ++j) {
      const QRectF a = sheet->at(i)->getBounds(sheet), b = sheet->at(j)->getBounds(sheet);
      EXPECT_FALSE(a.intersects(b)) << sheet->at(i)->name().toStdString() << " / " << sheet->at(j)->name().toStdString();
    }
  }
}
