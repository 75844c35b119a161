// The letter fill on texts and shapes: the children it leaves, the plain copy in the current
// text style under letters that keep theirs, the mask, restyling, the selection frame, a
// second fill, and burning a filled text into the picture.
#include <gtest/gtest.h>

#include "common/fonts_installed.h"
#include "app/effects/EffectTool.h"
#include "app/controls/TwoStateSwitch.h"
#include "fills_fixture.h"
#include "stage/display/Container.h"
#include "stage/text/TextField.h"

namespace {

// Fills texts and shapes through the pattern panel or by calling LetterFill directly, then
// inspects the children and pixels that result. In a text the letters move into a group on top and
// mask its paint, while a plain copy takes their place as child 0; a shape keeps its drawing, and
// a copy of it is the mask. Pixel tests probe the glyphs before the fill and compare those points
// with the tile afterwards. familyOf() reads the family from a field's "div" style and is empty
// for a node that is no text field.
QString familyOf(const stage::Node* field) {
  auto* f = dynamic_cast<const stage::TextField*>(field);
  if (!f) return {};
  return f->styleSheet().style(QStringLiteral("div")).value_or(stage::TextStyle()).fontFamily.value_or(QString());
}

}  // namespace

TEST(LetterFill, TextGetsThePlainCopyFirstAndTheFillGroupOnTop) {
  FillApp f;
  stage::Node* text = f.makeText(QStringLiteral("Hello <b>&"));
  auto* letters = TextApp::field(text);
  // Measured before the fill, because the paint rectangle is later checked against the size the
  // letters had on their own.
  const double w = letters->width(), h = letters->height();
  // The current text style changes after the text was made.
  f.textStyle().currentFamily = QStringLiteral("Lobster");
  f.textStyle().composeStyle();
  f.tapPatternFill();
  ASSERT_NE(f.panel(), nullptr);
  f.tapTile(2);

  ASSERT_EQ(text->at(0)->name(), LetterFill::kPlainCopyName);
  // The last child is drawn on top, so the group covers the plain copy at index 0.
  stage::Node* group = text->at(text->numChildren() - 1);
  ASSERT_EQ(group->name(), LetterFill::kFillGroupName);
  EXPECT_EQ(FillApp::count(text, LetterFill::kPlainCopyName), 1);
  EXPECT_EQ(FillApp::count(text, LetterFill::kFillGroupName), 1);
  EXPECT_EQ(f.m.selectionFrame->parent(), text);

  // The letters themselves moved into the group, masking its paint.
  ASSERT_EQ(group->numChildren(), 1);
  EXPECT_EQ(group->at(0), letters);
  EXPECT_EQ(letters->name(), QStringLiteral("text"));
  EXPECT_EQ(letters->blendMode(), stage::BlendMode::Alpha);
  EXPECT_TRUE(letters->cached());
  EXPECT_TRUE(group->cached());
  EXPECT_EQ(FillApp::paintOf(group), f.patternFill().ginghamTile);
  // The paint is inset by 3 on all four sides: a field 120 wide and 40 high is painted from (3, 3)
  // with a size of 114 x 34.
  const QRectF paint = group->graphics().bounds();
  EXPECT_NEAR(paint.x(), 3, 1e-6);
  EXPECT_NEAR(paint.y(), 3, 1e-6);
  EXPECT_NEAR(paint.width(), w - 6, 1e-6);
  EXPECT_NEAR(paint.height(), h - 6, 1e-6);

  // The copy: the same text, in the current style; the letters keep the style they had.
  auto* copy = dynamic_cast<stage::TextField*>(text->at(0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), letters->text());
  EXPECT_EQ(familyOf(copy), QStringLiteral("Lobster"));
  EXPECT_EQ(familyOf(letters), QStringLiteral("Rounds Black"));
  EXPECT_FALSE(copy->selectable());
  EXPECT_TRUE(copy->multiline());
  EXPECT_FALSE(copy->wordWrap());
  EXPECT_FALSE(copy->vertical());
  EXPECT_EQ(copy->type(), stage::TextFieldType::Dynamic);
}

TEST(LetterFill, VerticalLettersGetAVerticalCopy) {
  FillApp f;
  stage::Node* text = f.makeText(QStringLiteral("縦書き"));
  // Set on the field itself after the text was made, so the copy can only be vertical if the fill
  // takes the direction from the letters.
  TextApp::field(text)->setVertical(true);
  f.tapPatternFill();
  f.tapTile(0);
  auto* copy = dynamic_cast<stage::TextField*>(text->at(0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), LetterFill::kPlainCopyName);
  EXPECT_TRUE(copy->vertical());
}

TEST(LetterFill, SecondFillKeepsOneGroupAndOneCopyAndFillsTheFormerCopy) {
  FillApp f;
  stage::Node* text = f.textWithPanel();
  f.tapTile(1);
  // Kept for comparing pointers: the second fill takes the text at child 0 as its letters, so this
  // copy becomes the mask and a new one is made beneath it.
  stage::Node* firstCopy = text->at(0);
  // The family changes between the two taps, which lets the new copy be told from the first one by
  // its style.
  f.textStyle().currentFamily = QStringLiteral("Lobster");
  f.textStyle().composeStyle();
  f.tapTile(4);

  EXPECT_EQ(FillApp::count(text, LetterFill::kPlainCopyName), 1);
  EXPECT_EQ(FillApp::count(text, LetterFill::kFillGroupName), 1);
  stage::Node* group = FillApp::group(text);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->numChildren(), 1);
  EXPECT_EQ(group->at(0), firstCopy);
  EXPECT_EQ(group->at(0)->blendMode(), stage::BlendMode::Alpha);
  EXPECT_EQ(FillApp::paintOf(group), f.patternFill().wavesTile);
  EXPECT_NE(text->at(0), firstCopy);
  EXPECT_EQ(familyOf(text->at(0)), QStringLiteral("Lobster"));
}

TEST(LetterFill, TheTileShowsOnlyInsideTheLetters) {
  SKIP_UNLESS_EVERY_FONT_IS_INSTALLED();
  FillApp f;
  stage::Node* text = f.makeText(QStringLiteral("MOW"));
  auto* letters = TextApp::field(text);
  const int w = int(letters->width()), h = int(letters->height());
  // Probed before the fill, while the field still draws plain letters. The area stays 8 away from
  // the edges because the probe looks 6 further out: at x = 8 it reads down to x = 2, still inside
  // the raster.
  const GlyphProbe probe = probeGlyphs(*drawnAlone(*letters, w, h), QRect(8, 8, w - 16, h - 16));
  // Without enough points the loops below would pass without checking much.
  ASSERT_GT(probe.inside.size(), 20u);
  ASSERT_GT(probe.outside.size(), 20u);

  f.tapPatternFill();
  f.tapTile(3);
  stage::Node* group = FillApp::group(text);
  ASSERT_NE(group, nullptr);
  const auto tile = f.patternFill().checksTile;

  // Drawn alone, without caches.
  auto alone = drawnAlone(*group, w, h);
  for (QPoint p : probe.inside) {
    // The tile is 100 pixels square and repeats from the group's origin, so the point (250, 30) is
    // compared with the tile's pixel (50, 30).
    ASSERT_TRUE(near(alone->pixel(p.x(), p.y()), tile->pixel(p.x() % 100, p.y() % 100))) << p.x() << "," << p.y();
  }
  for (QPoint p : probe.outside) ASSERT_EQ(alone->pixel(p.x(), p.y()) >> 24, 0u) << p.x() << "," << p.y();

  // On the screen, through the cached layers.
  const QImage screen = f.app.render();
  for (QPoint p : probe.inside) {
    // Adding 0.5 aims at the middle of the pixel, so cutting the mapped position down to whole
    // numbers does not slip to a neighbour.
    const QPointF at = group->localToGlobal(QPointF(p.x() + 0.5, p.y() + 0.5));
    const std::uint32_t shown = screen.pixel(int(at.x()), int(at.y()));
    // Screen pixels may differ by 20 per channel instead of the default 12; near() compares alpha
    // as well as the three colours.
    ASSERT_TRUE(near(shown, tile->pixel(p.x() % 100, p.y() % 100), 20)) << p.x() << "," << p.y();
  }
}

TEST(LetterFill, RestylingAFilledTextRestylesTheCopyAndTheLettersKeepTheirStyle) {
  FillApp f;
  stage::Node* text = f.textWithPanel();
  f.tapTile(0);
  stage::Node* letters = FillApp::group(text)->at(0);
  f.textStyle().currentFamily = QStringLiteral("Lobster");
  f.textStyle().composeStyle();
  // The text is still selected from textWithPanel(), so this restyles its child 0, which after a
  // fill is the plain copy and no longer the letters.
  f.m.restyleSelectedText();
  EXPECT_EQ(familyOf(text->at(0)), QStringLiteral("Lobster"));
  EXPECT_EQ(familyOf(letters), QStringLiteral("Rounds Black"));
}

TEST(LetterFill, TouchingAFilledTextFramesThePlainCopy) {
  FillApp f;
  stage::Node* text = f.textWithPanel(QStringLiteral("Frame me"));
  f.tapTile(5);
  // The panel is closed first, so that the press below is an ordinary touch on the text with no
  // pattern panel open.
  f.app.tap(QStringLiteral("panel_le/remove_btn"));
  ASSERT_EQ(f.panel(), nullptr);
  stage::Node* copy = text->at(0);
  const QPointF centre = copy->localToGlobal(QPointF(copy->width() / 2, copy->height() / 2));
  f.app.press(centre.x(), centre.y());
  f.app.release(centre.x(), centre.y());
  ASSERT_EQ(f.m.selectionFrame->parent(), text);
  const QRectF frame = f.m.selectionFrame->graphics().bounds();
  // The frame's outline lies 1.5 outside the copy on every side: a copy at x = 0 with a width of
  // 100 gives bounds from -1.5 to 101.5, a width of 103.
  EXPECT_NEAR(frame.x() + 1.5, copy->x(), 1e-6);
  EXPECT_NEAR(frame.y() + 1.5, copy->y(), 1e-6);
  EXPECT_NEAR(frame.width() - 3, copy->width(), 1e-6);
  EXPECT_NEAR(frame.height() - 3, copy->height(), 1e-6);
}

TEST(LetterFill, BurningAFilledTextInDrawsTheFillAsShown) {
  FillApp f;
  stage::Node* text = f.makeText(QStringLiteral("MOW"));
  auto* letters = TextApp::field(text);
  const int w = int(letters->width()), h = int(letters->height());
  const GlyphProbe probe = probeGlyphs(*drawnAlone(*letters, w, h), QRect(8, 8, w - 16, h - 16));
  f.tapPatternFill();
  f.tapTile(1);
  stage::Node* group = FillApp::group(text);
  ASSERT_NE(group, nullptr);
  std::vector<std::pair<QPointF, QPoint>> inside, outside;
  // Mapped now because the paste takes the object away, and the group can't be asked for positions
  // afterwards. The global point finds the pixel in the picture, the local one its colour in the
  // tile.
  for (QPoint p : probe.inside) inside.push_back({group->localToGlobal(QPointF(p.x() + 0.5, p.y() + 0.5)), p});
  for (QPoint p : probe.outside) outside.push_back({group->localToGlobal(QPointF(p.x() + 0.5, p.y() + 0.5)), p});
  const auto tile = f.patternFill().stripesTile;

  f.app.tap(QStringLiteral("panel_le/paste_btn"));
  EXPECT_EQ(f.panel(), nullptr);
  // The text was the only movable object, so an empty list means it now exists only as pixels in
  // the picture.
  EXPECT_TRUE(f.m.movables.empty());
  for (const auto& [at, p] : inside) {
    ASSERT_TRUE(near(fixtures::drawingPixelAt(f.m, at), tile->pixel(p.x() % 100, p.y() % 100), 20))
        << p.x() << "," << p.y();
  }
  // Between the glyphs the drawing layer stays clear (the copy lies under the letters, in
  // the same style; the box is off).
  for (const auto& [at, p] : outside) ASSERT_EQ(fixtures::drawingPixelAt(f.m, at) >> 24, 0u) << p.x() << "," << p.y();
}

namespace {

// A round balloon: its drawing is the child named "34", under a body and the two handles.
std::unique_ptr<stage::Container> roundBalloon() {
  auto obj = fixtures::balloon(QStringLiteral("34"));
  auto drawing = std::make_unique<stage::Container>(QStringLiteral("34"));
  drawing->graphics().beginFill(0xFFFFFF);
  drawing->graphics().drawEllipse(0, 0, 200, 120);
  drawing->graphics().endFill();
  // Inserted at index 1, which leaves the balloon's first child where it was and the remaining
  // ones above the drawing.
  obj->addAt(std::move(drawing), 1);
  return obj;
}

}  // namespace

TEST(LetterFill, EachShapeKindGetsAVectorCopyOfItsDrawingUnderTheFirstTile) {
  for (const char* kind : {"34", "36", "39", "50"}) {
    SCOPED_TRACE(kind);
    FillApp f;
    // The panel is opened over a text first; the shape is made and selected while it stays open,
    // and the tiles then apply to the new selection.
    f.textWithPanel();
    const QString k = QString::fromLatin1(kind);
    auto made = k == QLatin1String("34")   ? roundBalloon()
                : k == QLatin1String("36") ? fixtures::balloon(k)
                                           : fixtures::plainObject(k, 200, 120);
    stage::Node* obj = f.m.createMovable(std::move(made));
    obj->setPosition(260, 420);
    // A touch selects it with its frame, as while the panel is open.
    f.app.press(260 + 100, 420 + 60);
    f.app.release(260 + 100, 420 + 60);
    ASSERT_EQ(f.m.selectionFrame->parent(), obj);
    stage::Node* drawing = LetterFill::shapeDrawing(*obj);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->name(), k == QLatin1String("34") ? QStringLiteral("34") : QStringLiteral("body"));
    // Counted once the selection frame is among the children, so two fills must raise the number
    // by exactly one, the group.
    const int before = obj->numChildren();
    // The pattern's paint on a shape takes its size from the selection frame, unlike a text, where
    // the letters' field sets it.
    const QSizeF frame(f.m.selectionFrame->width(), f.m.selectionFrame->height());

    f.tapTile(4);
    f.tapTile(2);  // a second fill replaces the first
    ASSERT_EQ(obj->numChildren(), before + 1);
    stage::Node* group = obj->at(obj->numChildren() - 1);
    ASSERT_EQ(group->name(), LetterFill::kFillGroupName);
    // On a shape the tapped tile does not choose the paint: index 2 gives dotsTile here, while the
    // same index on a text gives ginghamTile.
    EXPECT_EQ(FillApp::paintOf(group), f.patternFill().dotsTile);
    // The group is the topmost child, so it has to let presses through to whatever lies beneath
    // it, such as a balloon's handles.
    EXPECT_FALSE(group->mouseEnabled());
    const QRectF paint = group->graphics().bounds();
    EXPECT_NEAR(paint.x(), 0, 1e-6);
    EXPECT_NEAR(paint.y(), 0, 1e-6);
    EXPECT_NEAR(paint.width(), frame.width(), 1e-6);
    EXPECT_NEAR(paint.height(), frame.height(), 1e-6);
    ASSERT_EQ(group->numChildren(), 1);
    stage::Node* copy = group->at(0);
    // The mask bears the gradient group's name even inside a pattern's group, so a search by that
    // name can also meet masks.
    EXPECT_EQ(copy->name(), LetterFill::kGradientGroupName);
    EXPECT_EQ(copy->blendMode(), stage::BlendMode::Alpha);
    // An equal number of drawing commands and an equal matrix show that the mask repeats the
    // vector drawing in place, and is not a bitmap of it.
    EXPECT_EQ(copy->graphics().commands().size(), drawing->graphics().commands().size());
    EXPECT_EQ(copy->matrix().toTransform(), drawing->matrix().toTransform());
    EXPECT_EQ(LetterFill::shapeDrawing(*obj), drawing);  // the drawing stays where it was
    // Stays false for a shape even with a fill group on it, so it can't be used to ask whether a
    // shape has been filled.
    EXPECT_FALSE(LetterFill::hasLetterFill(*obj));
  }
}

TEST(LetterFill, APatternFilledBalloonKeepsDraggableTailHandles) {
  FillApp f;
  f.textWithPanel();
  stage::Node* obj = f.m.createMovable(fixtures::balloon(QStringLiteral("36")));
  // The press selects the balloon while the panel is open, so the tile goes to it and not to the
  // text.
  f.app.press(460, 535);
  f.app.release(460, 535);
  f.tapTile(0);
  ASSERT_NE(FillApp::group(obj), nullptr);
  stage::Node* tip = obj->byName(QStringLiteral("popOut_sp"));
  const QPointF at = tip->localToGlobal(QPointF(0, 0));
  const double x0 = tip->x();
  // The handle now lies under the fill group. If the group took the press, the tip would not
  // follow the drag of 30 and its x would stay the same.
  f.app.press(at.x(), at.y());
  f.app.move(at.x() + 30, at.y());
  f.app.release(at.x() + 30, at.y());
  EXPECT_NEAR(tip->x(), x0 + 30, 1e-6);
}

TEST(LetterFill, ARealRoundBalloonSelectedUnderTheOpenPanelTakesThePattern) {
  FillApp f;
  f.m.putToolOnLane(34);
  // The balloon comes from its own tool here and not from a fixture, so the fill meets the
  // children that the tool really builds.
  ASSERT_TRUE(fixtures::tapTool(f.app, 34));
  stage::Node* balloon = f.m.selectedObject;
  ASSERT_NE(balloon, nullptr);
  ASSERT_EQ(balloon->name().left(2), QStringLiteral("34"));
  f.app.tap(QStringLiteral("panel_le/remove_btn"));
  stage::Node* text = f.makeText(QStringLiteral("Hi"));
  // Moves the text so that the press on the balloon's centre further down selects the balloon.
  text->setPosition(40, 200);
  f.tapPatternFill();
  ASSERT_NE(f.panel(), nullptr);

  stage::Node* drawing = balloon->byName(QStringLiteral("34"));
  ASSERT_NE(drawing, nullptr);
  const QRectF body = drawing->localBounds();
  const QPointF centre = balloon->localToGlobal(body.center());
  f.app.press(centre.x(), centre.y());
  f.app.release(centre.x(), centre.y());
  ASSERT_EQ(f.m.selectedObject, balloon);
  ASSERT_EQ(f.m.selectionFrame->parent(), balloon);
  f.tapTile(3);
  stage::Node* group = FillApp::group(balloon);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(balloon->at(balloon->numChildren() - 1), group);
  EXPECT_EQ(FillApp::paintOf(group), f.patternFill().dotsTile);
  EXPECT_EQ(group->at(0)->graphics().commands().size(), drawing->graphics().commands().size());
  // The paint shows where the balloon's drawing is opaque.
  const QImage screen = f.app.render();
  // Setting this variable saves the rendered screen for viewing by eye; the checks are the same
  // with or without it.
  if (qEnvironmentVariableIsSet("PHOTODECO_FILLS_LOOK")) screen.save(QStringLiteral("/tmp/fills-balloon.png"));
  const QPointF in = group->localToGlobal(QPointF(body.center().x(), body.center().y()));
  // Mapping the point back gives the offset from the group's origin, where the tile starts
  // repeating: a local (130, 245) is compared with the tile's pixel (30, 45).
  const QPointF local = group->globalToLocal(in);
  const std::uint32_t want = f.patternFill().dotsTile->pixel(int(local.x()) % 100, int(local.y()) % 100);
  EXPECT_TRUE(near(screen.pixel(int(in.x()), int(in.y())), want, 24));
  // Nothing of the paint outside the drawing, though the paint rectangle takes in the
  // handles' corner too.
  const QRectF paint = group->graphics().bounds();
  auto alone = drawnAlone(*group, int(paint.right()) + 1, int(paint.bottom()) + 1);
  // Two opposite corners, 5 in from the edges of the paint rectangle but outside the round
  // drawing. Zero alpha there shows that the mask cuts the paint, as the rectangle alone would
  // colour them.
  EXPECT_EQ(alone->pixel(5, int(paint.bottom()) - 5) >> 24, 0u);
  EXPECT_EQ(alone->pixel(int(paint.right()) - 5, 5) >> 24, 0u);
}

TEST(LetterFill, AnEffectOnAFilledTextGoesOnThePlainCopy) {
  FillApp f;
  stage::Node* text = f.textWithPanel();
  f.tapTile(2);
  f.app.tap(QStringLiteral("panel_le/remove_btn"));
  stage::Node* letters = FillApp::group(text)->at(0);
  // The bevel tool, with its inner/outer switch pressed, puts the letters' list on child 0.
  if (!f.m.toolAt(25)) f.m.putToolOnLane(25);
  ASSERT_TRUE(fixtures::tapTool(f.app, 25));
  EffectTool* bevel = effectToolOf(f.m, 25);
  ASSERT_NE(bevel, nullptr);
  ASSERT_NE(bevel->innerOuterSwitch, nullptr);
  const QPointF c = bevel->innerOuterSwitch->localToGlobal(QPointF(88, 27));
  f.app.tap(c.x(), c.y());
  // The effect tool addresses child 0, and after a fill that is the plain copy. The letters in the
  // group stay without a filter, and the group keeps them as its mask.
  EXPECT_EQ(text->at(0)->name(), LetterFill::kPlainCopyName);
  EXPECT_EQ(text->at(0)->filters().size(), 1u);
  EXPECT_TRUE(letters->filters().empty());
  EXPECT_EQ(FillApp::group(text)->at(0), letters);
}

namespace {

// Makes a paint callback that covers whatever rectangle the fill hands it with one colour. The
// colour is captured by value, so the callback stays valid after this function returns.
LetterFill::Paint plain(std::uint32_t colour) {
  return [colour](stage::Graphics& g, const QRectF& r) {
    g.beginFill(colour);
    g.drawRect(r.x(), r.y(), r.width(), r.height());
    g.endFill();
  };
}

}  // namespace

// The gradient fill's side of the letter fill, as its tool will call it: a text painted over
// the whole field, shapes with their paint rectangle by kind, groups stacking.
TEST(LetterFill, GradientFillOfATextPaintsTheWholeField) {
  FillApp f;
  stage::Node* text = f.makeText(QStringLiteral("grad"));
  auto* letters = TextApp::field(text);
  const double w = letters->width(), h = letters->height();
  stage::StyleSheet sheet;
  const auto made = LetterFill::fillText(f.m, *text, LetterFill::By::Gradient, plain(0x000000), sheet);
  ASSERT_NE(made.group, nullptr);
  EXPECT_EQ(made.group->name(), LetterFill::kFillGroupName);
  // A gradient starts at the field's corner and takes its full size, without the inset of 3 that
  // the pattern fill leaves.
  EXPECT_EQ(made.paintRect, QRectF(0, 0, w, h));
  EXPECT_EQ(text->at(0)->name(), LetterFill::kPlainCopyName);
  EXPECT_EQ(made.group->at(0), letters);
}

TEST(LetterFill, GradientFillOfShapesByKindStacksGroupsAndHintsOnBalloons) {
  for (const char* kind : {"34", "36", "39", "50"}) {
    SCOPED_TRACE(kind);
    FillApp f;
    const QString k = QString::fromLatin1(kind);
    auto made = k == QLatin1String("34")   ? roundBalloon()
                : k == QLatin1String("36") ? fixtures::balloon(k)
                                           : fixtures::plainObject(k, 200, 120);
    // Puts the tail's tip at a known place, because a balloon's paint rectangle is expected to
    // start there. Kinds without such a child are left as they are.
    if (stage::Node* tip = made->byName(QStringLiteral("popOut_sp"))) tip->setPosition(-30, -40);
    stage::Node* obj = f.m.createMovable(std::move(made));
    // Sets a known status first, so that a kind which gives no hint can be recognised by the text
    // being unchanged.
    f.m.status(QStringLiteral("before"), 0x555555);
    const auto first = LetterFill::fillShape(f.m, *obj, LetterFill::By::Gradient, plain(0x00FF00));
    const auto second = LetterFill::fillShape(f.m, *obj, LetterFill::By::Gradient, plain(0x00FF00));
    ASSERT_NE(first.group, nullptr);
    ASSERT_NE(second.group, nullptr);
    EXPECT_EQ(first.group->name(), LetterFill::kGradientGroupName);
    // Gradients stack, where a second pattern replaces the first. count() looks at direct children
    // only, so the masks of the same name inside the groups don't add to the 2.
    EXPECT_EQ(FillApp::count(obj, LetterFill::kGradientGroupName), 2);
    EXPECT_EQ(obj->at(obj->numChildren() - 1), second.group);
    EXPECT_EQ(first.group->at(0)->name(), LetterFill::kGradientGroupName);

    const stage::Node* drawing = LetterFill::shapeDrawing(*obj);
    const double w = drawing->width(), h = drawing->height();
    QRectF want;
    // The start and the amount taken off the size depend on the kind. For a drawing measuring 200
    // x 120, "50" gives 199 x 119 from (21, 26) and "39" gives 195 x 115 from (-10, -10).
    if (k == QLatin1String("50")) want = QRectF(21, 26, w - 1, h - 1);
    if (k == QLatin1String("39")) want = QRectF(-10, -10, w - 5, h - 5);
    if (k == QLatin1String("34") || k == QLatin1String("36")) want = QRectF(-30, -40, w - 1, h - 1);
    EXPECT_EQ(first.paintRect, want);
    const bool balloon = k == QLatin1String("34") || k == QLatin1String("36");
    EXPECT_EQ(f.status(), balloon ? QStringLiteral("use this gradiation、not change the shape") : QStringLiteral("before"));
    // The hint uses the same colour as the status set before, so the colour is the same for all
    // four kinds and only the text tells them apart.
    EXPECT_EQ(f.statusColor(), 0x555555u);
  }
}
