/*
 * Checks that exiting() is true when no handler is set or when the handler calls exit(), false
 * when the handler holds back, and that deactivate() runs its own handler.
 */
#include "platform/DesktopLifecycle.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DesktopLifecycle, ExitingTellsWhetherTheAppAskedToExit) {
  DesktopLifecycle life;
  int quits = 0, deactivations = 0;
  life.setExitAction([&] { ++quits; });
  EXPECT_TRUE(life.exiting()) << "no handler: nothing holds the exit";

  bool letGo = false;
  life.onExiting([&] {
    if (letGo) life.exit();
  });
  life.onDeactivate([&] { ++deactivations; });
  EXPECT_FALSE(life.exiting());
  EXPECT_EQ(quits, 0);
  letGo = true;
  EXPECT_TRUE(life.exiting());
  EXPECT_EQ(quits, 1);
  life.deactivate();
  EXPECT_EQ(deactivations, 1);
}
