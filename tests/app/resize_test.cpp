// The resize tool: the full-screen panel and its prefill, typing with and without "same
// rate", "OK" through the resize bake, refused sizes, and closing.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/picture/ResizeTool.h"
#include "movable_fixtures.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/kit/CheckBox.h"
#include "stage/raster/Raster.h"
#include "stage/text/TextField.h"

namespace {

// A 720 x 960 picture with the resize tool on the lane.
class ResizeToolTest : public ::testing::Test {
 protected:
  // The picture comes first because the editing screen and its container depend on it. A fatal
  // failure in here makes gtest skip the test body, so the tests may use the tool without checking
  // it again.
  void SetUp() override {
    app.pickPicture(AppHarness::picture(720, 960));
    ASSERT_NE(m().pictureContainer, nullptr);
    if (!m().resizeTool) m().putToolOnLane(38);
    ASSERT_TRUE(m().resizeTool);
  }
  Editor& m() { return *app.editor; }
  ResizeTool& tool() { return *m().resizeTool; }
  // An ASSERT inside a helper leaves only the helper. The failure is recorded, but the calling
  // test runs on with its next line.
  void open() {
    app.tap(QStringLiteral("lane/38"));
    ASSERT_NE(tool().panelSheet, nullptr);
  }
  // Taps the field, selects what is in it and types `text` over it as the keyboard would.
  void typeInto(stage::TextField* field, const QString& text) {
    app.tap(app.centreOf(field).x(), app.centreOf(field).y());
    // The key events below go straight to the field, so this is what proves that the tap really
    // gave it the keyboard focus.
    ASSERT_EQ(app.input.textFocus().client(), field);
    field->setSelection(0, field->length());
    // An empty text has no character to replace the selection with, so a single backspace deletes
    // it.
    if (text.isEmpty()) {
      QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      field->keyPress(backspace);
    }
    // One key event per character puts each through the field's own filtering. The first replaces
    // the selected text and the others follow it.
    for (QChar c : text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      field->keyPress(key);
    }
    app.settle();
  }
  // The panel's "OK" button goes by the name `paste_btn`.
  void ok() { app.tap(QStringLiteral("panel_le/paste_btn")); }
  // Despite the plural this is the photo layer's size alone. A test that cares about the drawing
  // layer has to read that one itself.
  QSize layers() {
    return {m().photoLayer->raster()->width(), m().photoLayer->raster()->height()};
  }

  AppHarness app;
};

}  // namespace

TEST_F(ResizeToolTest, OpensFullScreenPrefilledWithThePictureSize) {
  open();
  EXPECT_EQ(m().openPanel, QStringLiteral("38"));
  stage::Container* sheet = tool().panelSheet;
  EXPECT_EQ(sheet->name(), QStringLiteral("panel_le"));
  EXPECT_EQ(sheet->y(), 0);
  EXPECT_DOUBLE_EQ(sheet->graphics().bounds().height(), 1280);
  // The last child is drawn on top, so the sheet lies over the lane and everything else on the
  // screen.
  EXPECT_EQ(m().at(m().numChildren() - 1), sheet);
  EXPECT_EQ(tool().widthField->text(), QStringLiteral("720"));
  EXPECT_EQ(tool().heightField->text(), QStringLiteral("960"));
  EXPECT_EQ(tool().widthLabel->text(), QStringLiteral("W"));
  EXPECT_EQ(tool().heightLabel->text(), QStringLiteral("H"));
  EXPECT_EQ(tool().sameRateBox->label(), QStringLiteral("same rate"));
  EXPECT_TRUE(tool().sameRateBox->selected());
  // The ratio is height over width, 960 / 720 = 1.333, so a height is the width times the ratio
  // and a width is the height divided by it.
  EXPECT_DOUBLE_EQ(tool().aspectRatio, 960.0 / 720);
  EXPECT_EQ(m().stage()->frameRate(), 5);
  // The sheet takes every tap: the lane under it is out of reach.
  EXPECT_TRUE(sheet->contains(app.input.targetAt(app.centreOf(tool().laneButton))));
  // The rendering is there to be looked at; no expectation rests on it.
  app.render().save(QStringLiteral("/tmp/resize-panel.png"));
}

// The field being typed in drives the other one: 360 x 4/3 = 480, then 100 / (4/3) = 75.
TEST_F(ResizeToolTest, SameRateKeepsTheAspectWhileTyping) {
  open();
  typeInto(tool().widthField, QStringLiteral("360"));
  EXPECT_EQ(tool().heightField->text(), QStringLiteral("480"));
  typeInto(tool().heightField, QStringLiteral("100"));
  EXPECT_EQ(tool().widthField->text(), QStringLiteral("75"));
  // An empty field gives no number.
  typeInto(tool().widthField, QString());
  EXPECT_EQ(tool().heightField->text(), QStringLiteral("NaN"));
  // Untucked, the fields are independent.
  app.tap(app.centreOf(tool().sameRateBox).x(), app.centreOf(tool().sameRateBox).y());
  EXPECT_FALSE(tool().sameRateBox->selected());
  typeInto(tool().widthField, QStringLiteral("500"));
  // The height still shows the "NaN" left from the empty width, because an unticked box stops the
  // width from rewriting it.
  EXPECT_EQ(tool().heightField->text(), QStringLiteral("NaN"));
}

TEST_F(ResizeToolTest, OnlyFourDigitsCanBeTyped) {
  open();
  // The letter, the dash and the point are dropped, and the 5 is refused as a fifth digit, which
  // leaves 1234.
  typeInto(tool().widthField, QStringLiteral("1a2-3.45"));
  EXPECT_EQ(tool().widthField->text(), QStringLiteral("1234"));
  // Reading stops at the first character that is no digit. Such texts cannot be typed, but the
  // panel itself writes "NaN" into a field, so the parser has to answer with no value there.
  EXPECT_EQ(ResizeTool::leadingNumber(QStringLiteral("986.4")), 986);
  EXPECT_EQ(ResizeTool::leadingNumber(QStringLiteral("NaN")), std::nullopt);
  EXPECT_EQ(ResizeTool::leadingNumber(QString()), std::nullopt);
}

TEST_F(ResizeToolTest, OkResizesBothLayersAsANewGenerationAndUndoReturns) {
  // An opaque block in the drawing's bottom-right corner shows whether the drawing is scaled along
  // with the photo. Squeezed to 500 x 500 it covers about x 486 to 500 and y 490 to 500, so (495,
  // 495) lies inside it.
  m().drawingLayer->raster()->fillRect(QRect(700, 940, 20, 20), 0xFF00FF00);
  open();
  app.tap(app.centreOf(tool().sameRateBox).x(), app.centreOf(tool().sameRateBox).y());  // untick
  typeInto(tool().widthField, QStringLiteral("500"));
  typeInto(tool().heightField, QStringLiteral("500"));
  ok();
  EXPECT_EQ(layers(), QSize(500, 500));
  EXPECT_EQ(m().drawingLayer->raster()->width(), 500);
  EXPECT_EQ(m().drawingLayer->raster()->pixel(495, 495) >> 24, 0xFFu) << "the drawing squeezed with the photo";
  EXPECT_EQ(m().historyPosition, 1);
  EXPECT_EQ(m().photoGeneration, 1);
  EXPECT_EQ(m().photoHistory.back().generation, 1);
  EXPECT_DOUBLE_EQ(m().pictureContainer->scaleX(), 1);
  // The screen is 720 wide, so a 500 wide picture is centred at (720 - 500) / 2 = 110.
  EXPECT_DOUBLE_EQ(m().pictureContainer->x(), 110);
  EXPECT_DOUBLE_EQ(m().pictureContainer->y(), 225);
  EXPECT_EQ(m().statusLine->text(), QStringLiteral("横：500\t 縦：500"));
  EXPECT_EQ(tool().panelSheet, nullptr);
  EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr);
  EXPECT_EQ(m().openPanel, QString());
  EXPECT_EQ(app.input.textFocus().client(), nullptr) << "the keyboard closes";

  // Undo has to bring back the photo of the earlier generation with its old size, not just the
  // earlier drawing.
  m().showHistoryStep(-1);
  EXPECT_EQ(layers(), QSize(720, 960));
  // The next opening prefills from the picture as it is now.
  m().showHistoryStep(1);
  open();
  EXPECT_EQ(tool().widthField->text(), QStringLiteral("500"));
  EXPECT_DOUBLE_EQ(tool().aspectRatio, 1);
}

// Neither side may be 0 or reach 8191, and the product has a limit too: 4096 x 4096 = 16777216 and
// 4095 x 4097 = 16777215 are both refused. A refusal leaves the picture and the history alone but
// still closes the panel.
TEST_F(ResizeToolTest, SizesOutsideTheLimitsAreRefusedAndThePanelCloses) {
  const struct {
    const char* w;
    const char* h;
  } refused[] = {{"0", "500"}, {"500", "0"}, {"8191", "10"}, {"10", "8191"}, {"4096", "4096"}, {"4095", "4097"},
                 {"", "500"}};
  for (const auto& c : refused) {
    open();
    // Each opening starts with "same rate" ticked. Left on, typing the height would overwrite the
    // width just entered, and the intended pair would never be tested.
    app.tap(app.centreOf(tool().sameRateBox).x(), app.centreOf(tool().sameRateBox).y());
    typeInto(tool().widthField, QLatin1String(c.w));
    typeInto(tool().heightField, QLatin1String(c.h));
    ok();
    EXPECT_EQ(layers(), QSize(720, 960)) << c.w << " x " << c.h;
    EXPECT_EQ(m().historyPosition, 0) << c.w << " x " << c.h;
    EXPECT_DOUBLE_EQ(m().pictureContainer->scaleX(), 1) << c.w << " x " << c.h;
    EXPECT_EQ(tool().panelSheet, nullptr) << c.w << " x " << c.h;
    // The status line repeats the field texts as typed, even for a size that was refused.
    EXPECT_EQ(m().statusLine->text(), QStringLiteral("横：%1\t 縦：%2").arg(QLatin1String(c.w), QLatin1String(c.h)));
  }
  // Just inside: a side of 8190, a product just below the limit.
  for (QSize size : {QSize(8190, 2), QSize(4094, 4098)}) {
    open();
    app.tap(app.centreOf(tool().sameRateBox).x(), app.centreOf(tool().sameRateBox).y());
    typeInto(tool().widthField, QString::number(size.width()));
    typeInto(tool().heightField, QString::number(size.height()));
    ok();
    EXPECT_EQ(layers(), size);
  }
}

// With the box ticked, the empty width turns the height into "NaN", so neither field holds a
// number when "OK" comes.
TEST_F(ResizeToolTest, AnEmptyWidthWithSameRateShowsNaNAndResizesNothing) {
  open();
  typeInto(tool().widthField, QString());
  ok();
  EXPECT_EQ(layers(), QSize(720, 960));
  EXPECT_EQ(m().statusLine->text(), QStringLiteral("横：\t 縦：NaN"));
}

// Both ways out, the remove button and the back key, must behave alike. The typed 360 and the 480
// derived from it reach the status line but are not applied to the picture.
TEST_F(ResizeToolTest, ClosingKeepsTheSelectedObject) {
  for (bool backKey : {false, true}) {
    // The object from the first pass stays on the screen. The second pass makes another, which
    // takes over the selection.
    stage::Node* object = m().createMovable(fixtures::plainObject(QStringLiteral("39")));
    ASSERT_EQ(m().selectedObject, object);
    open();
    typeInto(tool().widthField, QStringLiteral("360"));
    if (backKey) {
      app.backKey();
    } else {
      app.tap(QStringLiteral("panel_le/remove_btn"));
    }
    EXPECT_EQ(m().selectedObject, object) << backKey;
    EXPECT_EQ(object->parent(), &m()) << backKey;
    EXPECT_EQ(m().statusLine->text(), QStringLiteral("横：360\t 縦：480")) << backKey;
    EXPECT_EQ(m().openPanel, QString()) << backKey;
    EXPECT_EQ(app.find(QStringLiteral("panel_le")), nullptr) << backKey;
    EXPECT_EQ(layers(), QSize(720, 960)) << backKey;
    EXPECT_EQ(app.input.textFocus().client(), nullptr) << backKey;
  }
  EXPECT_NE(m().pictureContainer, nullptr) << "the back key closed the panel, not the editing screen";
}

TEST_F(ResizeToolTest, ATurnedPictureTakesTheSizeAsShown) {
  // Only the container is turned here and `pictureRotation` is left alone, so the prefilled 960 x
  // 720 follows from the container's own rotation.
  m().pictureContainer->setRotation(90);
  m().placePicture(640);
  open();
  EXPECT_EQ(tool().widthField->text(), QStringLiteral("960"));
  EXPECT_EQ(tool().heightField->text(), QStringLiteral("720"));
  typeInto(tool().widthField, QStringLiteral("480"));
  EXPECT_EQ(tool().heightField->text(), QStringLiteral("360"));
  ok();
  // The asked size is the one seen on screen. Under a quarter turn the sides swap for the layers,
  // so 480 x 360 as shown becomes 360 x 480 in the photo, and the rotation stays at 90.
  EXPECT_EQ(layers(), QSize(360, 480));
  EXPECT_DOUBLE_EQ(m().pictureContainer->rotation(), 90);
  EXPECT_NEAR(m().pictureContainer->width(), 480, 1e-9);
  EXPECT_NEAR(m().pictureContainer->height(), 360, 1e-9);
}

// Four digits fit the number fields, the labels fit theirs, and no two controls overlap.
TEST_F(ResizeToolTest, PanelControlsFitAndStandApart) {
  open();
  // Four digits are the most that can be typed, which makes this the fullest a field gets by hand.
  tool().widthField->setText(QStringLiteral("8888"));
  tool().heightField->setText(QStringLiteral("8888"));
  for (stage::TextField* f : {tool().widthField, tool().heightField, tool().widthLabel, tool().heightLabel}) {
    // The text needs a gutter on both sides, hence twice `kGutter`; half a pixel is allowed for
    // rounding.
    EXPECT_LE(f->textWidth() + 2 * stage::TextField::kGutter, f->width() + 0.5) << f->text().toStdString();
    EXPECT_LE(f->textHeight(), f->height() + 0.5) << f->text().toStdString();
  }
  stage::Container* sheet = tool().panelSheet;
  for (int i = 0; i < sheet->numChildren(); ++i) {
    // Starting at i + 1 compares each pair once and no control with itself. Rectangles that only
    // touch at an edge do not count as intersecting in Qt, so controls may stand side by side.
    for (int j = i + 1; j < sheet->numChildren(); ++j) {
      const QRectF a = sheet->at(i)->getBounds(sheet), b = sheet->at(j)->getBounds(sheet);
      EXPECT_FALSE(a.intersects(b)) << sheet->at(i)->name().toStdString() << " / " << sheet->at(j)->name().toStdString();
    }
  }
}
