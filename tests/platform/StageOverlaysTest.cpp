/*
 * Checks two overlays drawn on the stage itself: a toast that lets touches through, fades and
 * removes itself, and a rating dialog that reports one choice and closes. The toast runs on a
 * manual clock, so its show and fade times are stepped through without waiting. The dialog gets
 * clicks sent straight to its buttons, or a back key through the dispatcher. The stage's child
 * count afterwards shows that the overlay has left.
 */
#include "platform/LabelNode.h"
#include "platform/StageRatingDialog.h"
#include "platform/StageToast.h"
#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QImage snapshot(stage::Stage& s, const char* name) {
  QImage image = s.renderToImage(0.5);
  if (qEnvironmentVariableIsSet("PHOTODECO_SAVE_RENDERS")) image.save(QStringLiteral("/tmp/%1.png").arg(name));
  return image;
}

}  // namespace

TEST(StageToast, ShowsOnTopFadesAndLeaves) {
  stage::Stage s;
  stage::ManualClock clock;
  auto* below = s.add(std::make_unique<stage::Container>("app"));
  below->graphics().beginFill(0x3366cc);
  below->graphics().drawRect(0, 0, 720, 1280);
  below->graphics().endFill();
  StageToast toast(s, clock);
  toast.show("Attaching Image...");
  LabelNode* label = toast.label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(s.at(s.numChildren() - 1), label);
  EXPECT_EQ(label->text(), "Attaching Image...");
  const QPointF middle = label->localToGlobal(QPointF(label->size().width() / 2, label->size().height() / 2));
  EXPECT_NE(s.interactiveTargetAt(middle), label) << "the toast takes no touches";
  const QImage shown = snapshot(s, "toast");
  // The snapshot is rendered at half size, so stage point (360, 640) is pixel (180, 320).
  EXPECT_NE(shown.pixel(int(middle.x() / 2), int(middle.y() / 2)), QColor(0x3366cc).rgb());

  // This stops halfway through the fade, and the wide range for alpha leaves room for the shape of
  // the curve.
  clock.advance(StageToast::kShowMs + StageToast::kFadeMs / 2);
  ASSERT_NE(toast.label(), nullptr);
  EXPECT_GT(label->alpha(), 0.2);
  EXPECT_LT(label->alpha(), 0.8);
  // A full fade time more goes past the end. The label has left the stage, so the old pointer is
  // not used again.
  clock.advance(StageToast::kFadeMs);
  EXPECT_EQ(toast.label(), nullptr);
  EXPECT_EQ(s.numChildren(), 1);

  // A new message while one shows replaces it and starts its time afresh.
  toast.show("one");
  clock.advance(StageToast::kShowMs - 100);
  toast.show("two");
  // Had the clock not been restarted, the first message's time would have run out 100 ms into this
  // step and alpha would be below 1.
  clock.advance(StageToast::kShowMs - 100);
  ASSERT_NE(toast.label(), nullptr);
  EXPECT_EQ(toast.label()->text(), "two");
  EXPECT_EQ(toast.label()->alpha(), 1);
}

TEST(StageRatingDialog, ButtonsReportTheChoiceAndCloseTheDialog) {
  struct Case {
    const char* button;
    RatingChoice choice;
  };
  const Case cases[] = {{"rating_later", RatingChoice::Later},
                        {"rating_cancel", RatingChoice::Cancel},
                        {"rating_rate", RatingChoice::Rate}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    stage::Stage s;
    auto* app = s.add(std::make_unique<stage::Container>("app"));
    app->graphics().beginFill(0x33aa33);
    app->graphics().drawRect(0, 0, 720, 1280);
    app->graphics().endFill();
    StageRatingDialog dialog(s);
    RatingSettings texts;
    texts.title = "Link to the page";
    texts.message = "Please rate.";
    texts.remindButton = "Later";
    texts.cancelButton = "Cancel";
    texts.rateButton = "Rate";
    std::optional<RatingChoice> got;
    dialog.present(texts, [&](RatingChoice r) { got = r; });
    ASSERT_TRUE(dialog.isShown());
    // The second call must leave the first callback in place, since the click below has to answer
    // that one.
    dialog.present(texts, [&](RatingChoice) { FAIL() << "a second dialog"; });
    snapshot(s, "rating");

    // The cover swallows presses outside the panel.
    stage::Node* hit = s.interactiveTargetAt(QPointF(20, 20));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(dialog.root()->contains(hit));

    stage::Node* button = dialog.root()->byName(c.button);
    ASSERT_NE(button, nullptr);
    const QRectF box = button->getBounds(nullptr);
    // The click is dispatched to the button directly, so this hit test is what shows that a real
    // press at its centre would reach it.
    EXPECT_EQ(s.interactiveTargetAt(box.center()), button);
    stage::Event click;
    click.type = stage::EventType::Click;
    button->dispatchEvent(click);
    EXPECT_EQ(got, c.choice);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(s.numChildren(), 1);
  }
}

// The back key answers the question as "Later" does, and is heard no more once it is gone.
TEST(StageRatingDialog, TheBackKeyClosesItAsLater) {
  stage::Stage s;
  stage::Dispatcher input(s);
  StageRatingDialog dialog(s);
  RatingSettings texts;
  texts.title = "Link to the page";
  texts.remindButton = "Later";
  texts.cancelButton = "Cancel";
  texts.rateButton = "Rate";
  int answers = 0;
  std::optional<RatingChoice> got;
  dialog.present(texts, [&](RatingChoice r) {
    got = r;
    ++answers;
  });
  ASSERT_TRUE(dialog.isShown());
  EXPECT_TRUE(input.keyDown(stage::Key::Back, 0)) << "the key was taken";
  EXPECT_EQ(got, RatingChoice::Later);
  EXPECT_FALSE(dialog.isShown());
  // No app container was added here, so an empty stage is expected.
  EXPECT_EQ(s.numChildren(), 0);
  // With the dialog gone nobody takes the key, and the answer count below shows that neither this
  // key nor Enter reaches the old callback.
  EXPECT_FALSE(input.keyDown(stage::Key::Back, 10));
  input.keyDown(stage::Key::Enter, 20);
  EXPECT_EQ(answers, 1);
}
