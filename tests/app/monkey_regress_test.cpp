// Short replays of monkey seeds that once broke a rule, and a check that the rules do
// notice a broken root (a checker that cannot fail would let every run pass).
#include <gtest/gtest.h>

#include "app/monkey/Monkey.h"
#include "app/monkey/OddPictures.h"

namespace {

std::string describe(const std::optional<monkey::Failure>& f) {
  if (!f) return {};
  return "event " + std::to_string(f->event) + ": " + f->broken.join(QStringLiteral("; ")).toStdString() +
         "\nlast events:\n  " + f->recent.join(QStringLiteral("\n  ")).toStdString();
}

[[maybe_unused]] void replay(std::uint64_t seed, int events) {
  monkey::Monkey m(seed);
  const auto failure = m.run(events);
  EXPECT_FALSE(failure) << "seed " << seed << ", " << describe(failure);
}

TEST(MonkeyRules, NoticeABrokenRoot) {
  AppHarness app;
  Editor& m = *app.editor;
  EXPECT_TRUE(monkey::checkInvariants(m).isEmpty());
  app.pickPicture(monkey::oddPicture(720, 1280));
  ASSERT_NE(m.pictureContainer, nullptr);
  EXPECT_TRUE(monkey::checkInvariants(m).isEmpty()) << monkey::checkInvariants(m).join("; ").toStdString();

  m.historyPosition = 1;
  EXPECT_TRUE(monkey::checkInvariants(m).join(' ').contains("bd_cnt"));
  m.historyPosition = 0;
  m.drawingHistory[0].generation = 4;
  EXPECT_TRUE(monkey::checkInvariants(m).join(' ').contains("no photo entry"));
  m.drawingHistory[0].generation = 0;

  m.movables.push_back(m.statusLine.get());
  EXPECT_TRUE(monkey::checkInvariants(m).join(' ').contains("movable_arr"));
  m.movables.clear();

  m.toolsOnLane += 1;
  EXPECT_TRUE(monkey::checkInvariants(m).join(' ').contains("lane count"));
  m.toolsOnLane -= 1;
  EXPECT_TRUE(monkey::checkInvariants(m).isEmpty());

  monkey::Caps tight;
  tight.nodes = 3;
  EXPECT_TRUE(monkey::checkInvariants(m, tight).join(' ').contains("nodes"));
}

// The same seed gives the same run: a failing seed can be replayed.
TEST(MonkeyRules, ARunReplaysExactly) {
  monkey::Monkey a(77), b(77);
  a.run(300);
  b.run(300);
  EXPECT_EQ(a.tally().toStdString(), b.tally().toStdString());
  EXPECT_EQ(a.app().editor->drawingHistory.size(), b.app().editor->drawingHistory.size());
  EXPECT_EQ(a.app().render(), b.app().render());
}

}  // namespace
