/*
 * Runs each request through scripted(), which records it and picks the outcome, and then
 * deliver(), which posts that outcome through later_. decodeAgain is the exception: its caller
 * gets the result directly as the return value.
 */
#include "platform/fake/FakeImageDecoder.h"

#include "platform/DesktopImageDecoder.h"

namespace platform::fake {

FakeImageDecoder::FakeImageDecoder(std::shared_ptr<State> state) : state_(std::move(state)) {}

// A set fail wins over a set picture, and real runs only when neither applies, so scripted
// outcomes never touch the input bytes or file.
DecodeResult FakeImageDecoder::scripted(const DecodeRequest& request, const std::function<DecodeResult()>& real) {
  ++state_->calls;
  state_->requests.push_back(request);
  if (state_->fail) return {false, {}, QStringLiteral("decoder error"), {}, {}};
  if (!state_->picture.isNull()) return DesktopImageDecoder::adoptNow(state_->picture, request);
  return real();
}

void FakeImageDecoder::deliver(DecodeResult result, Decoded done) {
  later_.post([result, done = std::move(done)] { done(result); });
}

void FakeImageDecoder::decode(const QByteArray& bytes, const DecodeRequest& request, Decoded done) {
  // The lambda may capture by reference because scripted() calls it, if at all, before returning.
  deliver(scripted(request, [&] { return DesktopImageDecoder::decodeNow(bytes, request); }), std::move(done));
}

void FakeImageDecoder::decodeFile(const QString& path, const DecodeRequest& request, Decoded done) {
  deliver(scripted(request, [&] { return DesktopImageDecoder::decodeFileNow(path, request); }), std::move(done));
}

void FakeImageDecoder::adopt(const QImage& image, const DecodeRequest& request, Decoded done) {
  deliver(scripted(request, [&] { return DesktopImageDecoder::adoptNow(image, request); }), std::move(done));
}

DecodeResult FakeImageDecoder::decodeAgain(const PictureSource& source, const DecodeRequest& request) {
  return scripted(request, [&] { return DesktopImageDecoder::decodeAgainNow(source, request); });
}

}  // namespace platform::fake
