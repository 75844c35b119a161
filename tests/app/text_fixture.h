#pragma once
// An editing screen with the text tool on the lane and its panel open, and a way to make
// texts as the input sheet's "OK" would.
#include <QString>
#include <memory>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include "app/text/TextTool.h"
#include "app/text/CurrentTextStyle.h"
#include "app/text/TextBoxDefaults.h"
#include "stage/text/TextField.h"

struct TextApp {
  AppHarness app;
  Editor& m;
  std::unique_ptr<stage::TextField> typed = std::make_unique<stage::TextField>(QStringLiteral("typed"));

  explicit TextApp(bool openPanel = true) : m(*app.editor) {
    TextBoxDefaults::reset();
    app.pickPicture(AppHarness::picture(720, 960));
    if (!m.textTool) m.putToolOnLane(16);
    if (openPanel) app.tap(QStringLiteral("lane/16"));
  }
  ~TextApp() {
    if (m.textTool) m.textTool->inputField = nullptr;
  }
  TextTool& tool() { return *m.textTool; }
  CurrentTextStyle& textStyle() { return *m.textStyle; }

  // A new text with `text` after the two spaces the input sheet puts first.
  stage::Node* makeText(const QString& text) {
    typed->setText(QStringLiteral("  ") + text);
    tool().inputField = typed.get();
    tool().makeTextObject();
    return m.selectedObject;
  }
  static stage::TextField* field(stage::Node* text) { return dynamic_cast<stage::TextField*>(text->at(0)); }
  static stage::TextStyle div(stage::Node* text) {
    return field(text)->styleSheet().style(QStringLiteral("div")).value_or(stage::TextStyle());
  }

  // Presses the ear of a tab (screen y 940, inside the ears' band above the tabs).
  void ear(double x) { app.tap(x, 940); }
  void baseEar() { ear(170); }
  void formatEar() { ear(330); }
  void fontEar() { ear(480); }
  void backgroundEar() { ear(640); }
  void tapControl(const QString& tab, const QString& name) {
    app.tap(QStringLiteral("panel_le/") + tab + QLatin1Char('/') + name);
  }
  QString status() const { return m.statusLine->text(); }
  std::uint32_t statusColor() const { return m.statusColor(); }
};
