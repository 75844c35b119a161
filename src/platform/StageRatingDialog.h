#pragma once
// The rating question drawn on the stage: a dimmed cover that swallows touches, a panel
// with the title and the message, and the three buttons side by side; the back key answers
// "later", as the first button does.
#include "platform/RatingDialog.h"
#include "stage/display/Node.h"
#include "stage/display/NodeRef.h"

#include <memory>

namespace stage {
class Node;
class Stage;
}

namespace platform {

class StageRatingDialog : public RatingDialog {
 public:
  explicit StageRatingDialog(stage::Stage& stage);
  ~StageRatingDialog() override;

  void present(const RatingSettings& texts, Chosen done) override;
  bool isShown() const override { return bool(root_); }

  // The dialog's root while shown (children named "rating_later", "rating_cancel",
  // "rating_rate" are the buttons), otherwise null.
  stage::Node* root() const { return root_.get(); }

 private:
  void choose(RatingChoice choice);
  void dropBackKey();

  stage::Stage& stage_;
  stage::NodeRef stageRef_;
  stage::NodeRef root_;
  std::unique_ptr<stage::Node> retired_;
  Chosen done_;
  stage::ListenerId backKey_ = 0;  // the stage's key listener while shown
};

}  // namespace platform
