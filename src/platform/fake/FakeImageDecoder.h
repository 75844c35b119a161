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
    QImage picture;  // when set, every decode gives this picture
    int calls = 0;
  };

  explicit FakeImageDecoder(std::shared_ptr<State> state = std::make_shared<State>());

  void decode(const QByteArray& bytes, Decoded done) override;
  void decodeFile(const QString& path, Decoded done) override;
  void adopt(const QImage& image, Decoded done) override;

  State& state() { return *state_; }

 private:
  void deliver(DecodeResult result, Decoded done);
  std::shared_ptr<State> state_;
  Later later_;
};

}  // namespace platform::fake
