/*
 * Counts browse calls and keeps added pictures in the shared State, then reports through later_
 * the outcome fixed at call time.
 */
#include "platform/fake/FakeCameraRoll.h"

namespace platform::fake {

FakeCameraRoll::FakeCameraRoll(std::shared_ptr<State> state) : state_(std::move(state)) {}

void FakeCameraRoll::browse(Picked done) {
  ++state_->browseCount;
  PickedFile result = state_->canBrowse ? state_->browseResult
                                        : PickedFile{PickStatus::Unsupported, {}, {}, QStringLiteral("no camera roll")};
  later_.post([result, done = std::move(done)] { done(result); });
}

void FakeCameraRoll::add(const QImage& image, Added done) {
  AddResult result{false, {}, QStringLiteral("add failed")};
  if (state_->canAdd && !state_->addFails && !image.isNull()) {
    state_->added << image;
    // The size is taken after the append, so the first picture kept is named fake-roll/1.png; a
    // failed add uses up no number.
    result = {true, QStringLiteral("fake-roll/%1.png").arg(state_->added.size()), {}};
  }
  if (done) later_.post([result, done = std::move(done)] { done(result); });
}

}  // namespace platform::fake
