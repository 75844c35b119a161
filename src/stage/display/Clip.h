#pragma once
// A node with numbered frames 1..N, each with its own content and an optional action run
// when the playhead enters it; playing clips advance one frame per stage frame.
#include <QSvgRenderer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "stage/display/Node.h"

namespace stage {

class Clip;

struct FrameAction {
  bool stop = false;                      // stop playing on this frame
  std::optional<QString> rename;          // give the clip this name
  std::function<void(Clip&)> callback;    // run after stop and rename
};

class Clip : public Node {
 public:
  Clip();
  explicit Clip(int totalFrames);
  ~Clip() override;

  // A clip with one frame per group "frame1", "frame2", ... of the file (one frame showing
  // the whole file when it has none); null when the file cannot be read.
  static std::unique_ptr<Clip> fromSvg(const QString& path);

  int totalFrames() const { return static_cast<int>(frames_.size()); }
  int currentFrame() const { return current_; }
  bool isPlaying() const { return playing_; }
  void setTotalFrames(int n);  // at least 1

  // Frame content: a subtree (owned by the clip) and/or a drawing callback in local space.
  void setFrameContent(int frame, std::unique_ptr<Node> content);
  Node* frameContent(int frame) const;
  void setFrameDraw(int frame, std::function<void(QPainter&)> draw, QRectF bounds);
  void setFrameAction(int frame, FrameAction action);

  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void play();
  void stop();
  void nextFrame();
  void prevFrame();
  // One stage frame: a playing clip moves to the next frame (looping after the last).
  void advance();

  void drawContent(QPainter& p, RenderQuality quality) const override;
  QRectF contentBounds() const override;
  bool hitTestContent(const QPointF& local) const override;
  const Node* contentNode() const override;

 private:
  struct Frame {
    std::unique_ptr<Node> content;
    std::function<void(QPainter&)> draw;
    QRectF drawBounds;
    FrameAction action;
  };
  void enter(int frame);
  Frame* frame(int n);
  const Frame* frame(int n) const;

  std::vector<Frame> frames_;
  int current_ = 1;
  bool playing_ = true;
};

}  // namespace stage
