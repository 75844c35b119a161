// The pattern fill tool: who is admitted, its panel and the choice of tile by the tap's x,
// the photo tile (also one that arrives after the panel closed, or never), "paste", the
// close square and the back key.
#include <gtest/gtest.h>

#include "fills_fixture.h"
#include "platform/fake/FakePlatform.h"

using platform::fake::FakePlatform;

namespace {

// The photo stays on its way until answer(): the camera roll waits for its permission.
void holdThePhoto(FillApp& f) {
  // With the status Unknown the tap on load_myText has to ask, and the Hold reply leaves that
  // request open. Call this before the tap, or the pick runs straight through.
  auto& perms = f.app.platform.fakePermissions;
  perms.setStatus(platform::Permission::CameraRoll, platform::PermissionStatus::Unknown);
  perms.setReply(platform::Permission::CameraRoll, platform::fake::FakePermissions::Reply::Hold);
}
// Granting the held request lets the pick go on, and settle() then runs the work still pending, so
// a check after this call sees the final state.
void answer(FillApp& f) {
  f.app.platform.fakePermissions.answer(platform::Permission::CameraRoll, true);
  f.app.settle();
}

// qRgb sets alpha to 255, so the picture is opaque and a white or transparent pixel in a tile
// can't come from it.
QImage solid(int w, int h, QRgb colour) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(colour);
  return img;
}

}  // namespace

TEST(PatternFill, PanelHoldsTheCloseSquarePasteLoadImageAndSixTiles) {
  FillApp f;
  f.textWithPanel();
  EXPECT_EQ(f.m.openPanel, QStringLiteral("17"));
  stage::Node* panel = f.panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->y(), 900);
  for (const char* name : {"remove_btn", "paste_btn", "load_myText", "container"}) {
    EXPECT_NE(panel->byName(QString::fromLatin1(name)), nullptr) << name;
  }
  stage::Node* strip = f.strip();
  ASSERT_EQ(strip->numChildren(), 6);
  for (int i = 0; i < 6; ++i) {
    stage::Node* tile = strip->at(i);
    // Tiles are 100 wide on a pitch of 120, which leaves gaps of 20: tile 1 covers 120 to 220 and
    // tile 2 starts at 240.
    EXPECT_EQ(tile->x(), i * 120);
    EXPECT_EQ(FillApp::paintOf(tile), f.patternFill().tileAt(i));
    const auto& r = *f.patternFill().tileAt(i);
    EXPECT_EQ(r.width(), 100);
    EXPECT_EQ(r.height(), 100);
    // The shift by 24 leaves the alpha byte. Three corners and the middle must be fully opaque, so
    // the text's own colour can't show through there.
    for (QPoint p : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99), QPoint(99, 0)}) {
      EXPECT_EQ(r.pixel(p.x(), p.y()) >> 24, 255u) << i;
    }
  }
  // The six patterns differ.
  for (int i = 0; i < 6; ++i) {
    // Starting j at i + 1 compares each pair once, 15 pairs for six tiles, and never a pattern
    // with itself.
    for (int j = i + 1; j < 6; ++j) EXPECT_NE(PatternTiles::pattern(i), PatternTiles::pattern(j)) << i << j;
  }

  f.app.tap(QStringLiteral("panel_le/remove_btn"));
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_EQ(f.m.openPanel, QString());
}

// The choice doesn't follow the tile edges exactly. 130 lies on the tile drawn at 120 and still
// picks tile 0, while 150 picks tile 1; likewise 250 picks 1 and 270 picks 2. A tap in a gap fills
// nothing: 110 falls between 100 and 120, 230 between 220 and 240, 590 between 580 and 600.
TEST(PatternFill, TheTapsXInTheStripChoosesTheTile) {
  const struct {
    double x;
    int tile;  // -1: nothing filled
  } cases[] = {{50, 0}, {130, 0}, {150, 1}, {250, 1}, {270, 2}, {390, 3}, {510, 4}, {630, 5},
               {690, 5}, {110, -1}, {230, -1}, {590, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // A new app for each x keeps a fill from an earlier case from passing for this one's.
    FillApp f;
    stage::Node* text = f.textWithPanel();
    f.tapStrip(c.x);
    stage::Node* group = FillApp::group(text);
    if (c.tile < 0) {
      EXPECT_EQ(group, nullptr);
      EXPECT_FALSE(LetterFill::hasLetterFill(*text));
    } else {
      ASSERT_NE(group, nullptr);
      // Pointers are compared here, so the text has to be painted with the tool's own tile and not
      // with an equal copy.
      EXPECT_EQ(FillApp::paintOf(group), f.patternFill().tileAt(c.tile));
    }
  }
}

TEST(PatternFill, AdmissionRefusesShapesFilledTextsAndNoSelection) {
  {
    FillApp f;
    f.tapPatternFill();
    EXPECT_EQ(f.panel(), nullptr);
    EXPECT_EQ(f.status(), QStringLiteral("Plese make text"));
    EXPECT_EQ(f.statusColor(), 0xFF0000u);
  }
  // These kinds are selected when the tool is tapped, so the refusal is about the kind of object:
  // yellow "impossible", not the red hint given when nothing is selected.
  for (const char* kind : {"34", "36", "39", "50"}) {
    FillApp f;
    f.m.createMovable(fixtures::plainObject(QString::fromLatin1(kind)));
    f.tapPatternFill();
    EXPECT_EQ(f.panel(), nullptr) << kind;
    EXPECT_EQ(f.status(), QStringLiteral("impossible")) << kind;
    EXPECT_EQ(f.statusColor(), 0xFFFF00u) << kind;
  }
  {
    // A filled text: the refusal, then the back key only clears the mark.
    FillApp f;
    f.textWithPanel();
    f.tapTile(0);
    // The panel is closed first so that the next tap on the tool is a new admission, which now
    // meets a text that already has a fill.
    f.app.tap(QStringLiteral("panel_le/remove_btn"));
    f.tapPatternFill();
    EXPECT_EQ(f.panel(), nullptr);
    EXPECT_EQ(f.status(), QStringLiteral("texture, gradation is impossible"));
    EXPECT_EQ(f.statusColor(), 0xFF0000u);
    // The refusal leaves openPanel at "17" with no panel on the stage. The back key is spent on
    // that mark, and the unchanged object count shows that it doesn't take the text away.
    EXPECT_EQ(f.m.openPanel, QStringLiteral("17"));
    const std::size_t objects = f.m.movables.size();
    f.app.backKey();
    EXPECT_EQ(f.m.openPanel, QString());
    EXPECT_EQ(f.m.movables.size(), objects);
    EXPECT_NE(f.m.pictureContainer, nullptr);  // still on the editing screen
  }
  {
    // Selected but without the frame: nothing at all.
    FillApp f;
    f.makeText(QStringLiteral("no frame"));
    f.m.selectionFrame.detach();
    // A known status is set first, because a silent refusal can only be told from a written one if
    // "before" is still there afterwards.
    f.m.status(QStringLiteral("before"), 0x555555);
    f.tapPatternFill();
    EXPECT_EQ(f.panel(), nullptr);
    EXPECT_EQ(f.status(), QStringLiteral("before"));
  }
}

TEST(PatternFill, TilesDoNothingWithoutAFramedSelection) {
  FillApp f;
  stage::Node* text = f.textWithPanel();
  // The two conditions go one after the other: first the frame is off while selectedObject is
  // still set, then the selection is cleared as well. The panel stays open throughout, so the taps
  // still reach the strip.
  f.m.selectionFrame.detach();
  f.tapTile(2);
  EXPECT_FALSE(LetterFill::hasLetterFill(*text));
  f.m.selectedObject = nullptr;
  f.tapTile(2);
  EXPECT_FALSE(LetterFill::hasLetterFill(*text));
  EXPECT_NE(f.panel(), nullptr);
}

TEST(PatternFill, PasteBurnsTheFilledTextInAndCloses) {
  FillApp f;
  f.textWithPanel();
  f.tapTile(3);
  // Counted after the fill, so the one entry more comes from the paste alone. The text leaves
  // movables in the same step, as it is now part of the drawing.
  const std::size_t entries = f.m.drawingHistory.size();
  f.app.tap(QStringLiteral("panel_le/paste_btn"));
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_EQ(f.m.openPanel, QString());
  EXPECT_TRUE(f.m.movables.empty());
  EXPECT_EQ(f.m.drawingHistory.size(), entries + 1);
}

TEST(PatternFill, BackKeyClosesThePanelAndKeepsTheFill) {
  FillApp f;
  stage::Node* text = f.textWithPanel();
  f.tapTile(1);
  f.app.backKey();
  EXPECT_EQ(f.panel(), nullptr);
  EXPECT_EQ(f.m.openPanel, QString());
  // This stops the test if the back key removed the object, before the text pointer is used again
  // below.
  ASSERT_FALSE(f.m.movables.empty());
  EXPECT_TRUE(LetterFill::hasLetterFill(*text));
  EXPECT_NE(f.m.pictureContainer, nullptr);
}

TEST(PatternFill, PhotoTileIsThePhotosTopLeftOnWhiteAndFillsTheText) {
  FillApp f;
  stage::Node* text = f.textWithPanel();
  f.app.platform.cameraRoll->browseResult = FakePlatform::pickedPicture(solid(60, 40, qRgb(200, 30, 40)));
  // Cleared by hand so that the check after the tap proves the tap set it, before settle() lets
  // the pick finish.
  f.m.exitPrevented_ = false;
  f.app.tap(QStringLiteral("panel_le/load_myText"));
  EXPECT_TRUE(f.m.exitPrevented_);
  f.app.settle();
  ASSERT_NE(f.patternFill().photoTile, nullptr);
  const auto& tile = *f.patternFill().photoTile;
  EXPECT_EQ(tile.width(), 100);
  EXPECT_EQ(tile.height(), 100);
  // qRgb(200, 30, 40) is C8 1E 28 in hex. The 60 x 40 photo isn't stretched: (59, 39) is its last
  // pixel, and column 60 and row 40 are already white.
  EXPECT_EQ(tile.pixel(10, 10), 0xFFC81E28u);
  EXPECT_EQ(tile.pixel(59, 39), 0xFFC81E28u);
  EXPECT_EQ(tile.pixel(60, 10), 0xFFFFFFFFu);
  EXPECT_EQ(tile.pixel(10, 40), 0xFFFFFFFFu);
  EXPECT_EQ(tile.pixel(99, 99), 0xFFFFFFFFu);
  EXPECT_EQ(FillApp::paintOf(FillApp::group(text)), f.patternFill().photoTile);

  // A photo chosen while the panel is open replaces the fill made in the same opening.
  f.tapTile(2);
  // Larger than the tile this time, so the photo covers it to the last pixel and no white is left
  // at (99, 99).
  f.app.platform.cameraRoll->browseResult = FakePlatform::pickedPicture(solid(300, 300, qRgb(0, 0, 255)));
  f.app.tap(QStringLiteral("panel_le/load_myText"));
  f.app.settle();
  // One group and one plain copy after several fills: a new fill takes the place of the old one
  // and doesn't stack on it.
  EXPECT_EQ(FillApp::count(text, LetterFill::kFillGroupName), 1);
  EXPECT_EQ(FillApp::count(text, LetterFill::kPlainCopyName), 1);
  EXPECT_EQ(FillApp::paintOf(FillApp::group(text)), f.patternFill().photoTile);
  EXPECT_EQ(f.patternFill().photoTile->pixel(99, 99), 0xFF0000FFu);
}

TEST(PatternFill, PhotoArrivingAfterThePanelClosedFillsOnlyAnAdmissibleText) {
  enum class Before { Nothing, FilledThisOpening, FrameGone, Shape };
  for (Before before : {Before::Nothing, Before::FilledThisOpening, Before::FrameGone, Before::Shape}) {
    SCOPED_TRACE(int(before));
    FillApp f;
    stage::Node* text = f.textWithPanel();
    if (before == Before::FilledThisOpening) f.tapTile(4);
    f.app.platform.cameraRoll->browseResult = FakePlatform::pickedPicture(solid(120, 120, qRgb(0, 160, 0)));
    holdThePhoto(f);
    f.app.tap(QStringLiteral("panel_le/load_myText"));
    // Closed before the picker answers.
    f.app.tap(QStringLiteral("panel_le/remove_btn"));
    ASSERT_EQ(f.panel(), nullptr);
    stage::Node* shape = nullptr;
    if (before == Before::FrameGone) f.m.selectionFrame.detach();
    if (before == Before::Shape) {
      // Creating the shape moves the frame from the text to it, so when the photo arrives the
      // selection is an object the tool refuses. Neither the shape nor the text may be filled.
      shape = f.m.createMovable(fixtures::plainObject(QStringLiteral("50")));
      ASSERT_EQ(f.m.selectionFrame->parent(), shape);
    }
    stage::Node* groupBefore = FillApp::group(text);
    answer(f);
    ASSERT_NE(f.patternFill().photoTile, nullptr);  // the tile is made in every case

    switch (before) {
      // Closing the panel doesn't cancel the request: with the frame still on an unfilled text,
      // the late photo fills it.
      case Before::Nothing:
        ASSERT_NE(FillApp::group(text), nullptr);
        EXPECT_EQ(FillApp::paintOf(FillApp::group(text)), f.patternFill().photoTile);
        break;
      case Before::FilledThisOpening:
        EXPECT_EQ(FillApp::group(text), groupBefore);
        // Tile 4 is wavesTile. With the panel closed the existing fill wins, whereas with it open
        // a photo replaces the fill.
        EXPECT_EQ(FillApp::paintOf(groupBefore), f.patternFill().wavesTile);
        break;
      case Before::FrameGone:
        EXPECT_FALSE(LetterFill::hasLetterFill(*text));
        break;
      case Before::Shape:
        EXPECT_FALSE(LetterFill::hasLetterFill(*text));
        EXPECT_EQ(FillApp::group(shape), nullptr);
        break;
    }
  }
}

TEST(PatternFill, ARefusedOrFailedPhotoLeavesTextAndPanelAsTheyAre) {
  enum class Fault { PickFailed, Cancelled, DecoderFails, PermissionRefused, NotAPicture };
  for (Fault fault :
       {Fault::PickFailed, Fault::Cancelled, Fault::DecoderFails, Fault::PermissionRefused, Fault::NotAPicture}) {
    SCOPED_TRACE(int(fault));
    FillApp f;
    stage::Node* text = f.textWithPanel();
    auto& roll = *f.app.platform.cameraRoll;
    // A good picture is the starting point, so each case fails only through the fault set below.
    roll.browseResult = FakePlatform::pickedPicture(solid(50, 50, qRgb(9, 9, 9)));
    switch (fault) {
      case Fault::PickFailed: roll.browseResult = FakePlatform::pickFailed(); break;
      case Fault::Cancelled: roll.browseResult = {platform::PickStatus::Cancelled, {}, {}, {}}; break;
      case Fault::DecoderFails: f.app.platform.decoder->fail = true; break;
      case Fault::PermissionRefused:
        f.app.platform.fakePermissions.setStatus(platform::Permission::CameraRoll, platform::PermissionStatus::Denied);
        f.app.platform.fakePermissions.setReply(platform::Permission::CameraRoll,
                                                platform::fake::FakePermissions::Reply::Refuse);
        break;
      case Fault::NotAPicture: roll.browseResult = FakePlatform::pickedBytes(QByteArray("not a picture")); break;
    }
    f.m.status(QStringLiteral("before"), 0x555555);
    f.app.tap(QStringLiteral("panel_le/load_myText"));
    f.app.settle();
    EXPECT_EQ(f.patternFill().photoTile, nullptr);
    EXPECT_FALSE(LetterFill::hasLetterFill(*text));
    EXPECT_NE(f.panel(), nullptr);
    EXPECT_EQ(f.status(), QStringLiteral("before"));
    EXPECT_EQ(f.m.openPanel, QStringLiteral("17"));
  }
}

TEST(PatternFill, AToolTakenOffTheLaneGetsNoLatePhoto) {
  FillApp f;
  stage::Node* text = f.textWithPanel();
  f.app.platform.cameraRoll->browseResult = FakePlatform::pickedPicture(solid(20, 20, qRgb(1, 2, 3)));
  holdThePhoto(f);
  f.app.tap(QStringLiteral("panel_le/load_myText"));
  f.app.tap(QStringLiteral("panel_le/remove_btn"));
  // The tool is released and retiredTool_ emptied before the answer, so the grant comes when the
  // editor holds the tool in neither place. Only the text is checked afterwards, since
  // patternFill() has no tool to give.
  f.m.releaseTool(17);
  f.m.retiredTool_.reset();
  answer(f);
  EXPECT_FALSE(LetterFill::hasLetterFill(*text));
}
