// The text tool's input sheet: the input field with "OK", the word book with its overlay,
// the date and time stamps, and the edit of the selected text.
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "app/objects/MovableName.h"
#include "app/controls/CaptionButton.h"
#include "app/editor/Editor.h"
#include "app/text/TextTool.h"
#include "app/text/CurrentTextStyle.h"
#include "app/text/Stamps.h"
#include "app/controls/LabelButton.h"
#include "app/controls/TwoStateSwitch.h"
#include "app/controls/ToolPanel.h"
#include "app/text/WordBook.h"
#include "stage/Clock.h"
#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"
#include "stage/kit/PushButton.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextField.h"

namespace {

const QString kOverWords = QStringLiteral("over 28 word");
const QString kMemoryWords = QStringLiteral("memory 28 word");
const QString kListFamily = QStringLiteral("GenEi");

using movablename::serialOf;

// A word-book list: rich text that takes no presses, so the overlay's own handler finds the
// entry from where the press fell.
std::unique_ptr<stage::TextField> makeList(const QString& name, double x, const stage::StyleSheet& sheet) {
  auto list = std::make_unique<stage::TextField>(name);
  list->setMouseEnabled(false);
  list->setSelectable(false);
  list->setMultiline(true);
  list->setWordWrap(false);
  list->setEmbedFonts(true);
  // Fixed column: the centred style centres each line in it.
  list->setSize(WordBook::kListWidth, WordBook::kListHeight);
  list->setPosition(x, WordBook::kListTop);
  list->setStyleSheet(sheet);
  return list;
}

// The list style with its line pitch set to the overlay's row height, so that each listed
// entry stands in the row a press there picks.
stage::StyleSheet listSheet(CurrentTextStyle* style) {
  stage::StyleSheet sheet;
  if (style) sheet = style->wordBookListSheet(kListFamily);
  stage::TextStyle div = sheet.style(QStringLiteral("div")).value_or(stage::TextStyle{});
  const double size = div.fontSize.value_or(60);
  const QFontMetricsF metrics(stage::FontLibrary::shared().font(kListFamily, size));
  div.leading = std::max(0.0, WordBook::kRowHeight - metrics.height());
  sheet.setStyle(QStringLiteral("div"), div);
  return sheet;
}

}  // namespace

// ---------------------------------------------------------------- the sheet

namespace {
// The field starts at screen y 280 (the sheet's 60 and its own 220) and ends 20 above the foot.
constexpr double kFieldMaxHeight = 1280 - 280 - 20;
}  // namespace

void TextTool::openInputSheet(const QString& initial) {
  if (!editor || inputSheet) return;
  auto sheet = std::make_unique<stage::Container>(QStringLiteral("tmp_sp"));
  sheet->setPosition(0, 60);
  auto& g = sheet->graphics();
  g.beginFill(0xFAFAFA, 0.9);
  g.drawRect(0, 0, 720, 1280);
  g.endFill();
  inputSheet = sheet.get();

  auto ok = captionButton(QStringLiteral("btn"), QStringLiteral("OK"), 44, QStringLiteral("_ゴシック"));
  ok->setSize(180, 100);
  ok->setPosition(520, 20);
  okButton = inputSheet->add(std::move(ok));

  registerLabel = std::make_unique<LabelButton>(QStringLiteral("register"), inputSheet, QRectF(20, 20, 160, 70), 30,
                                                QStringLiteral("register_myText"));
  wordBookLabel = std::make_unique<LabelButton>(QStringLiteral("word book"), inputSheet, QRectF(20, 110, 160, 70), 30,
                                                QStringLiteral("display_myText"));
  dateLabel = std::make_unique<LabelButton>(QStringLiteral("date"), inputSheet, QRectF(200, 20, 140, 70), 30,
                                            QStringLiteral("date_myText"));
  timeLabel = std::make_unique<LabelButton>(QStringLiteral("time"), inputSheet, QRectF(200, 110, 140, 70), 30,
                                            QStringLiteral("time_myText"));

  auto field = std::make_unique<stage::TextField>(QStringLiteral("tmp_textField"));
  field->setType(stage::TextFieldType::Input);
  field->setMultiline(true);
  // Long lines wrap at the screen's width so that everything typed stays in view; the text
  // itself gets no line breaks from this.
  field->setWordWrap(true);
  field->setBorder(true);
  field->setBackground(true);
  field->setEmbedFonts(true);
  stage::TextFormat typed;
  typed.fontFamily = QStringLiteral("_ゴシック");
  typed.fontSize = 44;
  typed.color = 0x111111;
  field->setDefaultTextFormat(typed);
  field->setFieldWidth(680);
  field->setPosition(20, 220);
  field->setAutoSize(stage::AutoSize::Center);
  // It grows with the text down to the screen's foot; further lines scroll, with the caret
  // kept in view.
  field->setMaxFieldHeight(kFieldMaxHeight);
  field->setText(QStringLiteral("  ") + initial);
  field->setSelection(field->length(), field->length());
  inputField = inputSheet->add(std::move(field));

  // A text selected now lends the new text its effects if this turns out to be an edit.
  if (editor->selectedObject) {
    const QString serial = serialOf(*editor->selectedObject);
    auto letters = editor->letterFilters.find(serial);
    hasEditLetterFilters = letters != editor->letterFilters.end();
    editLetterFilters = hasEditLetterFilters ? letters->second : stage::FilterList();
    auto whole = editor->objectFilters.find(serial);
    hasEditObjectFilters = whole != editor->objectFilters.end();
    editObjectFilters = hasEditObjectFilters ? whole->second : stage::FilterList();
  }

  sheetId_ = inputSheet->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onSheetTap(e); });
  editor->add(std::move(sheet));
  focusField();
  if (stage::Stage* st = editor->stage()) st->setFrameRate(5);
}

void TextTool::startEdit() {
  stage::TextField* field = selectedField();
  if (!editor || !field || inputSheet) return;
  stage::Node* object = editor->selectedObject;
  openInputSheet(field->text());
  // The text leaves the screen but is kept, so that an edit given up with the back key can
  // put it back as it was; "OK" drops it for good.
  auto it = std::find(editor->movables.begin(), editor->movables.end(), object);
  editMovableIndex_ = it == editor->movables.end() ? -1 : int(it - editor->movables.begin());
  if (it != editor->movables.end()) editor->movables.erase(it);
  if (editor->selectionFrame && editor->selectionFrame->parent() == object) editor->selectionFrame.detach();
  if (stage::Node* parent = object->parent()) {
    editParent_ = parent->ref();
    editIndex_ = parent->indexOf(object);
    editOriginal_ = parent->remove(object);
  }
  // Nothing of it is left among the movable objects, so this only clears the selection.
  editor->deleteSelected();
  editing = true;
}

void TextTool::focusField() {
  if (!inputField || !editor || !editor->services.input) return;
  inputField->takeFocus(editor->services.input->textFocus());
  inputField->requestSoftKeyboard();
}

void TextTool::insertAtCaret(const QString& piece) {
  if (!inputField) return;
  const int caret = inputField->caretIndex();
  inputField->setText(Stamps::insertAt(inputField->text(), caret, piece));
  const int after = std::min(caret + int(piece.size()), inputField->length());
  inputField->setSelection(after, after);
}

void TextTool::onSheetTap(stage::Event& e) {
  e.stopPropagation();
  if (!editor || !inputSheet) return;
  const QString name = e.target ? e.target->name() : QString();

  if (name == QLatin1String("btn")) {
    inputSheet->removeEventListener(sheetId_);
    sheetId_ = 0;
    removeSheetLabels();
    if (inputField && editor->services.input) inputField->releaseFocus(editor->services.input->textFocus());
    makeTextObject();
    // The edited text has its successor now.
    dropEditOriginal();
    closeInputSheet();
  } else if (name == QLatin1String("register_myText")) {
    // The word book is not there before its file was read: registering now would lose it.
    if (editor->wordBookPhrases && inputField) {
      if (WordBook::registerEntry(*editor->wordBookPhrases, inputField->text())) {
        editor->status(QString::number(editor->wordBookPhrases->size()) + QStringLiteral("/28"));
      } else {
        editor->status(kOverWords);
      }
    }
    focusField();
  } else if (name == QLatin1String("display_myText")) {
    if (!editor->wordBookPhrases || wordBookOverlay) return;
    editor->status(kMemoryWords);
    openWordBook();
  } else if (name == QLatin1String("date_myText")) {
    if (editor->services.clock) insertAtCaret(Stamps::date(editor->services.clock->localDateTime()));
    focusField();
  } else if (name == QLatin1String("time_myText")) {
    if (editor->services.clock) insertAtCaret(Stamps::time(editor->services.clock->localDateTime()));
    focusField();
  } else if (name == QLatin1String("toggle7_btn")) {
    if (wordBookModeSwitch) wordBookModeSwitch->flip();
  }
}

void TextTool::removeSheetLabels() {
  for (auto* label : {&registerLabel, &wordBookLabel, &dateLabel, &timeLabel}) {
    if (*label) (*label)->remove();
    label->reset();
  }
}

void TextTool::closeInputSheet() {
  if (wordBookOverlay) closeWordBook();
  removeSheetLabels();
  if (inputField && editor && editor->services.input) inputField->releaseFocus(editor->services.input->textFocus());
  if (inputSheet) {
    if (sheetId_) inputSheet->removeEventListener(sheetId_);
    sheetId_ = 0;
    if (okButton) inputSheet->remove(okButton);
    if (inputField) inputSheet->remove(inputField);
    if (stage::Node* parent = inputSheet->parent()) parent->remove(inputSheet);
  }
  inputField = nullptr;
  inputSheet = nullptr;
  okButton = nullptr;
  // An edit that ends here was given up: the text comes back unchanged.
  restoreEditOriginal();
}

// ---------------------------------------------------------------- the edited text

void TextTool::dropEditOriginal() {
  if (!editOriginal_ || !editor) return;
  const QString serial = serialOf(*editOriginal_);
  editor->letterFilters.erase(serial);
  editor->objectFilters.erase(serial);
  editOriginal_.reset();
  editParent_ = stage::NodeRef();
}

void TextTool::restoreEditOriginal() {
  if (!editOriginal_ || !editor) return;
  stage::Node* parent = editParent_.get();
  if (!parent) parent = editor;
  const int index = std::clamp(editIndex_, 0, parent->numChildren());
  stage::Node* object = parent->addAt(std::move(editOriginal_), index);
  editParent_ = stage::NodeRef();
  const int at = std::clamp(editMovableIndex_, 0, int(editor->movables.size()));
  editor->movables.insert(editor->movables.begin() + at, object);
  // Selected again, as it was when the edit began.
  editor->selectedObject = object;
  editor->selectedName(object->name());
  if (editor->selectionFrame) editor->selectionFrame.attach(*object);
  repaint();
  // Its own effects are back with it; nothing is waiting for a successor.
  editing = false;
}

// ---------------------------------------------------------------- the word book

void TextTool::openWordBook() {
  if (!inputSheet || wordBookOverlay) return;
  auto overlay = std::make_unique<stage::Container>(QStringLiteral("tmp1_sp"));
  auto& g = overlay->graphics();
  g.beginFill(0xFAFAFA);
  g.drawRect(0, 0, 720, 1280 + 350);
  g.endFill();
  wordBookOverlay = overlay.get();

  auto square = ToolPanel::makeCloseSquare(0, 0);
  square->setName(QStringLiteral("remove1_btn"));
  wordBookCloseSquare = wordBookOverlay->add(std::move(square));
  bookCloseId_ = wordBookCloseSquare->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onWordBookCloseTap(e); });

  auto toggle = std::make_unique<TwoStateSwitch>(QStringLiteral("toggle7_btn"), QStringLiteral("remove   add"));
  toggle->setPosition(500, 20);
  wordBookModeSwitch = wordBookOverlay->add(std::move(toggle));

  const stage::StyleSheet sheet = listSheet(editor->textStyle.get());
  leftList = wordBookOverlay->add(makeList(QStringLiteral("registered_txt"), WordBook::kLeftListX, sheet));
  rightList = wordBookOverlay->add(makeList(QStringLiteral("registered1_txt"), WordBook::kRightListX, sheet));
  listWordBook();

  overlayId_ = wordBookOverlay->addEventListener(stage::EventType::Press, [this](stage::Event& e) { onWordBookTap(e); });
  inputSheet->add(std::move(overlay));
}

void TextTool::listWordBook() {
  if (!editor || !leftList || !rightList) return;
  const auto [left, right] = WordBook::listMarkup(editor->wordBookPhrases.value_or(QStringList()));
  leftList->setHtmlText(left);
  rightList->setHtmlText(right);
}

void TextTool::onWordBookTap(stage::Event& e) {
  if (!editor || !wordBookOverlay || !editor->wordBookPhrases) return;
  // The switch is handled by the sheet's handler, where the press goes on to.
  if (e.target && e.target == wordBookModeSwitch) return;
  QStringList& book = *editor->wordBookPhrases;
  const int index = WordBook::entryIndexAt(book, wordBookOverlay->globalToLocal(e.stagePos));
  if (index < 0) return;
  if (wordBookModeSwitch && wordBookModeSwitch->currentFrame() == 2) {
    book.removeAt(index);
    listWordBook();
    return;
  }
  insertAtCaret(book.at(index));
  dropLists();
  closeWordBook();
}

void TextTool::dropLists() {
  for (stage::TextField** list : {&leftList, &rightList}) {
    if (*list && wordBookOverlay && (*list)->parent() == wordBookOverlay) wordBookOverlay->remove(*list);
    *list = nullptr;
  }
}

void TextTool::onWordBookCloseTap(stage::Event& e) {
  e.stopPropagation();
  dropLists();
  if (wordBookOverlay && inputSheet && wordBookOverlay->parent() == inputSheet) closeWordBook();
}

void TextTool::closeWordBook() {
  if (wordBookOverlay) {
    if (overlayId_) wordBookOverlay->removeEventListener(overlayId_);
    if (wordBookCloseSquare && bookCloseId_) wordBookCloseSquare->removeEventListener(bookCloseId_);
    if (stage::Node* parent = wordBookOverlay->parent()) parent->remove(wordBookOverlay);
  }
  overlayId_ = bookCloseId_ = 0;
  wordBookCloseSquare = nullptr;
  wordBookOverlay = nullptr;
  wordBookModeSwitch = nullptr;
  leftList = rightList = nullptr;
  focusField();
}

QString TextTool::stripLineBreaks(const QString& text) { return WordBook::stripLineBreaks(text); }
