#pragma once
// The sheet of a tool's panel with its close square: put on top of the root when the tool
// opens it, taps dispatched by the tapped control's name, torn down whole on close().
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "stage/display/Container.h"
#include "stage/display/NodeRef.h"

class ToolPanel {
 public:
  struct Options {
    double y = 900;
    double height = 380;
    QString name = QStringLiteral("panel_le");  // empty for the unnamed sheets
    std::uint32_t color = 0xF4F1EA;
    bool closeSquare = true;
    double closeX = 0, closeY = 0;  // in the sheet
  };
  using TapHandler = std::function<void(const QString& name, stage::Event& e)>;

  // Builds the sheet and puts it on top of `root`. `onClose` runs on a tap on the close
  // square (the tool's closePanel); `onTap` gets every other tap on the sheet by the name of
  // the control that was tapped.
  ToolPanel(stage::Node* root, Options options, std::function<void()> onClose, TapHandler onTap = {});
  ToolPanel(stage::Node* root, std::function<void()> onClose, TapHandler onTap = {});
  ~ToolPanel();
  ToolPanel(const ToolPanel&) = delete;
  ToolPanel& operator=(const ToolPanel&) = delete;

  // The sheet; controls go into it. Null once closed.
  stage::Container* sheet() const;
  stage::Node* closeButton() const;
  bool open() const { return sheet() != nullptr; }
  // Takes the sheet off the root and drops it with everything in it; harmless twice.
  void close();

  // The red close square with its white cross, named "remove_btn", 80 x 80 at (x, y).
  static std::unique_ptr<stage::Container> makeCloseSquare(double x = 0, double y = 0);

 private:
  stage::NodeRef root_;
  stage::NodeRef sheet_;
  stage::NodeRef closeSquare_;
  std::function<void()> onClose_;
  TapHandler onTap_;
};
