#pragma once
// An ImageDecoder for tests: decodes for real (on the calling thread, delivered on a later
// turn), or fails, or hands out a given picture whatever the input.
#include "platform/ImageDecoder.h"
#include "platform/Later.h"

#include <QList>
#include <memory>

namespace platform::fake {

class FakeImageDecoder : public ImageDecoder {
 public:
  struct State {
    bool fail = false;
    QImage picture;  // when set, every decode gives this picture (brought to the request)
    int calls = 0;
    QList<DecodeRequest> requests;  // what each decode, adopt or decodeAgain asked for
  };

  explicit FakeImageDecoder(std::shared_ptr<State> state = std::make_shared<State>());

  using ImageDecoder::adopt;
  using ImageDecoder::decode;
  using ImageDecoder::decodeFile;
  void decode(const QByteArray& bytes, const DecodeRequest& request, Decoded done) override;
  void decodeFile(const QString& path, const DecodeRequest& request, Decoded done) override;
  void adopt(const QImage& image, const DecodeRequest& request, Decoded done) override;
  DecodeResult decodeAgain(const PictureSource& source, const DecodeRequest& request) override;

  State& state() { return *state_; }

 private:
  DecodeResult scripted(const DecodeRequest& request, const std::function<DecodeResult()>& real);
  void deliver(DecodeResult result, Decoded done);
  std::shared_ptr<State> state_;
  Later later_;
};

}  // namespace platform::fake
