// The date and time stamps as the input sheet writes them.
#include <gtest/gtest.h>

#include "app/text/Stamps.h"

namespace {

// One moment and the two stamps expected for it; the strings are read as UTF-8.
struct StampCase {
  QDateTime at;
  const char* date;
  const char* time;
};

class StampForms : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampForms, DateAndTime) {
  const StampCase c = GetParam();
  EXPECT_EQ(Stamps::date(c.at), QString::fromUtf8(c.date));
  EXPECT_EQ(Stamps::time(c.at), QString::fromUtf8(c.time));
}

// The rows pin down the odd spots of the format: minutes below ten have a space and no zero ("9:
// 5"), hours count from 0 to 23, and July is in lower case while January, February and December
// are not.
INSTANTIATE_TEST_SUITE_P(
    Days, StampForms,
    ::testing::Values(StampCase{QDateTime(QDate(2020, 1, 5), QTime(9, 5)), "Sun, Jan 5, 2020", "9: 5"},
                      StampCase{QDateTime(QDate(2021, 7, 31), QTime(0, 5)), "Sat, jul 31, 2021", "0: 5"},
                      StampCase{QDateTime(QDate(2024, 12, 16), QTime(14, 30)), "Mon, Dec 16, 2024", "14: 30"},
                      StampCase{QDateTime(QDate(2019, 2, 28), QTime(23, 59)), "Thu, Feb 28, 2019", "23: 59"}));

// Position 9 in a text of two letters means its end, and -1 means its start.
TEST(StampForms, InsertAtClampsToTheText) {
  EXPECT_EQ(Stamps::insertAt(QStringLiteral("abcd"), 2, QStringLiteral("X")), QStringLiteral("abXcd"));
  EXPECT_EQ(Stamps::insertAt(QStringLiteral("ab"), 9, QStringLiteral("X")), QStringLiteral("abX"));
  EXPECT_EQ(Stamps::insertAt(QStringLiteral("ab"), -1, QStringLiteral("X")), QStringLiteral("Xab"));
}

}  // namespace
