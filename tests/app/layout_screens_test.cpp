// Every screen the app shows, looked at as a user would: each tool's panel with and without
// a usable selection, with each of its choices and sliders up, the text panel's tabs and
// font pages, the input sheet and the word book, the start screen, the help page, the
// drawer and the rating prompt. Each is rendered into the build tree (tests/shots) and
// must show every caption whole, inside its field and the screen, with no control lying
// partly under another.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <functional>
#include <set>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/text/TextTool.h"
#include "app/text/CurrentTextStyle.h"
#include "app/transform/TiltTool.h"
#include "layout_audit.h"
#include "movable_fixtures.h"
#include "platform/StageRatingDialog.h"
#include "stage/text/TextField.h"

namespace {

// Controls that end the panel or the user's text rather than show a choice.
const std::set<QString> kEnding = {
    QStringLiteral("remove_btn"),   QStringLiteral("paste_btn"),    QStringLiteral("paste_myText"),
    QStringLiteral("subtract_btn"), QStringLiteral("edite_myText"), QStringLiteral("add_btn"),
    QStringLiteral("ok_btn"),       QStringLiteral("OK_btn"),       QStringLiteral("remove1_btn"),
    QStringLiteral("undo_btn"),     QStringLiteral("redo_btn"),     QStringLiteral("apply_btn"),
    QStringLiteral("cancel_btn"),   QStringLiteral("btn")};

stage::Node* findNamed(stage::Node* n, const QString& name) {
  if (n->name() == name) return n;
  for (const auto& c : n->children())
    if (stage::Node* found = findNamed(c.get(), name)) return found;
  return nullptr;
}

// Under the sanitizers, which make every look many times slower, each panel is looked at
// with its first few choices only; the plain build looks at them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kChoicesPerPanel = 3;
#else
constexpr int kChoicesPerPanel = 1000;
#endif

// The tools that open a panel, the text tool aside.
const int kPanelTools[] = {8, 17, 20, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39, 50, 51};

struct Screens {
  AppHarness app;
  Editor& m;
  QStringList faults;
  int checked = 0;

  Screens() : m(*app.editor) {}

  bool userObject(const stage::Node& n) const {
    if (&n == m.pictureContainer || &n == m.checkerboard.get()) return true;
    for (const auto& o : m.movables)
      if (o == &n) return true;
    return false;
  }

  // Renders the screen into the shots folder and looks at it.
  void check(const QString& name) {
    app.settle();
    const QImage shot = app.render();
    shot.save(layoutaudit::shotPath(name));
    layoutaudit::Options o;
    o.skip = [this](const stage::Node& n) { return userObject(n); };
    // The text panel's tabs overlap their ears as a stack of cards: the raised tab covers
    // the others' ears where they meet, and the close square's foot.
    o.allowed = [](const stage::Node& under, const stage::Node& over) {
      return over.name().startsWith(QLatin1String("tab")) && over.name().endsWith(QLatin1String("_sp")) &&
             (under.name() == QLatin1String("ear_txt") || under.name().startsWith(QLatin1String("tab")) ||
              under.name() == QLatin1String("remove_btn"));
    };
    for (const QString& f : layoutaudit::audit(app.stage, o)) faults << name + QStringLiteral(": ") + f;
    caretInView(name);
    ++checked;
  }

  // The focused input field shows a caret a line high, inside its frame and the screen.
  void caretInView(const QString& name) {
    auto* f = dynamic_cast<stage::TextField*>(app.input.textFocus().client());
    if (!f || f->type() != stage::TextFieldType::Input || !f->stage()) return;
    const QRectF caret = f->concatenatedMatrix().toTransform().mapRect(f->caretBounds());
    const QRectF frame =
        f->concatenatedMatrix().toTransform().mapRect(QRectF(0, 0, f->fieldWidth(), f->fieldHeight()));
    if (!frame.adjusted(-1, -1, 1, 1).contains(caret) || !QRectF(0, 0, 720, 1280).contains(caret))
      faults << QStringLiteral("%1: the caret of %2 at (%3, %4) is out of view")
                    .arg(name, f->name())
                    .arg(caret.x())
                    .arg(caret.y());
    if (caret.height() < f->defaultTextFormat().fontSize * 0.9)
      faults << QStringLiteral("%1: the caret of %2 is %3 high, under a line").arg(name, f->name()).arg(caret.height());
  }

  void picture() { app.pickPicture(AppHarness::picture(720, 960)); }

  // A text made on the input sheet and confirmed with "OK", selected with its frame.
  void makeText(const QString& words) {
    if (!m.textTool) m.putToolOnLane(16);
    const QString mark = m.openPanel;
    if (mark != QLatin1String("16")) fixtures::tapTool(app, 16);
    m.textTool->openInputSheet(QString());
    m.textTool->inputField->setText(QStringLiteral("  ") + words);
    app.tap(QStringLiteral("tmp_sp/btn"));
    m.textTool->closePanel();
  }

  // The nodes a press can land on in what lies over the editing chrome now.
  std::vector<stage::NodeRef> choicesOf(stage::Node* panel) {
    std::vector<stage::NodeRef> out;
    std::function<void(stage::Node*, bool)> walk = [&](stage::Node* n, bool reach) {
      if (!n->visible()) return;
      reach = reach && n->mouseEnabled();
      if (reach && n != panel && n->interactive() && !n->name().isEmpty() && !kEnding.count(n->name()))
        out.push_back(n->ref());
      if (!reach || !n->mouseChildren()) return;
      for (const auto& c : n->children()) walk(c.get(), true);
    };
    walk(panel, true);
    return out;
  }

  // Taps a node where a press reaches it.
  bool press(stage::Node* n) {
    const QRectF b = n->getBounds(nullptr).intersected(QRectF(0, 0, 720, 1280));
    const QPointF c = b.center();
    std::vector<QPointF> tries = {c};
    for (double y = b.top() + 3; y < b.bottom(); y += 6)
      for (double x = b.left() + 3; x < b.right(); x += 6) tries.push_back(QPointF(x, y));
    for (const QPointF& p : tries) {
      stage::Node* t = app.stage.interactiveTargetAt(p);
      if (t && (t == n || n->contains(t))) {
        app.tap(p.x(), p.y());
        return true;
      }
    }
    return false;
  }

  stage::Node* topPanel() const {
    for (int i = m.numChildren() - 1; i >= 0; --i) {
      stage::Node* c = m.at(i);
      if (c->visible() && c->name() != QLatin1String("focus1_sp") && c->getBounds(nullptr).top() >= 880) return c;
    }
    return nullptr;
  }

  // Opens tool n, looks at its panel, then at each of its choices in turn.
  void tool(int n, const QString& tag, const std::function<void()>& reselect) {
    // The lane holds 18: a tool put on it for this look is taken off again afterwards.
    const bool added = !m.toolAt(n);
    if (added) m.putToolOnLane(n);
    const auto open = [&] {
      reselect();
      fixtures::tapTool(app, n);
    };
    open();
    const QString base = QStringLiteral("tool%1_%2").arg(n).arg(tag);
    check(base);
    stage::Node* panel = topPanel();
    if (!panel) return;
    int k = 0;
    for (const stage::NodeRef& ref : choicesOf(panel)) {
      stage::Node* c = ref.get();
      if (!c || !c->stage()) continue;
      if (k >= kChoicesPerPanel) break;
      const QString name = c->name();
      if (!press(c)) continue;
      check(base + QStringLiteral("_") + QString::number(++k) + QStringLiteral("_") + name);
      // A palette or a picker opened by the choice: closed again by the back key.
      if (m.textStyle && m.textStyle->paletteOpen) app.backKey();
      if (m.openPanel.isEmpty() || !topPanel()) {
        close();
        open();
      }
    }
    close();
    if (added) takeOff(n);
  }

  void takeOff(int n) {
    for (const LaneSlot& slot : m.laneSlots) {
      if (slot.tool == n) {
        app.longPress(slot.x + 40, slot.y + 50);
        return;
      }
    }
  }

  // Closes what is open with the back key, never going on to the start screen.
  void close() {
    for (int i = 0; i < 4 && (!m.openPanel.isEmpty() || (m.textStyle && m.textStyle->paletteOpen)); ++i) app.backKey();
  }
};

TEST(LayoutScreens, EveryScreenShowsItsCaptionsWholeAndItsControlsClear) {
  Screens s;
  // Start screen, help page, rating prompt.
  s.check(QStringLiteral("start"));
  s.app.tap(QStringLiteral("start_sp/help_btn"));
  s.check(QStringLiteral("help"));
  s.app.backKey();
  {
    platform::StageRatingDialog dialog(s.app.stage);
    ASSERT_FALSE(s.app.platform.rating->configured.isEmpty());
    dialog.present(s.app.platform.rating->configured.front(), {});
    s.check(QStringLiteral("rating"));
  }

  s.picture();
  s.check(QStringLiteral("editing"));
  // The drawer, open.
  s.app.tap(QStringLiteral("drawer_btn"));
  s.m.showDrawer();  // the end of the opening run
  s.check(QStringLiteral("drawer"));
  s.app.backKey();

  // The text panel: each tab, each font page, the input sheet with many lines, the word book.
  s.makeText(QStringLiteral("Hello"));
  fixtures::tapTool(s.app, 16);
  const double ears[] = {170, 330, 480, 640};
  for (double x : ears) {
    s.app.tap(x, 940);
    s.check(QStringLiteral("text_tab%1").arg(int(x)));
    if (x == 640) {
      // The background tab shows once the box is on (the base tab's switch).
      s.app.tap(170, 940);
      s.app.tap(QStringLiteral("panel_le/tab1_sp/toggle_btn"));
      s.app.tap(x, 940);
      s.check(QStringLiteral("text_tab_background"));
    }
    stage::Node* tab = s.topPanel();
    for (const stage::NodeRef& ref : tab ? s.choicesOf(tab) : std::vector<stage::NodeRef>{}) {
      stage::Node* c = ref.get();
      if (!c || !c->stage() || c->name().startsWith(QLatin1String("tab")) || c->name() == QLatin1String("toggle_btn"))
        continue;
      if (!s.press(c)) continue;
      s.check(QStringLiteral("text_tab%1_%2").arg(int(x)).arg(c->name()));
      if (s.m.textStyle && s.m.textStyle->paletteOpen) s.app.backKey();
      s.app.tap(x, 940);
    }
  }
  s.app.tap(480, 940);
  s.m.textTool->onSwipe(-1);
  s.check(QStringLiteral("text_fonts_right"));
  s.m.textTool->onSwipe(1);
  s.m.textTool->onSwipe(1);
  s.check(QStringLiteral("text_fonts_left"));
  s.m.textTool->openInputSheet(QString());
  s.check(QStringLiteral("input_sheet"));
  QString many;
  for (int i = 1; i <= 30; ++i) many += QStringLiteral("line %1\n").arg(i);
  s.m.textTool->inputField->setText(many);
  s.m.textTool->inputField->setSelection(many.size(), many.size());
  s.check(QStringLiteral("input_sheet_30_lines"));
  s.app.tap(QStringLiteral("tmp_sp/display_myText"));
  s.check(QStringLiteral("word_book"));
  s.close();

  // Every other tool: without a selection, then on a selected text.
  for (int n : kPanelTools) {
    s.tool(n, QStringLiteral("none"), [&] {
      if (s.m.selectedObject) s.m.deleteSelected();
    });
  }
  for (int n : kPanelTools) {
    s.tool(n, QStringLiteral("text"), [&] {
      if (!s.m.selectedObject || !s.m.selectionFrame || s.m.selectionFrame->parent() != s.m.selectedObject) s.makeText(QStringLiteral("Hello"));
    });
  }

  // The gradient fill with points all along its bar: their swatches hang below it.
  s.makeText(QStringLiteral("Hello"));
  if (!s.m.toolAt(33)) s.m.putToolOnLane(33);
  fixtures::tapTool(s.app, 33);
  for (double x : {30.0, 150.0, 290.0, 420.0, 525.0}) {
    s.app.tap(x, 1015);
    if (s.m.textStyle->paletteOpen) s.app.backKey();  // the new point's palette
  }
  s.check(QStringLiteral("tool33_points"));
  s.close();

  // The 3D tool's vanishing-point picker.
  s.makeText(QStringLiteral("Hello"));
  if (!s.m.toolAt(30)) s.m.putToolOnLane(30);
  fixtures::tapTool(s.app, 30);
  s.app.press(390, 990);
  s.app.release(390, 990);
  s.check(QStringLiteral("tool30_picker"));
  s.close();

  // The resize panel with its field cleared.
  if (!s.m.toolAt(38)) s.m.putToolOnLane(38);
  fixtures::tapTool(s.app, 38);
  {
    auto* f = dynamic_cast<stage::TextField*>(findNamed(&s.m, QStringLiteral("x_txt")));
    ASSERT_NE(f, nullptr);
    s.press(f);
    ASSERT_EQ(s.app.input.textFocus().client(), f);
    f->setSelection(0, f->length());
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    f->keyPress(erase);
    ASSERT_TRUE(f->text().isEmpty());
    s.check(QStringLiteral("tool38_cleared"));
  }
  s.close();

  // The 3D tool's view-angle scale: "0°", "90°" and "180°" over the slider's left end, middle
  // and right end.
  s.makeText(QStringLiteral("Hello"));
  if (!s.m.toolAt(30)) s.m.putToolOnLane(30);
  fixtures::tapTool(s.app, 30);
  if (stage::Node* panel = s.topPanel()) {
    if (stage::Node* choice = findNamed(panel, QStringLiteral("fieldOfView"))) s.press(choice);
    const std::pair<const char*, double> ends[] = {{"scale_left", 200}, {"scale_middle", 425}, {"scale_right", 650}};
    for (const auto& [name, x] : ends) {
      stage::Node* caption = findNamed(panel, QString::fromLatin1(name));
      ASSERT_NE(caption, nullptr) << name;
      const QRectF ink = layoutaudit::inkOf(*caption);
      EXPECT_NEAR(ink.center().x(), x, 6) << name << " stands over x " << ink.center().x();
    }
  }
  s.close();

  EXPECT_GT(s.checked, 60);
  for (const QString& f : s.faults) ADD_FAILURE() << f.toStdString();
}

}  // namespace

namespace {

// Every message the app writes on the status line, at its longest values: it shows whole
// on the line, and each tab keeps a gap of at least a quarter of the letters' size.
TEST(LayoutScreens, EveryStatusMessageShowsWholeWithItsGaps) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(720, 960));
  Editor& m = *app.editor;
  const QString messages[] = {
      QStringLiteral(" W：720 px\t\t  H：8189.9 px"),
      QStringLiteral("W : 3999.99\tH : 3999.99 of image data has been made"),
      QStringLiteral("W : 540\tH : 810 of image data has been made"),
      QStringLiteral("W : 1435\tH : 1914 of image data has been made"),
      QStringLiteral("W : 2652\tH : 3978 of image data has been made"),
      QStringLiteral("image\u3000：\u3000" "5.5\ttimes"),
      QStringLiteral("がぞう\u3000：\u3000" "5.5\t倍"),
      QStringLiteral("The limit has been exceeded"),
      QStringLiteral("限界を超えました"),
      QStringLiteral("  横：7200.5 px\n  縦：7200.5 px"),
      QStringLiteral("move the back of the image "),
      QStringLiteral("fix the back of the image "),
      QStringLiteral("3Dのときは、回転した画像は使えません"),
      QStringLiteral("eraser tool"),
      QStringLiteral("during 3D rotation\t\tOther text can not be selected "),
      QStringLiteral("Please come out ballon tool"),
      QStringLiteral("吹き出しを同時に2つ作ることはできません"),
      QStringLiteral("dis:100"),
      QStringLiteral("距離:100"),
      QStringLiteral("gradation, texture is only once"),
      QStringLiteral("Please choose text \n you choose image"),
      QStringLiteral("You can swip panel "),
      QStringLiteral(" You can swipe this tab"),
      QStringLiteral("target:square_mc  c.t:16,4294967295,aru,#555555"),
      QStringLiteral("W :8190\t H：8190"),
      QStringLiteral("横：8190\t 縦：8190"),
      QStringLiteral("Please choose text"),
      QStringLiteral("28/28"),
      QStringLiteral("over 28 word"),
      QStringLiteral("memory 28 word"),
      QStringLiteral("Please choose\ntext"),
      QStringLiteral("impossible"),
      QStringLiteral("rotated image is impossible"),
      QStringLiteral("text of skew change angle and size"),
      QStringLiteral("paste text"),
      QStringLiteral(" しやかく:180"),
      QStringLiteral(" X軸\u3000:-180度"),
      QStringLiteral(" Y軸\u3000:-180度"),
      QStringLiteral("please create text"),
      QStringLiteral("（ Basic tab ➡ add ）Please create text"),
      QStringLiteral("Please choose text. and you choose image"),
      QStringLiteral("Please wait"),
      QStringLiteral("texture, gradation is impossible"),
      QStringLiteral("Plese make text"),
      QStringLiteral("use this gradiation、not change the shape"),
      QStringLiteral("use this gradiation、not change the shape of the balloon"),
      QStringLiteral("notice ! Choose text"),
  };
  const QRectF line(0, 0, 720, 60);
  int n = 0;
  for (const QString& text : messages) {
    m.status(text, 0xFF0000);
    const QImage shot = app.render();
    shot.copy(0, 0, 720, 60).save(layoutaudit::shotPath(QStringLiteral("status_%1").arg(++n, 2, 10, QLatin1Char('0'))));
    const QRectF ink = layoutaudit::inkOf(*m.statusLine);
    EXPECT_TRUE(line.adjusted(1, 1, -1, -1).contains(ink))
        << text.toStdString() << ": ink (" << ink.left() << ", " << ink.top() << " .. " << ink.right() << ", "
        << ink.bottom() << ")";
    // At device scales other than 1 the glyphs keep off the line's ends as well.
    for (double scale : {1.35, 2.0}) {
      const QImage big = app.stage.renderToImage(scale);
      const int w = int(720 * scale), h = int(60 * scale), edge = int(3 * scale);
      int reds = 0;
      for (int y = 1; y < h - 1; ++y)
        for (int x : {edge, edge + 1, w - edge - 2, w - edge - 1}) {
          const QRgb c = big.pixel(x, y);
          reds += qRed(c) > 200 && qGreen(c) < 120 ? 1 : 0;
        }
      EXPECT_EQ(reds, 0) << text.toStdString() << " touches the line's ends at scale " << scale;
    }
    const stage::TextLayout& l = m.statusLine->textLayout();
    const double em = m.statusLine->defaultTextFormat().fontSize;
    for (qsizetype at = text.indexOf(u'\t'); at >= 0; at = text.indexOf(u'\t', at + 1)) {
      qsizetype after = at;
      while (after < text.size() && text[after] == u'\t') ++after;
      const double gap = l.caretRect(int(after)).x() - l.caretRect(int(at)).x();
      EXPECT_GE(gap, em / 4) << text.toStdString() << ": the tab at " << at << " leaves " << gap << " px";
      at = after - 1;
    }
  }
}

// The drawer's icons keep out of the lowest 20 px of each 100-px row, where a release
// selects nothing.
TEST(LayoutScreens, DrawerIconsStayInTheLivePartOfTheirRows) {
  AppHarness app;
  app.pickPicture(AppHarness::picture(720, 960));
  Editor& m = *app.editor;
  for (int n : {1, 2, 3, 4, 5, 8, 14, 16, 25, 26, 30}) {  // the first lane: back in the drawer
    for (const LaneSlot& slot : m.laneSlots)
      if (slot.tool == n) app.longPress(slot.x + 40, slot.y + 50);
  }
  app.tap(QStringLiteral("drawer_btn"));
  m.showDrawer();
  const QImage shot = app.render();
  shot.save(layoutaudit::shotPath(QStringLiteral("drawer_all_tools")));
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38,
                39, 50, 51}) {
    if (m.toolTable()[n][0] != 0) continue;
    const int x = 80 * ((n - 1) % 7 + 1), y = 200 + 100 * ((n - 1) / 7);
    // The sheet's colour changes only from top to bottom: the gutter left of the grid (clear
    // of the sheet's rounded corners) shows it.
    int inked = 0;
    for (int yy = y + 80; yy < y + 100; ++yy) {
      const QRgb sheet = shot.pixel(72, yy);
      for (int xx = x; xx < x + 80; ++xx) {
        const QRgb c = shot.pixel(xx, yy);
        if (std::abs(qRed(c) - qRed(sheet)) + std::abs(qGreen(c) - qGreen(sheet)) + std::abs(qBlue(c) - qBlue(sheet)) > 24)
          ++inked;
      }
    }
    EXPECT_EQ(inked, 0) << "the cell of tool " << n << " has ink in its dead band";
  }
}

}  // namespace

namespace {

// A text pressed and dragged after it was made is framed round its field, as every press
// on a text frames it; the frame follows the text through the drag.
TEST(LayoutScreens, ADraggedTextIsFramedRoundItsField) {
  Screens s;
  s.picture();
  s.makeText(QStringLiteral("Hello there"));
  stage::Node* text = s.m.selectedObject;
  ASSERT_NE(text, nullptr);
  // The box on, so that it shows.
  fixtures::tapTool(s.app, 16);
  s.app.tap(QStringLiteral("panel_le/tab1_sp/toggle_btn"));
  s.m.textTool->closePanel();
  const QRectF made = s.m.selectionFrame->localBounds();
  const QPointF at = text->localToGlobal(made.center());
  const QPointF before = text->localToGlobal(QPointF(0, 0));
  s.app.press(at.x(), at.y());
  s.app.move(at.x() + 40, at.y() + 60);
  s.app.release(at.x() + 40, at.y() + 60);
  ASSERT_EQ(s.m.selectionFrame->parent(), text);
  const stage::Node* field = text->at(0);
  const QRectF framed = s.m.selectionFrame->localBounds();
  // The 3-px outline grows the bounds by half its width on every side.
  EXPECT_NEAR(framed.left(), field->x() - 1.5, 0.01);
  EXPECT_NEAR(framed.top(), field->y() - 1.5, 0.01);
  EXPECT_NEAR(framed.width(), field->width() + 3, 0.01);
  EXPECT_NEAR(framed.height(), field->height() + 3, 0.01);
  const QPointF after = text->localToGlobal(QPointF(0, 0));
  EXPECT_NEAR(after.x() - before.x(), 40, 0.5);
  EXPECT_NEAR(after.y() - before.y(), 60, 0.5);
  s.check(QStringLiteral("text_dragged"));
  for (const QString& f : s.faults) ADD_FAILURE() << f.toStdString();
}

}  // namespace
