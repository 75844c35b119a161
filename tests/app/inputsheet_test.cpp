// The input sheet: typing a text, the stamps at the caret, "OK", and the edit of a text
// with its end by "OK" or by the back key.
#include <gtest/gtest.h>

#include "stage/text/TextField.h"
#include "app/text/TextTool.h"
#include "inputsheet_fixtures.h"
#include "stage/filters/BlurFilter.h"

namespace {

using namespace textfix;

TEST(InputSheet, StampsGoInAtTheCaretAndOkMakesTheText) {
  AppHarness app;
  app.clock.setLocalDateTime(QDateTime(QDate(2021, 7, 4), QTime(0, 5)));  // a Sunday
  editingScreen(app);
  openPanel(app);
  openSheet(app);
  TextTool& tool = *app.editor->textTool;
  EXPECT_EQ(field(app)->text(), QStringLiteral("  "));
  EXPECT_EQ(app.stage.frameRate(), 5);
  type(app, QStringLiteral("ab"));
  field(app)->setSelection(3, 3);  // between "a" and "b"
  tapSheet(app, QStringLiteral("date_myText"));
  EXPECT_EQ(field(app)->text(), QStringLiteral("  aSun, jul 4, 2021b"));
  tapSheet(app, QStringLiteral("time_myText"));
  EXPECT_EQ(field(app)->text(), QStringLiteral("  aSun, jul 4, 20210: 5b"));
  ASSERT_NE(app.input.textFocus().client(), nullptr) << "the focus goes back to the field";

  tapSheet(app, QStringLiteral("btn"));
  EXPECT_EQ(tool.inputSheet, nullptr);
  EXPECT_EQ(tool.inputField, nullptr);
  EXPECT_EQ(app.find(QStringLiteral("tmp_sp")), nullptr);
  ASSERT_EQ(app.editor->movables.size(), 1u);
  stage::Node* text = app.editor->movables.front();
  EXPECT_EQ(app.editor->selectedObject, text);
  ASSERT_NE(letters(text), nullptr);
  EXPECT_EQ(letters(text)->text(), QStringLiteral("  aSun, jul 4, 20210: 5b"));
  EXPECT_EQ(app.editor->openPanel, QStringLiteral("16"));
}

TEST(InputSheet, EditEndedByTheBackKeyPutsTheTextBack) {
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  makeText(app, QStringLiteral("orig"));
  Editor& m = *app.editor;
  ASSERT_EQ(m.movables.size(), 1u);
  stage::Node* original = m.selectedObject;
  const QString name = original->name();
  const QString serial = name.section(QLatin1Char(','), 1, 1);
  original->setPosition(100, 300);
  stage::FilterList blur;
  blur.add(stage::BlurFilter(8, 8, 1));
  m.letterFilters[serial] = blur;
  letters(original)->setFilters(blur);

  app.tap(QStringLiteral("panel_le/tab1_sp/edite_myText"));
  TextTool& tool = *m.textTool;
  ASSERT_NE(tool.inputSheet, nullptr);
  EXPECT_EQ(field(app)->text(), QStringLiteral("    orig"));
  EXPECT_TRUE(m.movables.empty());
  EXPECT_EQ(m.selectedObject, nullptr);
  EXPECT_TRUE(tool.editing);

  app.backKey();
  EXPECT_EQ(tool.inputSheet, nullptr);
  ASSERT_EQ(m.movables.size(), 1u);
  EXPECT_EQ(m.movables.front(), original) << "the same text, not a copy";
  EXPECT_EQ(original->parent(), static_cast<stage::Node*>(&m));
  EXPECT_EQ(original->name(), name);
  EXPECT_EQ(original->x(), 100);
  EXPECT_EQ(original->y(), 300);
  EXPECT_EQ(letters(original)->text(), QStringLiteral("  orig"));
  EXPECT_EQ(m.selectedObject, original);
  EXPECT_EQ(m.selectionFrame->parent(), original);
  EXPECT_EQ(m.letterFilters.count(serial), 1u);
  EXPECT_FALSE(tool.editing);
  EXPECT_EQ(m.openPanel, QStringLiteral("16")) << "the panel is still open";

  // the next new text takes no effects of the edit that was given up
  m.selectedObject = nullptr;
  makeText(app, QStringLiteral("new"));
  ASSERT_EQ(m.movables.size(), 2u);
  EXPECT_TRUE(letters(m.movables.back())->filters().empty());
}

TEST(InputSheet, EditEndedByOkReplacesTheTextAndKeepsItsEffects) {
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  makeText(app, QStringLiteral("orig"));
  Editor& m = *app.editor;
  stage::Node* original = m.selectedObject;
  const QString serial = original->name().section(QLatin1Char(','), 1, 1);
  stage::FilterList blur;
  blur.add(stage::BlurFilter(8, 8, 1));
  m.letterFilters[serial] = blur;
  m.objectFilters[serial] = blur;

  app.tap(QStringLiteral("panel_le/tab1_sp/edite_myText"));
  type(app, QStringLiteral("!"));
  tapSheet(app, QStringLiteral("btn"));
  ASSERT_EQ(m.movables.size(), 1u);
  stage::Node* edited = m.movables.front();
  EXPECT_NE(edited->name().section(QLatin1Char(','), 1, 1), serial) << "a new object with a new serial";
  EXPECT_EQ(letters(edited)->text(), QStringLiteral("    orig!"));
  EXPECT_EQ(letters(edited)->filters().size(), 1u);
  EXPECT_EQ(edited->filters().size(), 1u);
  EXPECT_EQ(m.letterFilters.count(serial), 0u) << "the replaced text's lists are gone";
  EXPECT_FALSE(m.textTool->editing);
}

TEST(InputSheet, BackKeyClosesOverlayThenSheetThenPanelAndSwipesDoNothingMeanwhile) {
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  openSheet(app);
  TextTool& tool = *app.editor->textTool;
  tapSheet(app, QStringLiteral("display_myText"));
  ASSERT_NE(tool.wordBookOverlay, nullptr);
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("memory 28 word"));

  stage::Event swipe;
  swipe.type = stage::EventType::Swipe;
  swipe.offsetX = 1;
  swipe.stagePos = QPointF(360, 600);
  app.input.gesture(swipe);
  EXPECT_EQ(tool.fontTab->x(), 0) << "the base tab is on top under the sheet";

  app.backKey();
  EXPECT_EQ(tool.wordBookOverlay, nullptr);
  ASSERT_NE(tool.inputSheet, nullptr);
  EXPECT_EQ(app.input.textFocus().client(), static_cast<stage::TextInputClient*>(tool.inputField));
  app.backKey();
  EXPECT_EQ(tool.inputSheet, nullptr);
  EXPECT_NE(tool.panelSheet, nullptr);
  EXPECT_EQ(app.editor->openPanel, QStringLiteral("16"));
  EXPECT_TRUE(app.editor->movables.empty()) << "no text was made";
  app.backKey();
  EXPECT_EQ(tool.panelSheet, nullptr);
  EXPECT_EQ(app.editor->openPanel, QString());
}

}  // namespace
