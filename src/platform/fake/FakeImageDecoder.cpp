#include "platform/fake/FakeImageDecoder.h"

#include "platform/DesktopImageDecoder.h"

namespace platform::fake {

FakeImageDecoder::FakeImageDecoder(std::shared_ptr<State> state) : state_(std::move(state)) {}

void FakeImageDecoder::deliver(DecodeResult result, Decoded done) {
  ++state_->calls;
  if (state_->fail) result = {false, {}, QStringLiteral("decoder error")};
  else if (!state_->picture.isNull()) result = DesktopImageDecoder::adoptNow(state_->picture);
  later_.post([result, done = std::move(done)] { done(result); });
}

void FakeImageDecoder::decode(const QByteArray& bytes, Decoded done) {
  const bool real = !state_->fail && state_->picture.isNull();
  deliver(real ? DesktopImageDecoder::decodeNow(bytes) : DecodeResult{}, std::move(done));
}

void FakeImageDecoder::decodeFile(const QString& path, Decoded done) {
  const bool real = !state_->fail && state_->picture.isNull();
  deliver(real ? DesktopImageDecoder::decodeFileNow(path) : DecodeResult{}, std::move(done));
}

void FakeImageDecoder::adopt(const QImage& image, Decoded done) {
  const bool real = !state_->fail && state_->picture.isNull();
  deliver(real ? DesktopImageDecoder::adoptNow(image) : DecodeResult{}, std::move(done));
}

}  // namespace platform::fake
