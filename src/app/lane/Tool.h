#pragma once
// The base of every tool: owns the tool's button on the lane, tells a tap from a long tap
// and takes the tool off the lane on a long tap. Subclasses fill in onButtonTap (the tap action).
#include <QString>
#include <cstdint>
#include <memory>

#include "stage/display/Clip.h"
#include "stage/display/NodeRef.h"
#include "app/controls/SliderReceiver.h"

class Editor;

class Tool : public SliderReceiver {
 public:
  // Longest press (ms) that still counts as a tap; a release strictly later is a long tap.
  static constexpr std::int64_t kLongTapMs = 1200;

  virtual ~Tool();
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  // Subclasses pass their button through this in their member-initialiser list, so the
  // button carries its tool number before the base constructor looks for its lane slot.
  static std::unique_ptr<stage::Clip> named(std::unique_ptr<stage::Clip> button, int number);
  // A new instance of a tool's button clip (the art "tool_<n>", or a placeholder).
  static std::unique_ptr<stage::Clip> buttonClip(int number);

  // The tap action, called after the open-panel mark has been set.
  virtual void onButtonTap() {}
  // Called first when the tool is taken off the lane.
  virtual void beforeTakenOffLane() {}
  // Called after the tool's lane slot has been freed and its row reset.
  virtual void onTakenOffLane() {}
  void onSliderReleased(const QString&, double) override {}

  int number() const { return number_; }

  Editor* editor = nullptr;
  stage::Clip* laneButton = nullptr;
  std::int64_t pressTime = 0;
  QString pressedButtonName;

  // The pointer handlers of the button.
  void onButtonPress(stage::Event& e);
  void onButtonLeave(stage::Event& e);
  void onButtonRelease(stage::Event& e);

 protected:
  Tool(Editor* root, std::unique_ptr<stage::Clip> button);

 private:
  void takeOffLane();
  void detachHandlers();

  int number_ = 0;
  stage::NodeRef buttonRef_;
  std::unique_ptr<stage::Node> offLane_;  // the button once taken off the lane
  stage::ListenerId pressListener_ = 0, releaseListener_ = 0, leaveListener_ = 0;
};
