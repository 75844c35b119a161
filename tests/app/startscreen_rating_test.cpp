// The rating prompt as the start screen configures it: due after 10 days and 10 launches,
// asked again 3 days after "Later", never again after "Rate" or "Cancel".
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/harness/AppHarness.h"
#include "platform/DesktopRatingPrompt.h"

namespace {

using platform::RatingChoice;

class ChoosingDialog : public platform::RatingDialog {
 public:
  void present(const platform::RatingSettings&, Chosen done) override {
    ++shown;
    pending = std::move(done);
  }
  bool isShown() const override { return bool(pending); }
  void choose(RatingChoice c) {
    Chosen done = std::move(pending);
    pending = {};
    if (done) done(c);
  }
  int shown = 0;
  Chosen pending;
};

// The settings the app gives the rating service, as the start screen makes them.
platform::RatingSettings appSettings() {
  AppHarness app;
  const auto& configured = app.platform.rating->configured;
  return configured.isEmpty() ? platform::RatingSettings() : configured.front();
}

struct Launches {
  QTemporaryDir dir;
  QDateTime now{QDate(2025, 3, 1), QTime(10, 0)};
  platform::RatingSettings settings = appSettings();
  std::shared_ptr<ChoosingDialog> dialog = std::make_shared<ChoosingDialog>();

  // One start of the app: a new process with its own counter on the same settings file.
  std::unique_ptr<platform::DesktopRatingPrompt> launch() {
    auto counter = std::make_shared<platform::RatingCounter>(dir.filePath("rating.ini"), [this] { return now; });
    auto p = std::make_unique<platform::DesktopRatingPrompt>(counter, dialog, [](const QUrl&) { return true; });
    p->configure(settings);
    p->startMonitoring();
    return p;
  }
  void days(double n) { now = now.addSecs(qint64(n * 24 * 3600)); }
};

TEST(RatingPrompt, TheAppAsksOnlyWhenItsButtonIsTapped) {
  const platform::RatingSettings s = appSettings();
  EXPECT_EQ(s.daysUntilPrompt, 10);
  EXPECT_EQ(s.launchesUntilPrompt, 10);
  EXPECT_EQ(s.remindPeriodDays, 3);
  EXPECT_FALSE(s.promptWhenDue);
  EXPECT_TRUE(s.promptAgainForNewVersion);
  EXPECT_EQ(s.remindButton, QStringLiteral("Later"));
  EXPECT_EQ(s.cancelButton, QStringLiteral("Cancel"));
  EXPECT_EQ(s.rateButton, QStringLiteral("Rate"));
}

TEST(RatingPrompt, DueAfterTenDaysAndTenLaunchesTheLaterOfTheTwo) {
  struct Case {
    int launches;
    double daysBetween;  // between one launch and the next
    bool due;
  };
  // The first launch starts the count of days.
  for (const Case& c : {Case{10, 1.2, true},    // 10 launches over 10.8 days
                        Case{9, 2, false},      // 16 days, one launch short
                        Case{10, 1, false},     // the 10th launch after 9 days
                        Case{11, 1, true},      // the 11th after 10 days
                        Case{30, 0.3, false},   // many launches in 8.7 days
                        Case{12, 0.9, false}}) {
    Launches l;
    std::unique_ptr<platform::DesktopRatingPrompt> p;
    for (int i = 0; i < c.launches; ++i) {
      if (i) l.days(c.daysBetween);
      p = l.launch();
    }
    EXPECT_EQ(p->isDue(), c.due) << c.launches << " launches " << c.daysBetween << " days apart";
    p->promote();
    EXPECT_EQ(l.dialog->shown, c.due ? 1 : 0);
  }
}

TEST(RatingPrompt, LaterRemindsAfterThreeDaysRateAndCancelEndIt) {
  for (RatingChoice last : {RatingChoice::Rate, RatingChoice::Cancel}) {
    Launches l;
    std::unique_ptr<platform::DesktopRatingPrompt> p;
    for (int i = 0; i < 10; ++i) {
      if (i) l.days(1.5);
      p = l.launch();
    }
    p->promote();
    ASSERT_EQ(l.dialog->shown, 1);
    l.dialog->choose(RatingChoice::Later);
    EXPECT_FALSE(p->isDue());
    l.days(2.9);
    EXPECT_FALSE(l.launch()->isDue()) << "inside the remind period";
    l.days(0.2);
    p = l.launch();
    EXPECT_TRUE(p->isDue()) << "three days after Later";
    p->promote();
    ASSERT_EQ(l.dialog->shown, 2);
    l.dialog->choose(last);
    l.days(100);
    EXPECT_FALSE(l.launch()->isDue());
  }
}

}  // namespace
