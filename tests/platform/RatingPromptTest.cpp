/*
 * Checks when the rating question falls due and what each answer does to later launches. launch()
 * plays one process start: a new counter opens the same settings file, so counts and answers carry
 * over between prompts. Time is the fixture's own value, read by the counter through a callback
 * and moved on with days(). The fake dialog keeps the answer callback until a test makes a choice,
 * and page addresses are recorded instead of opened.
 */
#include "TestSupport.h"
#include "platform/DesktopRatingPrompt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class FakeDialog : public RatingDialog {
 public:
  void present(const RatingSettings& texts, Chosen done) override {
    shownTitles << texts.title;
    pending = std::move(done);
  }
  bool isShown() const override { return bool(pending); }
  // The callback is taken out before it is called, so isShown() is already false while the choice
  // is being handled.
  void choose(RatingChoice c) {
    Chosen done = std::move(pending);
    // Moving from a callable need not empty it, so it is cleared by hand for isShown() to be
    // right.
    pending = {};
    done(c);
  }
  QStringList shownTitles;
  Chosen pending;
};

struct RatingFixture : ::testing::Test {
  QTemporaryDir dir;
  QDateTime now{QDate(2024, 1, 1), QTime(9, 0)};
  std::shared_ptr<FakeDialog> dialog = std::make_shared<FakeDialog>();
  QList<QUrl> opened;
  RatingSettings settings;

  RatingFixture() {
    settings.title = "Title";
    settings.applicationVersion = "1.0";
  }

  // One process: a fresh counter on the same settings file, launched once.
  std::unique_ptr<DesktopRatingPrompt> launch() {
    // The callbacks capture this, so a prompt from here must not be used after the fixture is
    // gone.
    auto counter = std::make_shared<RatingCounter>(dir.filePath("rating.ini"), [this] { return now; });
    auto prompt = std::make_unique<DesktopRatingPrompt>(counter, dialog, [this](const QUrl& u) {
      opened << u;
      return true;
    });
    prompt->configure(settings);
    prompt->startMonitoring();
    return prompt;
  }
  void days(int n) { now = now.addDays(n); }
};

}  // namespace

TEST_F(RatingFixture, DueAfterTheDaysAndTheLaunches) {
  // Nine launches over twelve days: not yet; the tenth makes it due.
  for (int i = 0; i < 9; ++i) {
    auto p = launch();
    EXPECT_FALSE(p->isDue()) << "launch " << i + 1;
    days(1);
  }
  // The loop has already moved nine days on, so the tenth launch comes twelve days after the
  // first.
  days(3);
  auto tenth = launch();
  EXPECT_TRUE(tenth->isDue());

  // Ten launches on one day are not enough either.
  QTemporaryDir other;
  auto counter = std::make_shared<RatingCounter>(other.filePath("r.ini"), [this] { return now; });
  // Each turn needs a counter of its own, because one counter counts its process's launch just
  // once.
  for (int i = 0; i < 10; ++i) RatingCounter(other.filePath("r.ini"), [this] { return now; }).countLaunch(settings);
  EXPECT_FALSE(counter->isDue(settings));
}

TEST_F(RatingFixture, ALaunchCountsOncePerProcess) {
  auto counter = std::make_shared<RatingCounter>(dir.filePath("rating.ini"), [this] { return now; });
  for (int i = 0; i < 5; ++i) {
    DesktopRatingPrompt p(counter, dialog);
    p.configure(settings);
    p.startMonitoring();
  }
  EXPECT_EQ(counter->launches(), 1);
}

TEST_F(RatingFixture, LaterCancelAndRate) {
  for (int i = 0; i < 10; ++i) {
    launch();
    days(2);
  }
  auto p = launch();
  ASSERT_TRUE(p->isDue());
  p->promote();
  ASSERT_TRUE(dialog->isShown());
  p->promote();
  EXPECT_EQ(dialog->shownTitles.size(), 1) << "one dialog at a time";

  dialog->choose(RatingChoice::Later);
  EXPECT_FALSE(p->isDue());
  // Two days after "Later" the question still rests, and on the third it is due again.
  days(2);
  EXPECT_FALSE(p->isDue()) << "still inside the remind period";
  days(1);
  EXPECT_TRUE(p->isDue());

  // No page configured: "rate" only closes the dialog.
  p->promote();
  dialog->choose(RatingChoice::Rate);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_FALSE(p->isDue());
  days(30);
  EXPECT_FALSE(launch()->isDue()) << "rated";
}

TEST_F(RatingFixture, RateOpensTheConfiguredPageAndCancelStopsAsking) {
  settings.rateUrl = QUrl("https://example.com/app");
  for (int i = 0; i < 10; ++i) {
    launch();
    days(2);
  }
  auto p = launch();
  p->promote();
  dialog->choose(RatingChoice::Rate);
  EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.com/app")});

  // A new version is asked about afresh, and cancel stops that for good.
  settings.applicationVersion = "2.0";
  // Here the days pass before each launch, so the tenth launch of 2.0 comes 18 days after its
  // first.
  for (int i = 0; i < 10; ++i) {
    days(2);
    launch();
  }
  auto q = launch();
  ASSERT_TRUE(q->isDue());
  q->promote();
  dialog->choose(RatingChoice::Cancel);
  days(100);
  EXPECT_FALSE(launch()->isDue());
}

TEST_F(RatingFixture, PromoteWhenNotDueShowsNothing) {
  auto p = launch();
  p->promote();
  EXPECT_FALSE(dialog->isShown());
  EXPECT_TRUE(dialog->shownTitles.isEmpty());
}
