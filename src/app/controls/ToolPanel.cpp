/*
 * Builds a coloured sheet, puts it on the root and routes clicks on it through one listener. A
 * click in the close square runs onClose_; another goes to onTap_ with the name of the node hit.
 * The sheet belongs to the root's tree, and the panel holds only refs to it, so sheet() turns null
 * once it is closed. close() also runs from the destructor, which ties the sheet's stay on screen
 * to the panel's life.
 */
#include "app/controls/ToolPanel.h"

ToolPanel::ToolPanel(stage::Node* root, std::function<void()> onClose, TapHandler onTap)
    : ToolPanel(root, Options{}, std::move(onClose), std::move(onTap)) {}

ToolPanel::ToolPanel(stage::Node* root, Options options, std::function<void()> onClose, TapHandler onTap)
    : onClose_(std::move(onClose)), onTap_(std::move(onTap)) {
  root_ = root->ref();
  auto sheet = std::make_unique<stage::Container>(options.name);
  sheet->setY(options.y);
  sheet->graphics().beginFill(options.color);
  sheet->graphics().drawRect(0, 0, 720, options.height);
  sheet->graphics().endFill();
  if (options.closeSquare) {
    auto square = makeCloseSquare(options.closeX, options.closeY);
    closeSquare_ = square->ref();
    sheet->add(std::move(square));
  }
  sheet->addEventListener(stage::EventType::Click, [this](stage::Event& e) {
    stage::Node* hit = e.target;
    if (!hit) return;
    // A tap on the cross's strokes counts as a tap on the square.
    stage::Node* square = closeSquare_.get();
    if (square && square->contains(hit)) {
      if (onClose_) {
        auto closeFn = onClose_;  // the handler may close (and drop) this panel
        closeFn();
      }
      // Leaves at once, because the panel may no longer exist after the handler.
      return;
    }
    if (onTap_) {
      // Copied for the same reason as the close handler: the call may destroy the panel and onTap_
      // with it.
      auto tap = onTap_;
      tap(hit->name(), e);
    }
  });
  // Taken while the sheet is still held here; the next line gives it away.
  sheet_ = sheet->ref();
  root->add(std::move(sheet));
}

ToolPanel::~ToolPanel() { close(); }

stage::Container* ToolPanel::sheet() const { return sheet_.as<stage::Container>(); }

stage::Node* ToolPanel::closeButton() const { return closeSquare_.get(); }

void ToolPanel::close() {
  stage::Node* sheet = sheet_.get();
  if (!sheet) return;
  // The listener captures this panel, so it comes off before the sheet is let go.
  sheet->removeEventListeners(stage::EventType::Click);
  if (stage::Node* parent = sheet->parent()) {
    parent->remove(sheet);  // dropped here with its controls
  }
  sheet_ = stage::NodeRef();
  closeSquare_ = stage::NodeRef();
}

std::unique_ptr<stage::Container> ToolPanel::makeCloseSquare(double x, double y) {
  auto b = std::make_unique<stage::Container>(QStringLiteral("remove_btn"));
  b->setPosition(x, y);
  auto& g = b->graphics();
  g.lineStyle(5, 0x333333, 0.8);
  g.beginFill(0xFF0000);
  g.drawRect(0, 0, 80, 80);
  g.endFill();
  // The cross is stroked after the fill has ended, 10 px in from each edge of the square.
  g.lineStyle(10, 0xFFFFFF);
  g.moveTo(10, 10);
  g.lineTo(70, 70);
  g.moveTo(10, 70);
  g.lineTo(70, 10);
  b->setMouseChildren(false);
  return b;
}
