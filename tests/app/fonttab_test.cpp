// The font tab on the text panel: picking a family restyles the selected text and moves
// the highlight; swipes move the pages only while the tab is on top.
#include <gtest/gtest.h>

#include "common/fonts_installed.h"
#include "stage/text/TextField.h"
#include "app/text/CurrentTextStyle.h"
#include "inputsheet_fixtures.h"
#include "stage/display/Container.h"

namespace {

using namespace textfix;

// The font tab's ear on the first page, and a point of the grid given in tab coordinates.
void raiseFontTab(AppHarness& app) { app.tap(450, 900 + 80 - 40); }
void tapGrid(AppHarness& app, double x, double y) {
  const QPointF p = app.editor->textTool->fontTab->localToGlobal(QPointF(x, y));
  app.tap(p.x(), p.y());
}
void swipe(AppHarness& app, int offset) {
  stage::Event e;
  e.type = stage::EventType::Swipe;
  e.offsetX = offset;
  e.stagePos = QPointF(360, 1100);
  app.input.gesture(e);
  app.settle();
}
QPointF at(const stage::Node* n) { return QPointF(n->x(), n->y()); }
QString familyOf(stage::TextField* f) {
  auto div = f->styleSheet().style(QStringLiteral("div"));
  return div && div->fontFamily ? *div->fontFamily : QString();
}

TEST(FontTab, NothingSelectedGivesTheRedHintOnly) {
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  raiseFontTab(app);
  tapGrid(app, 600, 150);
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("Please choose text \n you choose image"));
  EXPECT_EQ(app.editor->statusColor(), 0xFF0000u);
  EXPECT_EQ(app.editor->textStyle->currentStyle.fontFamily, QStringLiteral("Rounds Black"));
  EXPECT_EQ(app.editor->textTool->fontHighlight->x(), 50);
}

TEST(FontTab, SquaresAndSquaresBoldFreeAreTwoFamiliesAndRestyleTheText) {
  SKIP_UNLESS_EVERY_FONT_IS_INSTALLED();
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  makeText(app, QStringLiteral("Abc"));
  TextTool& tool = *app.editor->textTool;
  stage::TextField* text = letters(app.editor->selectedObject);
  ASSERT_NE(text, nullptr);
  raiseFontTab(app);
  EXPECT_EQ(tool.fontHighlight->x(), 50);

  tapGrid(app, 600, 150);  // first page, last column, row 2
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("You can swip panel "));
  EXPECT_EQ(app.editor->statusColor(), 0xFFFF00u);
  EXPECT_EQ(familyOf(text), QStringLiteral("Squares Bold Free"));
  EXPECT_EQ(at(tool.fontHighlight), QPointF(560, 100));
  const double boldWidth = text->textWidth();

  swipe(app, 1);  // the left page
  EXPECT_EQ(tool.fontTab->x(), 720);
  tapGrid(app, -300, 150);
  EXPECT_EQ(familyOf(text), QStringLiteral("Squares"));
  EXPECT_EQ(app.editor->textStyle->currentStyle.fontFamily, QStringLiteral("Squares"));
  EXPECT_EQ(at(tool.fontHighlight), QPointF(-370, 100));
  EXPECT_NE(text->textWidth(), boldWidth) << "two different fonts";
}

TEST(FontTab, SwipesMoveThePagesOnlyWhileTheTabIsOnTop) {
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  TextTool& tool = *app.editor->textTool;
  swipe(app, -1);
  EXPECT_EQ(tool.fontTab->x(), 0) << "the base tab is on top";

  raiseFontTab(app);
  app.editor->status(QStringLiteral("hint"), 0x555555);
  swipe(app, 1);
  EXPECT_EQ(tool.fontTab->x(), 720);
  EXPECT_EQ(app.editor->statusColor(), 0xFFFF00u);
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("hint"));
  swipe(app, 1);
  EXPECT_EQ(tool.fontTab->x(), 720);
  swipe(app, -1);
  EXPECT_EQ(tool.fontTab->x(), 0);
  EXPECT_EQ(app.editor->statusLine->text(), QString());
  swipe(app, -1);
  EXPECT_EQ(tool.fontTab->x(), -720);

  // another tab raised: the font tab keeps its page and swipes do nothing
  app.tap(150, 900 + 80 - 40);  // the base tab's ear
  swipe(app, 1);
  EXPECT_EQ(tool.fontTab->x(), -720);

  // the next opening starts on the first page with the highlight on the first cell
  tool.closePanel();
  openPanel(app);
  EXPECT_EQ(tool.fontTab->x(), 0);
  EXPECT_EQ(at(tool.fontHighlight), QPointF(50, 0));
}

}  // namespace
