/*
 * Checks that camera, camera roll and storage count as granted at once, while the answers to
 * requests arrive after the calls have returned, one true for each.
 */
#include "TestSupport.h"
#include "platform/DesktopPermissions.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DesktopPermissions, GrantedAndAnsweredOnALaterTurn) {
  DesktopPermissions permissions;
  QList<bool> answers;
  for (Permission p : {Permission::Camera, Permission::CameraRoll, Permission::Storage}) {
    EXPECT_TRUE(permissions.granted(p));
    permissions.request(p, [&](bool granted) { answers << granted; });
  }
  EXPECT_TRUE(answers.isEmpty()) << "no answer inside the call";
  ASSERT_TRUE(testsupport::waitFor([&] { return answers.size() == 3; }));
  EXPECT_EQ(answers, (QList<bool>{true, true, true}));
}
