#pragma once
// Tool 4, share: hands the finished picture to the system's share sheet as a mail
// attachment, half a second after the tap so that "Please wait" shows first.
#include <memory>

#include "app/lane/Tool.h"
#include "stage/Clock.h"

namespace platform {
class Share;
}

class ShareTool : public Tool {
 public:
  static constexpr int kNumber = 4;
  static constexpr std::int64_t kDelayMs = 500;

  ShareTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  ~ShareTool() override;
  void onButtonTap() override;
  void onTakenOffLane() override;

  // The end of the timer: the share proper.
  void sharePicture();
  // Drops a pending share (the tool leaves the lane or the picture is dropped).
  void cancelShare();
  bool sharePending() const { return timer_ != 0; }

  std::unique_ptr<platform::Share> share;

 private:
  stage::Clock* clock_ = nullptr;  // kept: the root is gone from editor once off the lane
  stage::TimerId timer_ = 0;
};
