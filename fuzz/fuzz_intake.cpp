// A picked picture of any bytes, from the start screen through the decoder to the editing
// screen, on a real Editor with fake services; then a frame of whatever screen is shown.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "FuzzApp.h"
#include "app/harness/AppHarness.h"
#include "platform/DesktopImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::app();
  // The real decoder with a small limit, so that one input cannot take seconds; what it
  // refuses reaches the app as a decoder error, as on a phone.
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const platform::DecodeResult decoded = platform::DesktopImageDecoder::decodeNow(bytes, 4'000'000);

  AppHarness h;
  if (decoded.ok) {
    h.pickPicture(decoded.image);
  } else {
    h.platform.decoder->fail = true;
    h.platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes(bytes);
    h.tap(QStringLiteral("start_sp/cameraRoll_btn"));
  }
  h.settle();
  (void)h.render();
  return 0;
}
