// Picked picture bytes through the desktop decoder: any input either decodes within the
// pixel limit or is refused as a decoder error.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "platform/DesktopImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::app();
  // A small limit keeps each run quick; the size checks are the same at any limit.
  constexpr qint64 kLimit = 4'000'000;
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const platform::DecodeResult r = platform::DesktopImageDecoder::decodeNow(bytes, kLimit);
  if (r.ok) {
    if (r.image.isNull() || r.image.format() != QImage::Format_ARGB32_Premultiplied) std::abort();
    if (qint64(r.image.width()) * r.image.height() > kLimit) std::abort();
  } else if (r.error.isEmpty() || !r.image.isNull()) {
    std::abort();
  }
  return 0;
}
