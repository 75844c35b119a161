/*
 * Checks how a clip moves through its frames and how an SVG file becomes a clip. Playback is
 * driven first by direct ticks, one frame each, and then by a manual clock, so nothing waits for
 * real time. The SVG test writes its own file, loads it and reads pixels from the rendered stage.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/display/Clip.h"
#include "stage/display/SvgArt.h"

using namespace stage;

TEST(CoreClip, FramesAdvanceWithTheStageAndRunTheirActions) {
  Stage stage;
  Clip* clip = stage.add(std::make_unique<Clip>(4));
  QStringList log;
  // The clip already shows frame 1, so this stop has no effect until the frame is entered again,
  // as happens after the loop below.
  clip->setFrameAction(1, FrameAction{true, std::nullopt, {}});
  clip->setFrameAction(3, FrameAction{false, QString("third"), [&](Clip& c) { log << QString::number(c.currentFrame()); }});
  clip->setFrameAction(4, FrameAction{true, std::nullopt, {}});
  EXPECT_EQ(clip->totalFrames(), 4);
  EXPECT_EQ(clip->currentFrame(), 1);

  stage.tick();
  EXPECT_EQ(clip->currentFrame(), 2);  // playing from the start like an ordinary clip
  stage.tick();
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->name(), "third");
  EXPECT_EQ(log, QStringList({"3"}));
  stage.tick();
  // This extra tick would loop back to frame 1 if the stop on frame 4 had not worked.
  stage.tick();
  EXPECT_EQ(clip->currentFrame(), 4);  // frame 4 stops
  EXPECT_FALSE(clip->isPlaying());

  clip->gotoAndPlay(2);
  stage.tick();
  stage.tick();
  EXPECT_EQ(clip->currentFrame(), 4);
  clip->gotoAndStop(1);
  stage.tick();
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->play();
  stage.tick();
  stage.tick();
  stage.tick();
  EXPECT_EQ(clip->currentFrame(), 4);
  // An empty action removes the stop; otherwise the checks below could not tell looping from
  // halting.
  clip->setFrameAction(4, {});
  clip->play();
  stage.tick();
  EXPECT_EQ(clip->currentFrame(), 1);  // loops; frame 1 stops again
  EXPECT_FALSE(clip->isPlaying());

  // The stage ticks at its frame rate on a clock.
  ManualClock clock;
  int frames = 0;
  stage.addEventListener(EventType::EnterFrame, [&](Event&) { ++frames; });
  stage.setFrameRate(5);
  stage.startTicking(clock);
  clock.advance(1000);
  // At 5 frames a second a frame is due every 200 ms, so 1000 ms gives 5.
  EXPECT_EQ(frames, 5);
  // Rates above the limit are clamped, not refused: 100 becomes 60.
  stage.setFrameRate(100);
  EXPECT_EQ(stage.frameRate(), 60);
  stage.stopTicking();
  clock.advance(1000);
  EXPECT_EQ(frames, 5);
}

TEST(CoreClip, ClipFromSvgHasOneFramePerGroup) {
  QTemporaryDir dir;
  const QString path = dir.filePath("toggle.svg");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The unfilled rectangle in each group gives both frames the full 100 x 50 bounds; the coloured
  // halves alone would be 50 wide.
  f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
    <g id="frame1"><rect width="100" height="50" fill="none"/><rect x="0" y="0" width="50" height="50" fill="#ff0000"/></g>
    <g id="frame2"><rect width="100" height="50" fill="none"/><rect x="50" y="0" width="50" height="50" fill="#0000ff"/></g>
  </svg>)");
  // Closing flushes the buffered text to disk before the file is loaded.
  f.close();
  auto clip = Clip::fromSvg(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->totalFrames(), 2);
  EXPECT_EQ(clip->localBounds(), QRectF(0, 0, 100, 50));
  clip->stop();
  Stage stage;
  Clip* c = stage.add(std::move(clip));
  c->setScaleX(4);
  c->setScaleY(4);
  QImage one = stage.renderToImage();
  // At scale 4, stage (100, 100) is (25, 25) in the clip, in the left half, and (300, 100) is (75,
  // 25), in the right half.
  EXPECT_EQ(one.pixel(100, 100), qRgb(255, 0, 0));
  EXPECT_EQ(one.pixel(300, 100), qRgb(255, 255, 255));
  c->gotoAndStop(2);
  QImage two = stage.renderToImage();
  EXPECT_EQ(two.pixel(100, 100), qRgb(255, 255, 255));
  EXPECT_EQ(two.pixel(300, 100), qRgb(0, 0, 255));
  EXPECT_TRUE(c->hitTestPoint({390, 190}, true));  // the transparent rectangle takes hits
  EXPECT_EQ(Clip::fromSvg(dir.filePath("missing.svg")), nullptr);
}
