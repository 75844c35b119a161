// The text tool's input sheet: the input field with "OK", the word book with its overlay,
// the date and time stamps, and the edit of the selected text.
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "app/MovableName.h"
#include "app/CaptionButton.h"
#include "app/Main.h"
#include "app/tools/Letter.h"
#include "app/tools/Setting.h"
#include "app/tools/Stamps.h"
#include "app/tools/Text.h"
#include "app/ToggleI.h"
#include "app/tools/ToolPanel.h"
#include "app/tools/WordBook.h"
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
stage::StyleSheet listSheet(Setting* setting) {
  stage::StyleSheet sheet;
  if (setting) sheet = setting->textStyle_5_Func(kListFamily);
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

void Letter::createText(const QString& initial) {
  if (!mc || tmp_sp) return;
  auto sheet = std::make_unique<stage::Container>(QStringLiteral("tmp_sp"));
  sheet->setPosition(0, 60);
  auto& g = sheet->graphics();
  g.beginFill(0xFAFAFA, 0.9);
  g.drawRect(0, 0, 720, 1280);
  g.endFill();
  tmp_sp = sheet.get();

  auto ok = captionButton(QStringLiteral("btn"), QStringLiteral("OK"), 44, QStringLiteral("_ゴシック"));
  ok->setSize(180, 100);
  ok->setPosition(520, 20);
  btn = tmp_sp->add(std::move(ok));

  register_myText = std::make_unique<Text>(QStringLiteral("register"), tmp_sp, QRectF(20, 20, 160, 70), 30,
                                           QStringLiteral("register_myText"));
  display_myText = std::make_unique<Text>(QStringLiteral("word book"), tmp_sp, QRectF(20, 110, 160, 70), 30,
                                          QStringLiteral("display_myText"));
  date_myText = std::make_unique<Text>(QStringLiteral("date"), tmp_sp, QRectF(200, 20, 140, 70), 30,
                                       QStringLiteral("date_myText"));
  time_myText = std::make_unique<Text>(QStringLiteral("time"), tmp_sp, QRectF(200, 110, 140, 70), 30,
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
  tmp_textField = tmp_sp->add(std::move(field));

  // A text selected now lends the new text its effects if this turns out to be an edit.
  if (mc->currentSP) {
    const QString serial = serialOf(*mc->currentSP);
    auto letters = mc->effect_obj.find(serial);
    effect_ary_set = letters != mc->effect_obj.end();
    effect_ary = effect_ary_set ? letters->second : stage::FilterList();
    auto whole = mc->effect_bg_obj.find(serial);
    effect_bg_ary_set = whole != mc->effect_bg_obj.end();
    effect_bg_ary = effect_bg_ary_set ? whole->second : stage::FilterList();
  }

  sheetId_ = tmp_sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { tmp_spFunc(e); });
  mc->add(std::move(sheet));
  focusField();
  if (stage::Stage* st = mc->stage()) st->setFrameRate(5);
}

void Letter::startEdit() {
  stage::TextField* field = selectedField();
  if (!mc || !field || tmp_sp) return;
  stage::Node* object = mc->currentSP;
  createText(field->text());
  // The text leaves the screen but is kept, so that an edit given up with the back key can
  // put it back as it was; "OK" drops it for good.
  auto it = std::find(mc->movable_arr.begin(), mc->movable_arr.end(), object);
  editMovableIndex_ = it == mc->movable_arr.end() ? -1 : int(it - mc->movable_arr.begin());
  if (it != mc->movable_arr.end()) mc->movable_arr.erase(it);
  if (mc->focus1_sp && mc->focus1_sp->parent() == object) mc->focus1_sp.detach();
  if (stage::Node* parent = object->parent()) {
    editParent_ = parent->ref();
    editIndex_ = parent->indexOf(object);
    editOriginal_ = parent->remove(object);
  }
  // Nothing of it is left among the movable objects, so this only clears the selection.
  mc->removeMC();
  editor_btn_bl = true;
}

void Letter::focusField() {
  if (!tmp_textField || !mc || !mc->services.input) return;
  tmp_textField->takeFocus(mc->services.input->textFocus());
  tmp_textField->requestSoftKeyboard();
}

void Letter::insertAtCaret(const QString& piece) {
  if (!tmp_textField) return;
  const int caret = tmp_textField->caretIndex();
  tmp_textField->setText(Stamps::insertAt(tmp_textField->text(), caret, piece));
  const int after = std::min(caret + int(piece.size()), tmp_textField->length());
  tmp_textField->setSelection(after, after);
}

void Letter::tmp_spFunc(stage::Event& e) {
  e.stopPropagation();
  if (!mc || !tmp_sp) return;
  const QString name = e.target ? e.target->name() : QString();

  if (name == QLatin1String("btn")) {
    tmp_sp->removeEventListener(sheetId_);
    sheetId_ = 0;
    removeLabels();
    if (tmp_textField && mc->services.input) tmp_textField->releaseFocus(mc->services.input->textFocus());
    makeSP();
    // The edited text has its successor now.
    dropEditOriginal();
    remove_tmp_sp();
  } else if (name == QLatin1String("register_myText")) {
    // The word book is not there before its file was read: registering now would lose it.
    if (mc->register_ary && tmp_textField) {
      if (WordBook::registerEntry(*mc->register_ary, tmp_textField->text())) {
        mc->status(QString::number(mc->register_ary->size()) + QStringLiteral("/28"));
      } else {
        mc->status(kOverWords);
      }
    }
    focusField();
  } else if (name == QLatin1String("display_myText")) {
    if (!mc->register_ary || tmp1_sp) return;
    mc->status(kMemoryWords);
    openWordBook();
  } else if (name == QLatin1String("date_myText")) {
    if (mc->services.clock) insertAtCaret(Stamps::date(mc->services.clock->localDateTime()));
    focusField();
  } else if (name == QLatin1String("time_myText")) {
    if (mc->services.clock) insertAtCaret(Stamps::time(mc->services.clock->localDateTime()));
    focusField();
  } else if (name == QLatin1String("toggle7_btn")) {
    if (toggle7_btn) toggle7_btn->flip();
  }
}

void Letter::removeLabels() {
  for (auto* label : {&register_myText, &display_myText, &date_myText, &time_myText}) {
    if (*label) (*label)->remove();
    label->reset();
  }
}

void Letter::remove_tmp_sp() {
  if (tmp1_sp) remove_tmp1_sp();
  removeLabels();
  if (tmp_textField && mc && mc->services.input) tmp_textField->releaseFocus(mc->services.input->textFocus());
  if (tmp_sp) {
    if (sheetId_) tmp_sp->removeEventListener(sheetId_);
    sheetId_ = 0;
    if (btn) tmp_sp->remove(btn);
    if (tmp_textField) tmp_sp->remove(tmp_textField);
    if (stage::Node* parent = tmp_sp->parent()) parent->remove(tmp_sp);
  }
  tmp_textField = nullptr;
  tmp_sp = nullptr;
  btn = nullptr;
  // An edit that ends here was given up: the text comes back unchanged.
  restoreEditOriginal();
}

// ---------------------------------------------------------------- the edited text

void Letter::dropEditOriginal() {
  if (!editOriginal_ || !mc) return;
  const QString serial = serialOf(*editOriginal_);
  mc->effect_obj.erase(serial);
  mc->effect_bg_obj.erase(serial);
  editOriginal_.reset();
  editParent_ = stage::NodeRef();
}

void Letter::restoreEditOriginal() {
  if (!editOriginal_ || !mc) return;
  stage::Node* parent = editParent_.get();
  if (!parent) parent = mc;
  const int index = std::clamp(editIndex_, 0, parent->numChildren());
  stage::Node* object = parent->addAt(std::move(editOriginal_), index);
  editParent_ = stage::NodeRef();
  const int at = std::clamp(editMovableIndex_, 0, int(mc->movable_arr.size()));
  mc->movable_arr.insert(mc->movable_arr.begin() + at, object);
  // Selected again, as it was when the edit began.
  mc->currentSP = object;
  mc->select_movable(object->name());
  if (mc->focus1_sp) mc->focus1_sp.attach(*object);
  repaint();
  // Its own effects are back with it; nothing is waiting for a successor.
  editor_btn_bl = false;
}

// ---------------------------------------------------------------- the word book

void Letter::openWordBook() {
  if (!tmp_sp || tmp1_sp) return;
  auto overlay = std::make_unique<stage::Container>(QStringLiteral("tmp1_sp"));
  auto& g = overlay->graphics();
  g.beginFill(0xFAFAFA);
  g.drawRect(0, 0, 720, 1280 + 350);
  g.endFill();
  tmp1_sp = overlay.get();

  auto square = ToolPanel::makeCloseSquare(0, 0);
  square->setName(QStringLiteral("remove1_btn"));
  remove1_btn = tmp1_sp->add(std::move(square));
  bookCloseId_ = remove1_btn->addEventListener(stage::EventType::Press, [this](stage::Event& e) { remove1_btnFunc(e); });

  auto toggle = std::make_unique<ToggleI>(QStringLiteral("toggle7_btn"), QStringLiteral("remove   add"));
  toggle->setPosition(500, 20);
  toggle7_btn = tmp1_sp->add(std::move(toggle));

  const stage::StyleSheet sheet = listSheet(mc->settingClass.get());
  registered_txt = tmp1_sp->add(makeList(QStringLiteral("registered_txt"), WordBook::kLeftListX, sheet));
  registered1_txt = tmp1_sp->add(makeList(QStringLiteral("registered1_txt"), WordBook::kRightListX, sheet));
  registerFunc();

  overlayId_ = tmp1_sp->addEventListener(stage::EventType::Press, [this](stage::Event& e) { tmp1_spFunc(e); });
  tmp_sp->add(std::move(overlay));
}

void Letter::registerFunc() {
  if (!mc || !registered_txt || !registered1_txt) return;
  const auto [left, right] = WordBook::listMarkup(mc->register_ary.value_or(QStringList()));
  registered_txt->setHtmlText(left);
  registered1_txt->setHtmlText(right);
}

void Letter::tmp1_spFunc(stage::Event& e) {
  if (!mc || !tmp1_sp || !mc->register_ary) return;
  // The switch is handled by the sheet's handler, where the press goes on to.
  if (e.target && e.target == toggle7_btn) return;
  QStringList& book = *mc->register_ary;
  const int index = WordBook::entryIndexAt(book, tmp1_sp->globalToLocal(e.stagePos));
  if (index < 0) return;
  if (toggle7_btn && toggle7_btn->currentFrame() == 2) {
    book.removeAt(index);
    registerFunc();
    return;
  }
  insertAtCaret(book.at(index));
  dropLists();
  remove_tmp1_sp();
}

void Letter::dropLists() {
  for (stage::TextField** list : {&registered_txt, &registered1_txt}) {
    if (*list && tmp1_sp && (*list)->parent() == tmp1_sp) tmp1_sp->remove(*list);
    *list = nullptr;
  }
}

void Letter::remove1_btnFunc(stage::Event& e) {
  e.stopPropagation();
  dropLists();
  if (tmp1_sp && tmp_sp && tmp1_sp->parent() == tmp_sp) remove_tmp1_sp();
}

void Letter::remove_tmp1_sp() {
  if (tmp1_sp) {
    if (overlayId_) tmp1_sp->removeEventListener(overlayId_);
    if (remove1_btn && bookCloseId_) remove1_btn->removeEventListener(bookCloseId_);
    if (stage::Node* parent = tmp1_sp->parent()) parent->remove(tmp1_sp);
  }
  overlayId_ = bookCloseId_ = 0;
  remove1_btn = nullptr;
  tmp1_sp = nullptr;
  toggle7_btn = nullptr;
  registered_txt = registered1_txt = nullptr;
  focusField();
}

QString Letter::deleteBR(const QString& text) { return WordBook::deleteBR(text); }
