#pragma once
// What the text-tool tests share: putting the text tool's panel up, typing into the input
// sheet, making a text through it, and the places the taps go to.
#include <QInputMethodEvent>
#include <QString>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/text/TextTool.h"
#include "app/controls/TwoStateSwitch.h"
#include "stage/display/Container.h"
#include "stage/input/Dispatcher.h"
#include "stage/text/TextField.h"

namespace textfix {

const QString kWordsFile = QStringLiteral("word_2018_7_20.txt");

// A picture on the editing screen and the text tool on the lane (it is on the first lane).
inline void editingScreen(AppHarness& app) {
  app.pickPicture(AppHarness::picture(360, 475));
  if (!app.editor->textTool) app.editor->putToolOnLane(16);
}

// Taps the text tool's button on the lane: the text panel opens.
inline void openPanel(AppHarness& app) {
  ASSERT_TRUE(app.editor->textTool);
  const QPointF c = app.centreOf(app.editor->textTool->laneButton);
  app.tap(c.x(), c.y());
  ASSERT_NE(app.editor->textTool->panelSheet, nullptr);
}

// "＋" on the base tab: the input sheet opens with an empty text.
inline void openSheet(AppHarness& app) {
  app.tap(QStringLiteral("panel_le/tab1_sp/add_btn"));
  ASSERT_NE(app.editor->textTool->inputSheet, nullptr);
}

// Text as the input method commits it into the focused field.
inline void type(AppHarness& app, const QString& text) {
  auto* client = app.input.textFocus().client();
  ASSERT_NE(client, nullptr) << "no field has the focus";
  QInputMethodEvent e;
  e.setCommitString(text);
  client->inputMethod(e);
  app.settle();
}

inline void tapSheet(AppHarness& app, const QString& control) { app.tap(QStringLiteral("tmp_sp/") + control); }

// "＋", the text typed, "OK": a new text object, selected.
inline void makeText(AppHarness& app, const QString& text) {
  openSheet(app);
  type(app, text);
  tapSheet(app, QStringLiteral("btn"));
}

inline stage::TextField* field(AppHarness& app) { return app.editor->textTool->inputField; }

// A press at a point of the word-book overlay, given in the overlay's own coordinates.
inline void tapOverlay(AppHarness& app, double x, double y) {
  const QPointF p = app.editor->textTool->wordBookOverlay->localToGlobal(QPointF(x, y));
  app.tap(p.x(), p.y());
}

inline stage::TextField* letters(const stage::Node* object) {
  return object ? dynamic_cast<stage::TextField*>(object->at(0)) : nullptr;
}

}  // namespace textfix
