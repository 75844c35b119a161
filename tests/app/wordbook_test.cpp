// The word book on the input sheet: registering, the 28-phrase limit, the overlay's insert
// and delete, the file across a restart, and a book whose file has not been read yet.
#include <gtest/gtest.h>

#include "stage/text/TextField.h"
#include "app/text/WordBookFile.h"
#include "app/text/WordBook.h"
#include "inputsheet_fixtures.h"

namespace {

using namespace textfix;

// Runs the word book through the whole app on a fake platform, from the stored file to the buttons
// of the input sheet and back to the file. A test may plant the file before launch, then opens the
// editing screen, the text panel and the sheet in that order, since each is reached from the one
// before. Register appends the field's text to the phrases held by the editor, and the overlay
// inserts or deletes one by press position. Deactivating the app is what triggers the save, and
// the helper here collects what was written.
QStringList wordWrites(const AppHarness& app) {
  QStringList out;
  for (const auto& w : app.platform.files->writes) {
    // Each recorded write pairs a file name with its content, and writes to other files are
    // skipped so that tests can count saves of the book alone.
    if (w.first == kWordsFile) out << w.second;
  }
  return out;
}

AppHarness::Options withWords(const QString& content) {
  AppHarness::Options o;
  // The content is captured by value because the hook runs after this function has returned.
  o.before = [content](platform::fake::FakePlatform& p) { p.files->files[kWordsFile] = content; };
  return o;
}

TEST(WordBook, PhraseWithACommaComesBackWholeAfterARestart) {
  QString saved;
  {
    AppHarness app;  // first launch: no word-book file
    editingScreen(app);
    // Without a file the book starts with one empty phrase, not with none, and that phrase counts
    // towards the limit.
    ASSERT_EQ(app.editor->wordBookPhrases, QStringList{QString()});
    openPanel(app);
    openSheet(app);
    type(app, QStringLiteral("Tokyo, 2024"));
    tapSheet(app, QStringLiteral("register_myText"));
    // The empty starting phrase plus the new one make 2.
    EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("2/28"));
    app.platform.fakeLifecycle.deactivate();
    const QStringList writes = wordWrites(app);
    ASSERT_EQ(writes.size(), 1);
    saved = writes.front();
  }
  AppHarness next(withWords(saved));
  editingScreen(next);
  ASSERT_TRUE(next.editor->wordBookPhrases.has_value());
  // The file separates phrases by commas, so a typed comma is stored in its full-width form. With
  // a plain one the split would give three phrases instead of two. The two leading spaces come
  // from the field, which starts with them.
  EXPECT_EQ(*next.editor->wordBookPhrases, (QStringList{QString(), QString::fromUtf8("  Tokyo， 2024")}));
}

TEST(WordBook, TheTwentyNinthRegisterIsRefused) {
  AppHarness app;
  editingScreen(app);
  openPanel(app);
  openSheet(app);
  type(app, QStringLiteral("x"));
  // Starting from one empty phrase, 27 presses reach 28. The same text is registered each time, so
  // duplicates are accepted.
  for (int i = 2; i <= 28; ++i) tapSheet(app, QStringLiteral("register_myText"));
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("28/28"));
  // The same words are shown again in green, so a refusal that set its own colour would be
  // noticed.
  app.editor->status(app.editor->statusLine->text(), 0x00FF00);
  tapSheet(app, QStringLiteral("register_myText"));
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("over 28 word"));
  EXPECT_EQ(app.editor->statusColor(), 0x00FF00u) << "the colour is left as it was";
  EXPECT_EQ(app.editor->wordBookPhrases->size(), 28);
  EXPECT_EQ(app.input.textFocus().client(), static_cast<stage::TextInputClient*>(field(app)));
}

TEST(WordBook, AFileWithMoreThan28OrEmptyPhrasesIsKeptAsItIs) {
  QStringList phrases;
  // Entries 1, 4, 7 and so on are empty, which shows that reading drops neither empty phrases nor
  // those beyond 28.
  for (int i = 0; i < 30; ++i) phrases << (i % 3 == 1 ? QString() : QStringLiteral("p%1").arg(i));
  const QString content = phrases.join(QLatin1Char(','));
  AppHarness app(withWords(content));
  editingScreen(app);
  ASSERT_EQ(app.editor->wordBookPhrases->size(), 30);
  openPanel(app);
  openSheet(app);
  tapSheet(app, QStringLiteral("register_myText"));
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("over 28 word"));

  tapSheet(app, QStringLiteral("display_myText"));
  TextTool& tool = *app.editor->textTool;
  ASSERT_NE(tool.wordBookOverlay, nullptr);
  // The right list takes the odd entries: entry 1 is empty and gives a bare line break, then p3
  // follows.
  EXPECT_TRUE(tool.rightList->htmlText().startsWith(QStringLiteral("<div>\np3\n")));
  // entry 1 is empty: picking it puts nothing in and closes the overlay
  tapOverlay(app, 500, 150 + 36);
  EXPECT_EQ(tool.wordBookOverlay, nullptr);
  // Only the two spaces the field starts with are left.
  EXPECT_EQ(field(app)->text(), QStringLiteral("  "));

  app.platform.fakeLifecycle.deactivate();
  // One write with the identical content: the limit of 28 stops registering but never shortens a
  // longer book.
  EXPECT_EQ(wordWrites(app), QStringList{content});
}

TEST(WordBook, OverlayDeletesAndInsertsByPressPosition) {
  AppHarness app(withWords(QStringLiteral("  one,  two,  three,  four\nline,  five")));
  editingScreen(app);
  openPanel(app);
  openSheet(app);
  type(app, QStringLiteral("ab"));
  // The field holds two spaces and "ab", so position 3 puts the caret between a and b.
  field(app)->setSelection(3, 3);
  tapSheet(app, QStringLiteral("display_myText"));
  TextTool& tool = *app.editor->textTool;
  ASSERT_NE(tool.wordBookOverlay, nullptr);
  const QString end = QString(QChar(0x3000)) + QStringLiteral("</div>");
  // Even entries go left and odd ones right, each cut to five characters after its line breaks are
  // removed. The leading spaces count, so "  three" shows as "  thr".
  EXPECT_EQ(tool.leftList->htmlText(), QStringLiteral("<div>  one\n  thr\n  fiv\n") + end);
  EXPECT_EQ(tool.rightList->htmlText(), QStringLiteral("<div>  two\n  fou\n") + end);

  tapOverlay(app, 500, 150 + 2 * 72 + 10);  // the right list's closing line
  // The press is at y 304: (304 - 150) / 72 gives row 2, and the right column makes that entry 2 *
  // 2 + 1 = 5, one past the last.
  EXPECT_NE(tool.wordBookOverlay, nullptr);
  EXPECT_EQ(app.editor->wordBookPhrases->size(), 5);

  app.tap(QStringLiteral("tmp_sp/tmp1_sp/toggle7_btn"));
  ASSERT_EQ(tool.wordBookModeSwitch->currentFrame(), 2);
  tapOverlay(app, 100, 150 + 10);  // delete entry 0
  ASSERT_NE(tool.wordBookOverlay, nullptr) << "the overlay stays open in delete mode";
  EXPECT_EQ(*app.editor->wordBookPhrases,
            (QStringList{"  two", "  three", "  four\nline", "  five"}));
  // Both lists are rebuilt after a deletion, so the entries behind the deleted one change columns.
  EXPECT_TRUE(tool.leftList->htmlText().startsWith(QStringLiteral("<div>  two\n  fou\n")));

  app.tap(QStringLiteral("tmp_sp/tmp1_sp/toggle7_btn"));
  tapOverlay(app, 500, 150 + 72 + 10);  // entry 3 in insert mode
  EXPECT_EQ(tool.wordBookOverlay, nullptr);
  // Row 1 on the right is entry 3, which is "  five" now that entry 0 is gone. It goes in at the
  // caret, between a and b.
  EXPECT_EQ(field(app)->text(), QStringLiteral("  a  fiveb"));
  EXPECT_EQ(app.input.textFocus().client(), static_cast<stage::TextInputClient*>(field(app)));

  // the mode switch starts in insert mode at every opening, and the close square closes
  tapSheet(app, QStringLiteral("display_myText"));
  ASSERT_NE(tool.wordBookOverlay, nullptr);
  EXPECT_EQ(tool.wordBookModeSwitch->currentFrame(), 1);
  app.tap(QStringLiteral("tmp_sp/tmp1_sp/remove1_btn"));
  EXPECT_EQ(tool.wordBookOverlay, nullptr);
  EXPECT_NE(tool.inputSheet, nullptr);
}

TEST(WordBook, NothingHappensBeforeTheFileIsRead) {
  AppHarness::Options o;
  o.before = [](platform::fake::FakePlatform& p) {
    // Held reads stay pending until released by name, so the editor can be opened while the book
    // is still unread.
    p.files->holdReads = true;
    p.files->files[kWordsFile] = QStringLiteral("kept");
  };
  AppHarness app(o);
  app.platform.files->release(QStringLiteral("2018_5_29.txt"));
  app.settle();
  editingScreen(app);
  // No value means not read yet, which differs from an empty book. Registering now would build on
  // a list that the file has yet to supply.
  ASSERT_FALSE(app.editor->wordBookPhrases.has_value());
  openPanel(app);
  openSheet(app);
  // A marker text: if either button reported anything, it would be replaced.
  app.editor->status(QStringLiteral("before"));
  tapSheet(app, QStringLiteral("register_myText"));
  tapSheet(app, QStringLiteral("display_myText"));
  EXPECT_EQ(app.editor->statusLine->text(), QStringLiteral("before"));
  EXPECT_EQ(app.editor->textTool->wordBookOverlay, nullptr);
  EXPECT_FALSE(app.editor->wordBookPhrases.has_value());

  app.platform.files->release(kWordsFile);
  app.settle();
  ASSERT_TRUE(app.editor->wordBookPhrases.has_value());
  EXPECT_EQ(*app.editor->wordBookPhrases, QStringList{QStringLiteral("kept")});
}

}  // namespace

// Although it stands after the unnamed namespace, this test still reaches the helpers above and,
// through the using-directive there, those of textfix.
TEST(WordBook, ABookPastItsBoundsIsAFailedReadAndNeverWrittenBack) {
  // Up to the bounds every phrase is kept and written back; past either bound the file
  // is left as it is, and the overlay lists no more rows than it can show.
  const QString phrase = QStringLiteral("  phrase");
  struct Case {
    const char* what;
    QString content;
    bool kept;
  };
  const Case cases[] = {
      {"as many phrases as allowed", QStringList(WordBookFile::kMaxPhrases, phrase).join(','), true},
      {"one phrase more", QStringList(WordBookFile::kMaxPhrases + 1, phrase).join(','), false},
      {"past the size bound", QString(int(WordBookFile::kMaxBytes) + 1, QLatin1Char('x')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppHarness app(withWords(c.content));
    editingScreen(app);
    ASSERT_TRUE(app.editor->wordBookPhrases.has_value());
    // A failed read leaves one entry, the same count as a first launch, so the editor stays
    // usable.
    EXPECT_EQ(app.editor->wordBookPhrases->size(), c.kept ? WordBookFile::kMaxPhrases : 1);
    openPanel(app);
    openSheet(app);
    tapSheet(app, QStringLiteral("display_myText"));
    TextTool& tool = *app.editor->textTool;
    ASSERT_NE(tool.wordBookOverlay, nullptr);
    // Each listed row ends in one line break, so counting them counts the rows.
    EXPECT_LE(tool.leftList->htmlText().count('\n'), WordBook::kListedRows);
    app.platform.fakeLifecycle.deactivate();
    // After a failed read not even an unchanged book is saved, as that would replace the user's
    // file with the single starting entry.
    EXPECT_EQ(wordWrites(app), c.kept ? QStringList{c.content} : QStringList{});
    EXPECT_EQ(app.platform.files->files.value(kWordsFile), c.content);
  }
}
