#pragma once
// A CameraRoll for tests: browsing returns a scripted result, and added pictures are kept.
#include "platform/CameraRoll.h"
#include "platform/Later.h"

#include <QList>
#include <memory>

namespace platform::fake {

class FakeCameraRoll : public CameraRoll {
 public:
  struct State {
    bool canBrowse = true;
    PickedFile browseResult{PickStatus::Cancelled, {}, {}, {}};
    int browseCount = 0;
    bool canAdd = true;
    bool addFails = false;
    QList<QImage> added;
  };

  explicit FakeCameraRoll(std::shared_ptr<State> state = std::make_shared<State>());

  bool canBrowse() const override { return state_->canBrowse; }
  void browse(Picked done) override;
  bool canAdd() const override { return state_->canAdd; }
  // Keeps the picture at once and reports on a later turn.
  void add(const QImage& image, Added done = {}) override;

  State& state() { return *state_; }

 private:
  std::shared_ptr<State> state_;
  Later later_;
};

}  // namespace platform::fake
