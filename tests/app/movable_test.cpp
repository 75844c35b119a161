// Movable objects: registration, picking and raising, dragging, burning in at every
// quarter turn, deletion and the flips.
#include <gtest/gtest.h>

#include <cmath>

#include "app/harness/AppHarness.h"
#include "movable_fixtures.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

using fixtures::balloon;
using fixtures::plainObject;
using fixtures::textObject;

namespace {

struct Editing {
  AppHarness app;
  Editor& m;
  explicit Editing(int w = 720, int h = 960) : m(*app.editor) { app.pickPicture(AppHarness::picture(w, h)); }
  stage::Node* make(std::unique_ptr<stage::Node> obj, double x = -1, double y = -1) {
    stage::Node* n = m.createMovable(std::move(obj));
    if (x >= 0) n->setPosition(x, y);
    return n;
  }
};

}  // namespace

TEST(MovableObjects, RegistrationNamesFramesAndOrder) {
  Editing ed;
  Editor& m = ed.m;
  ASSERT_NE(m.pictureContainer, nullptr);
  stage::Node* lines = ed.make(plainObject("50"));
  EXPECT_EQ(lines->name(), "50,1");
  EXPECT_EQ(m.selectedName(), "50,1");
  EXPECT_EQ(m.selectedObject, lines);
  EXPECT_EQ(m.selectionFrame->parent(), lines);
  // the frame is inset by 10 from the object's own size
  const QRectF frame = m.selectionFrame->localBounds();
  EXPECT_NEAR(frame.x(), 10 - 1.5, 1e-9);
  EXPECT_NEAR(frame.width(), 80 + 3, 1e-9);
  EXPECT_EQ(m.indexOf(lines), 3);  // above the backdrop, the picture and the status line

  stage::Node* text = ed.make(textObject());
  // The text tool is on the default lane with its box alpha at its start value 1.
  EXPECT_EQ(text->name(), "16,2,aru,#555555");
  EXPECT_EQ(m.selectionFrame->parent(), text);
  EXPECT_DOUBLE_EQ(text->y(), 475);
  EXPECT_NEAR(text->x() + text->width() / 2, 360, 1e-9);
  EXPECT_EQ(m.indexOf(text), 4);

  stage::Node* round = ed.make(balloon("34"));
  EXPECT_EQ(round->name(), "34,3");
  EXPECT_DOUBLE_EQ(round->x(), 360);
  EXPECT_DOUBLE_EQ(round->y(), 475);
  EXPECT_EQ(m.indexOf(round), 5);
  EXPECT_EQ(m.at(6), m.modePanel.get());  // the chrome stays above the objects

  ASSERT_EQ(m.movables.size(), 3u);
  for (const QString serial : {"1", "2", "3"}) {
    EXPECT_TRUE(m.letterFilters.count(serial));
    EXPECT_TRUE(m.objectFilters.count(serial));
  }
}

TEST(MovableObjects, PressSelectsRaisesAndDragsWithinBounds) {
  Editing ed;
  Editor& m = ed.m;
  stage::Node* a = ed.make(plainObject("50"), 100, 200);
  stage::Node* b = ed.make(plainObject("50"), 400, 600);
  ASSERT_EQ(m.selectedObject, b);

  ed.app.press(150, 230);
  EXPECT_EQ(m.selectedObject, a);
  EXPECT_EQ(m.selectedName(), a->name());
  EXPECT_EQ(m.selectionFrame->parent(), a);
  EXPECT_EQ(m.indexOf(a), 4);  // on top of the two objects
  EXPECT_EQ(m.indexOf(b), 3);
  EXPECT_DOUBLE_EQ(m.stage()->frameRate(), 34);
  ed.app.move(170, 260);
  EXPECT_DOUBLE_EQ(a->x(), 120);
  EXPECT_DOUBLE_EQ(a->y(), 230);
  ed.app.move(5000, -5000);
  EXPECT_DOUBLE_EQ(a->x(), 1000);
  EXPECT_DOUBLE_EQ(a->y(), -1000);
  ed.app.release(5000, -5000);
  EXPECT_DOUBLE_EQ(m.stage()->frameRate(), 35);
}

TEST(MovableObjects, PressesThatSelectNothing) {
  Editing ed;
  Editor& m = ed.m;
  stage::Node* a = ed.make(plainObject("50"), 100, 200);
  stage::Node* b = ed.make(plainObject("50"), 400, 600);

  m.objectMode = "rotate";
  ed.app.tap(150, 230);
  EXPECT_EQ(m.selectedObject, b);
  m.objectMode = "move";

  m.openPanel = "30";
  ed.app.tap(150, 230);
  EXPECT_EQ(m.selectedObject, b);
  EXPECT_EQ(m.statusLine->text(), "during 3D rotation\t\tOther text can not be selected ");
  EXPECT_EQ(m.statusColor(), 0xFF0000u);

  m.openPanel = "33";
  ed.app.press(150, 230);
  ed.app.move(200, 300);
  ed.app.release(200, 300);
  EXPECT_EQ(m.selectedObject, b);
  EXPECT_DOUBLE_EQ(a->x(), 100);
  m.openPanel = "";

  // after a deletion nothing is selected, and a press picks the other object
  const QString deleted = b->name();
  m.deleteSelected();
  EXPECT_EQ(m.selectedObject, nullptr);
  EXPECT_EQ(m.selectedName(), deleted);
  ed.app.tap(150, 230);
  EXPECT_EQ(m.selectedObject, a);
}

TEST(MovableObjects, ReleasingATextEmptiesTheStatusLine) {
  Editing ed;
  Editor& m = ed.m;
  stage::Node* text = ed.make(textObject());
  m.status("hint", 0xFFFF00);
  m.objectMode = "scale";
  const QPointF c = ed.app.centreOf(text->at(0));
  ed.app.tap(c.x(), c.y());
  EXPECT_EQ(m.statusLine->text(), "");
  EXPECT_EQ(m.statusColor(), 0x555555u);
}

TEST(MovableObjects, OnlyTheFingerLeavingTheWholeObjectEndsItsTouch) {
  Editing ed;
  Editor& m = ed.m;
  // A text whose own drawing (its box) reaches 20 beyond the letters on every side.
  auto made = textObject();
  made->graphics().beginFill(0xEEEEEE);
  made->graphics().drawRect(0, 0, 240, 120);
  made->graphics().endFill();
  stage::Node* text = ed.make(std::move(made), 200, 300);
  m.status("hint", 0xFFFF00);
  m.objectMode = "scale";  // a press that drags nothing, so the finger moves over the object
  const QPointF letters = ed.app.centreOf(text->at(0));
  const QPointF box = fixtures::onScreen(text, {8, 60});
  ed.app.press(letters.x(), letters.y());
  ed.app.move(box.x(), box.y());  // off the letters, still on the text
  EXPECT_EQ(m.statusLine->text(), "hint");
  ed.app.move(box.x() - 30, box.y());  // off the text
  EXPECT_EQ(m.statusLine->text(), "");
  ed.app.release(box.x() - 30, box.y());
}

TEST(MovableObjects, BalloonHandlesDragAloneUnlessFilled) {
  Editing ed;
  Editor& m = ed.m;
  stage::Node* b = ed.make(balloon("34"), 200, 300);
  stage::Node* tip = b->byName("popOut_sp");
  const QPointF at = fixtures::onScreen(b, {tip->x(), tip->y()});

  ed.app.press(at.x(), at.y());
  ed.app.move(at.x() + 30, at.y() + 10);
  EXPECT_DOUBLE_EQ(tip->x(), 180);
  EXPECT_DOUBLE_EQ(b->x(), 200);
  ed.app.release(at.x() + 30, at.y() + 10);
  // the balloon tool is not on the lane: the balloon keeps its shape
  EXPECT_EQ(m.statusLine->text(), "Please come out ballon tool");

  // with a gradient fill the whole balloon moves
  b->add(std::make_unique<stage::Container>(QStringLiteral("gradation")));
  const QPointF at2 = fixtures::onScreen(b, {tip->x(), tip->y()});
  ed.app.press(at2.x(), at2.y());
  ed.app.move(at2.x() + 10, at2.y());
  ed.app.release(at2.x() + 10, at2.y());
  EXPECT_DOUBLE_EQ(tip->x(), 180);
  EXPECT_DOUBLE_EQ(b->x(), 210);
}

// Burning in at each quarter turn draws the object into the drawing layer so that the
// screen shows it as before.
class BurnIn : public ::testing::TestWithParam<int> {};

TEST_P(BurnIn, LooksAsBeforeAtEveryQuarterTurn) {
  Editing ed;
  Editor& m = ed.m;
  const int q = GetParam();
  m.pictureContainer->setRotation(q);
  m.pictureRotation = q;
  m.placePicture(640);

  stage::Node* obj = ed.make(plainObject("50"), 250, 400);
  const QPointF marker = fixtures::onScreen(obj, {4, 4});
  const QPointF body = fixtures::onScreen(obj, {60, 30});
  const QPointF corner = fixtures::onScreen(obj, {96, 57});
  const QPointF outside = fixtures::onScreen(obj, {104, 30});
  const QPointF frameLine = fixtures::onScreen(obj, {10, 30});
  const std::size_t entries = m.drawingHistory.size();

  m.burnInSelected(m.selectedName());
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);
  EXPECT_EQ(fixtures::drawingPixelAt(m, marker), 0xFF0000FFu);
  EXPECT_EQ(fixtures::drawingPixelAt(m, body), 0xFFFF0000u);
  EXPECT_EQ(fixtures::drawingPixelAt(m, corner), 0xFFFF0000u);
  EXPECT_EQ(fixtures::drawingPixelAt(m, outside) >> 24, 0u);
  // the frame is not burnt in
  EXPECT_EQ(fixtures::drawingPixelAt(m, frameLine), 0xFFFF0000u);

  const QImage shown = ed.app.render();
  EXPECT_EQ(shown.pixel(int(marker.x()), int(marker.y())), 0xFF0000FFu);
  EXPECT_EQ(shown.pixel(int(body.x()), int(body.y())), 0xFFFF0000u);
}

INSTANTIATE_TEST_SUITE_P(QuarterTurns, BurnIn, ::testing::Values(0, 90, 180, -90));

TEST(MovableObjects, BurntObjectsLeaveTheListAndASecondPasteDoesNothing) {
  Editing ed;
  Editor& m = ed.m;
  stage::Node* a = ed.make(plainObject("50"), 100, 200);
  stage::Node* b = ed.make(plainObject("50"), 400, 600);
  // Two objects may carry one name; the burnt one is the one that goes.
  b->setName(a->name());
  const std::size_t entries = m.drawingHistory.size();

  m.burnInSelected(m.selectedName());
  ASSERT_EQ(m.movables.size(), 1u);
  EXPECT_EQ(m.movables[0], a);
  EXPECT_EQ(m.selectedObject, b);  // still names the burnt object
  EXPECT_FALSE(m.contains(b));
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);

  m.burnInSelected(m.selectedName());
  EXPECT_EQ(m.drawingHistory.size(), entries + 1);
  EXPECT_EQ(m.movables.size(), 1u);

  // the remaining object can still be picked and burnt
  ed.app.tap(150, 230);
  EXPECT_EQ(m.selectedObject, a);
  m.burnInSelected(m.selectedName());
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.drawingHistory.size(), entries + 2);
}

TEST(MovableObjects, PasteAllBurnsEveryObjectInCreationOrder) {
  Editing ed;
  Editor& m = ed.m;
  // three overlapping half-transparent objects: the order shows in the mixed colour
  ed.make(plainObject("50", 100, 60, 0xFF0000), 100, 200);
  ed.make(plainObject("50", 100, 60, 0x00FF00), 100, 200);
  ed.make(plainObject("50", 100, 60, 0x0000FF, 0.5), 100, 200);
  const std::size_t entries = m.drawingHistory.size();
  m.burnInAll();
  EXPECT_EQ(m.drawingHistory.size(), entries + 3);
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.selectedObject, nullptr);
  EXPECT_EQ(m.indexOf(m.statusLine.get()) + 1, m.indexOf(m.modePanel.get()));
  const std::uint32_t p = fixtures::drawingPixelAt(m, {160, 240});
  EXPECT_NEAR(int((p >> 8) & 0xFF), 128, 2);  // green under half blue
  EXPECT_NEAR(int(p & 0xFF), 128, 2);
  EXPECT_EQ((p >> 16) & 0xFF, 0u);
  // the frame survives its objects
  stage::Node* next = ed.make(plainObject("50"));
  EXPECT_EQ(m.selectionFrame->parent(), next);
}

TEST(MovableObjects, DeletionKeepsTheFrameAlive) {
  Editing ed;
  Editor& m = ed.m;
  ed.make(plainObject("50"));
  const std::size_t entries = m.drawingHistory.size();
  m.deleteSelected();
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.drawingHistory.size(), entries);
  ASSERT_TRUE(m.selectionFrame);
  stage::Node* next = ed.make(balloon("36"));
  EXPECT_EQ(m.selectionFrame->parent(), next);
  m.deleteSelected();  // without a selection: nothing
  m.deleteSelected();
  EXPECT_TRUE(m.selectionFrame);
}

TEST(MovableObjects, FlipsMirrorInPlaceAndTwiceRestore) {
  for (bool horizontally : {true, false}) {
    Editing ed;
    Editor& m = ed.m;
    stage::Node* b = ed.make(balloon("36"), 100, 300);
    const QRectF before = m.selectionFrame->getBounds(nullptr);
    m.flipSelected(horizontally);
    EXPECT_DOUBLE_EQ(horizontally ? b->scaleX() : b->scaleY(), -1);
    // mirrored over the frame's own box (the outline's width aside)
    const QRectF mirrored = m.selectionFrame->getBounds(nullptr);
    EXPECT_NEAR(mirrored.left(), before.left(), 3.01);
    EXPECT_NEAR(mirrored.top(), before.top(), 3.01);
    EXPECT_NEAR(mirrored.width(), before.width(), 1e-6);
    EXPECT_NEAR(mirrored.height(), before.height(), 1e-6);

    stage::Node* text = ed.make(textObject());
    const QPointF at(text->x(), text->y());
    m.flipSelected(horizontally);
    m.flipSelected(horizontally);
    EXPECT_DOUBLE_EQ(text->scaleX(), 1);
    EXPECT_DOUBLE_EQ(text->scaleY(), 1);
    EXPECT_NEAR(text->x(), at.x(), 1e-9);
    EXPECT_NEAR(text->y(), at.y(), 1e-9);
  }
}

TEST(MovableObjects, APenDrawingIsPickedAnywhereInItsBox) {
  Editing ed;
  Editor& m = ed.m;
  auto drawing = std::make_unique<stage::Container>(QStringLiteral("39"));
  auto strokes = std::make_unique<stage::Container>(QStringLiteral("strokes"));
  strokes->graphics().lineStyle(4, 0x000000);
  strokes->graphics().moveTo(0, 0);
  strokes->graphics().lineTo(200, 100);
  drawing->add(std::move(strokes));
  m.openPanel = "39";
  stage::Node* d = ed.make(std::move(drawing), 100, 300);
  m.openPanel = "";
  ASSERT_EQ(d->numChildren(), 3);
  EXPECT_EQ(d->at(1), m.selectionFrame.get());
  EXPECT_EQ(d->at(0)->hitArea(), d->at(2));

  stage::Node* other = ed.make(plainObject("50"), 400, 700);
  ASSERT_EQ(m.selectedObject, other);
  ed.app.tap(280, 320);  // far from the stroke, inside the drawing's box
  EXPECT_EQ(m.selectedObject, d);
  // the hit area is not seen, on screen or burnt in
  m.burnInSelected(m.selectedName());
  EXPECT_EQ(fixtures::drawingPixelAt(m, {280, 320}) >> 24, 0u);
}
