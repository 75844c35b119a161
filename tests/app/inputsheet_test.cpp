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
  // The stamps are taken from the harness clock, so a fixed time makes them predictable: "Sun, jul
  // 4, 2021" and "0: 5".
  app.clock.setLocalDateTime(QDateTime(QDate(2021, 7, 4), QTime(0, 5)));  // a Sunday
  editingScreen(app);
  openPanel(app);
  openSheet(app);
  TextTool& tool = *app.editor->textTool;
  // A new text starts with two spaces, so "a" is at index 2 and "b" at 3, which makes 3 the caret
  // position between them.
  EXPECT_EQ(field(app)->text(), QStringLiteral("  "));
  EXPECT_EQ(app.stage.frameRate(), 5);
  type(app, QStringLiteral("ab"));
  field(app)->setSelection(3, 3);  // between "a" and "b"
  tapSheet(app, QStringLiteral("date_myText"));
  EXPECT_EQ(field(app)->text(), QStringLiteral("  aSun, jul 4, 2021b"));
  // The caret must have moved behind the date, because the time is joined straight onto it: "2021"
  // and "0: 5" read as "20210: 5", with "b" still last.
  tapSheet(app, QStringLiteral("time_myText"));
  EXPECT_EQ(field(app)->text(), QStringLiteral("  aSun, jul 4, 20210: 5b"));
  ASSERT_NE(app.input.textFocus().client(), nullptr) << "the focus goes back to the field";

  tapSheet(app, QStringLiteral("btn"));
  // "OK" takes the whole sheet down: the tool's pointers are cleared and the node is gone from the
  // tree, while the text panel stays open.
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
  Editor& editor = *app.editor;
  ASSERT_EQ(editor.movables.size(), 1u);
  // Kept as a pointer so that the end of the test can tell the same object from a rebuilt one with
  // equal contents.
  stage::Node* original = editor.selectedObject;
  const QString name = original->name();
  // The second comma-separated part of the name is the key under which the editor keeps the text's
  // filter lists.
  const QString serial = name.section(QLatin1Char(','), 1, 1);
  original->setPosition(100, 300);
  stage::FilterList blur;
  blur.add(stage::BlurFilter(8, 8, 1));
  // The blur is set both in the editor's list and on the letters, as it would be for a text that
  // already shows its effect.
  editor.letterFilters[serial] = blur;
  letters(original)->setFilters(blur);

  // Starting the edit takes the text out of movables and drops the selection. The sheet puts its
  // own two spaces before the text's two, hence four before "orig".
  app.tap(QStringLiteral("panel_le/tab1_sp/edite_myText"));
  TextTool& tool = *editor.textTool;
  ASSERT_NE(tool.inputSheet, nullptr);
  EXPECT_EQ(field(app)->text(), QStringLiteral("    orig"));
  EXPECT_TRUE(editor.movables.empty());
  EXPECT_EQ(editor.selectedObject, nullptr);
  EXPECT_TRUE(tool.editing);

  // Giving up the edit must undo all of that: the object returns with its parent, name, position,
  // selection frame and filter list, and with two spaces, not the four seen in the sheet.
  app.backKey();
  EXPECT_EQ(tool.inputSheet, nullptr);
  ASSERT_EQ(editor.movables.size(), 1u);
  EXPECT_EQ(editor.movables.front(), original) << "the same text, not a copy";
  EXPECT_EQ(original->parent(), static_cast<stage::Node*>(&editor));
  EXPECT_EQ(original->name(), name);
  EXPECT_EQ(original->x(), 100);
  EXPECT_EQ(original->y(), 300);
  EXPECT_EQ(letters(original)->text(), QStringLiteral("  orig"));
  EXPECT_EQ(editor.selectedObject, original);
  EXPECT_EQ(editor.selectionFrame->parent(), original);
  EXPECT_EQ(editor.letterFilters.count(serial), 1u);
  EXPECT_FALSE(tool.editing);
  EXPECT_EQ(editor.openPanel, QStringLiteral("16")) << "the panel is still open";

  // the next new text takes no effects of the edit that was given up
  editor.selectedObject = nullptr;
  makeText(app, QStringLiteral("new"));
  ASSERT_EQ(editor.movables.size(), 2u);
  // Filters carried over from the abandoned edit would show up here, on a text that never had any.
  EXPECT_TRUE(letters(editor.movables.back())->filters().empty());
}

TEST(InputSheet, EditEndedByOkReplacesTheTextAndKeepsItsEffects) {
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  makeText(app, QStringLiteral("orig"));
  Editor& editor = *app.editor;
  stage::Node* original = editor.selectedObject;
  const QString serial = original->name().section(QLatin1Char(','), 1, 1);
  stage::FilterList blur;
  blur.add(stage::BlurFilter(8, 8, 1));
  // The lists are filled only in the editor's maps, not on the nodes, so filters found on the new
  // text must have been applied from these maps: one list for the letters, one for the object
  // around them.
  editor.letterFilters[serial] = blur;
  editor.objectFilters[serial] = blur;

  app.tap(QStringLiteral("panel_le/tab1_sp/edite_myText"));
  // The typed "!" goes in at the end, so the caret stands behind the loaded text when the sheet
  // opens.
  type(app, QStringLiteral("!"));
  tapSheet(app, QStringLiteral("btn"));
  ASSERT_EQ(editor.movables.size(), 1u);
  stage::Node* edited = editor.movables.front();
  // Unlike the back key, "OK" builds a new object. The old serial must lose its list, or entries
  // would pile up for texts that are gone.
  EXPECT_NE(edited->name().section(QLatin1Char(','), 1, 1), serial) << "a new object with a new serial";
  EXPECT_EQ(letters(edited)->text(), QStringLiteral("    orig!"));
  EXPECT_EQ(letters(edited)->filters().size(), 1u);
  EXPECT_EQ(edited->filters().size(), 1u);
  EXPECT_EQ(editor.letterFilters.count(serial), 0u) << "the replaced text's lists are gone";
  EXPECT_FALSE(editor.textTool->editing);
}

// Three layers are open, and each back key may close only the topmost one, so the state below it
// is checked after every press.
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
  // Handed directly to the dispatcher, with no pointer events before it. With the sheet up it must
  // not change the tab of the panel underneath.
  app.input.gesture(swipe);
  EXPECT_EQ(tool.fontTab->x(), 0) << "the base tab is on top under the sheet";

  app.backKey();
  EXPECT_EQ(tool.wordBookOverlay, nullptr);
  ASSERT_NE(tool.inputSheet, nullptr);
  // Closing the overlay has to return the focus to the field, so that typing can go on without
  // another tap.
  EXPECT_EQ(app.input.textFocus().client(), static_cast<stage::TextInputClient*>(tool.inputField));
  // This sheet was opened for a new text, not an edit, so there is nothing to put back and
  // movables stays empty.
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
