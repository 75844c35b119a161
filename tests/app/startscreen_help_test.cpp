// The help page as the user reads it: the content laid out from the help file, taller
// than the screen, legible at its top and further down once dragged.
#include <gtest/gtest.h>

#include "app/editor/HelpPage.h"
#include "app/harness/AppHarness.h"
#include "stage/text/TextField.h"

namespace {

// Share of the rows in `band` that hold dark text pixels.
double inkedRows(const QImage& shot, int top, int bottom) {
  int rows = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 110; x < 690; ++x) {
      const QRgb c = shot.pixel(x, y);
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 0x80) {
        ++rows;
        break;
      }
    }
  }
  return double(rows) / (bottom - top);
}

TEST(HelpPage, ContentFromTheHelpFileReadsAtTheTopAndFurtherDown) {
  AppHarness app;
  app.tap(QStringLiteral("start_sp/help_btn"));
  auto* content = dynamic_cast<HelpPage*>(app.find(QStringLiteral("help_sp/UnderText")));
  ASSERT_NE(content, nullptr);
  EXPECT_GT(content->contentHeight(), 3 * 1280.0) << "every section of the help file";
  EXPECT_DOUBLE_EQ(content->height(), content->contentHeight());

  QImage top = app.render();
  top.save(QStringLiteral("help_top.png"));
  EXPECT_GT(inkedRows(top, 110, 1280), 0.4);
  EXPECT_EQ(top.pixel(700, 1270) & 0xFFFFFF, 0xFFFFFFu) << "the white sheet";

  // Dragged up by five screens: still text, still the sheet under it.
  app.press(360, 1200);
  for (int y = 1100; y >= -5200; y -= 300) app.move(360, y);
  app.move(360, -5200);
  app.release(360, -5200);
  app.settle();
  EXPECT_DOUBLE_EQ(content->y(), -6400);
  QImage further = app.render();
  further.save(QStringLiteral("help_further.png"));
  EXPECT_GT(inkedRows(further, 100, 1280), 0.4);
}

TEST(HelpPage, AMissingHelpFileGivesAPlainTallSheet) {
  HelpPage content(QStringLiteral("/nonexistent/help.json"));
  EXPECT_GT(content.contentHeight(), 1280.0);
  EXPECT_EQ(content.numChildren(), 0);
}

}  // namespace
