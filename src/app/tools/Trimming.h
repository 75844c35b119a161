#pragma once
// Tool 35, crop: a pink frame with four edge handles over the picture and a panel with its
// size readouts; "OK" merges the drawing layer into the photo and cuts both layers to the
// frame as a new generation of the picture history.
#include <QRect>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "app/tools/Tools.h"

class ToolPanel;
namespace stage {
class Container;
class PushButton;
class TextField;
}  // namespace stage

class Trimming : public Tools {
 public:
  static constexpr int kNumber = 35;
  static constexpr double SP_WIDTH = 250;

  Trimming(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~Trimming() override;

  // The frame ("35", a child of the picture container above the drawing layer) and its
  // handles "x1" (left), "x2" (right), "y1" (top), "y2" (bottom); null while closed.
  stage::Container* sp = nullptr;
  stage::Container* x1_sp = nullptr;
  stage::Container* x2_sp = nullptr;
  stage::Container* y1_sp = nullptr;
  stage::Container* y2_sp = nullptr;

  // The panel and its controls; null while closed.
  stage::Container* panel_sp = nullptr;
  stage::Node* remove_btn = nullptr;
  stage::PushButton* paste_btn = nullptr;
  stage::PushButton* add_btn = nullptr;        // width + 1
  stage::PushButton* subtract_btn = nullptr;   // width - 1
  stage::PushButton* add1_btn = nullptr;       // height + 1
  stage::PushButton* subtract1_btn = nullptr;  // height - 1
  stage::TextField* x_txt = nullptr;           // "W：" + frame width
  stage::TextField* y_txt = nullptr;           // "H：" + frame height
  bool down_bl = false;                        // a press on the frame or a handle is pending

  void exe() override;
  // Builds the frame over the picture and the panel.
  void panel();
  // Taps on the panel, by the tapped control's name.
  void pasteText(const QString& name);
  // Press, and release or leave, on the frame or a handle.
  void down(stage::Event& e);
  void up(stage::Event& e);
  void remove1();
  // Taken off the lane: an open frame and panel go with it.
  void remove() override;

  // The part of the picture "OK" would cut out, in picture pixels: the frame's rectangle
  // corner with the frame's bounds as its size; none while closed or when the frame shows
  // no area.
  std::optional<QRect> cropRect() const;

 private:
  void addHandle(stage::Container*& handle, const QString& name, double x, double y, double cx, double cy);
  void listen(stage::Node& part);
  // Draws the frame's rectangle between the handles' edges with an outline of `outline`.
  void drawFrame(double outline);
  // The rectangle the frame draws, with its outline and any stretching, in picture pixels:
  // what the readouts show and the crop cuts (the handles' circles are no part of it).
  QSizeF shownSize() const;
  void showReadouts();
  void stretch(bool horizontally, double by);
  void crop();
  void stopDrag();
  // Forgets the frame's pointers once the frame has gone with the picture.
  bool frameAlive();

  std::unique_ptr<ToolPanel> panel_;
  stage::NodeRef frameRef_;
  QString pressed_;  // the part the pending press went to
};
