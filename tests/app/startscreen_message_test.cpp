// The start screen's message box as the user sees it: the headings at their sizes and
// colours, the ideographic spaces that indent the request, and the texts that replace it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/harness/AppHarness.h"
#include "app/lane/LaneFile.h"

namespace {

// A run of rows of one ink colour inside a box of the screen.
struct Band {
  int top, bottom;  // inclusive
  int left;         // leftmost inked column
  int height() const { return bottom - top + 1; }
};

std::vector<Band> inkBands(const QImage& shot, const QRect& box, const std::function<bool(QRgb)>& ink) {
  std::vector<Band> bands;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    int left = -1;
    for (int x = box.left(); x <= box.right(); ++x) {
      if (ink(shot.pixel(x, y))) {
        left = x;
        break;
      }
    }
    if (left < 0) continue;
    if (!bands.empty() && bands.back().bottom == y - 1) {
      bands.back().bottom = y;
      bands.back().left = std::min(bands.back().left, left);
    } else {
      bands.push_back({y, y, left});
    }
  }
  return bands;
}

bool red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }
bool darkGrey(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 0x70; }

// Inside the box's border.
const QRect kBox(22, 882, 676, 336);

TEST(StartScreenMessage, HeadingsAtTheirSizesAndTheRequestIndentedByIdeographicSpaces) {
  AppHarness app;
  const QImage shot = app.render();
  shot.save(QStringLiteral("start_screen_message.png"));

  // "Thank you for using this application." in the 33-px heading, dark grey.
  const auto grey = inkBands(shot, kBox, darkGrey);
  ASSERT_EQ(grey.size(), 1u);
  EXPECT_NEAR(grey[0].height(), 33 * 0.95, 5);

  // "If you like it", an empty line, then "\u3000\u3000Please rate ★ 5, ★ 4 " in the
  // 40-px heading, red.
  const auto reds = inkBands(shot, kBox, red);
  ASSERT_EQ(reds.size(), 2u);
  EXPECT_NEAR(reds[0].height(), 40 * 0.95, 6);
  EXPECT_GT(reds[0].top, grey[0].bottom);
  EXPECT_GT(reds[1].top - reds[0].bottom, 40) << "the empty line between them";
  EXPECT_NEAR(reds[1].left - reds[0].left, 2 * 40, 8) << "two ideographic spaces of 40 px";
  EXPECT_TRUE(app.editor->startMessage->text().contains(QStringLiteral("\u3000\u3000Please rate")));
}

TEST(StartScreenMessage, PermissionTextsFitTheBox) {
  using Reply = platform::fake::FakePermissions::Reply;
  for (Reply reply : {Reply::Grant, Reply::Refuse}) {
    AppHarness::Options o;
    o.grantAll = false;
    o.before = [reply](platform::fake::FakePlatform& p) {
      p.fakePermissions.setReply(platform::Permission::Storage, reply);
    };
    AppHarness app(o);
    app.tap(100, 150);
    const QImage shot = app.render();
    shot.save(reply == Reply::Grant ? QStringLiteral("start_screen_granted.png")
                                    : QStringLiteral("start_screen_refused.png"));
    // Both headings show, and the last line of text ends above the box's foot.
    const auto reds = inkBands(shot, kBox, red);
    const auto grey = inkBands(shot, kBox, darkGrey);
    ASSERT_FALSE(reds.empty());
    ASSERT_FALSE(grey.empty());
    EXPECT_LT(std::max(reds.back().bottom, grey.back().bottom), kBox.bottom() - 4);
    // The long Japanese lines wrap inside the box.
    EXPECT_GE(reds.size() + grey.size(), 3u);
  }
}

}  // namespace
