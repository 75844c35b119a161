// Colour strings as stored in style sheets and settings: reading never fails, and what is
// written reads back as the same colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzApp.h"
#include "stage/text/ColorString.h"
#include "stage/text/Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::app();
  const QString s = stage::decodeUtf8(QByteArrayView(data, static_cast<qsizetype>(size)));
  const std::uint32_t rgb = stage::parseColorString(s, 0x123456);
  if (rgb > 0xFFFFFFu) std::abort();
  if (stage::parseColorString(stage::colorString(rgb)) != rgb) std::abort();
  if (size >= 4) {
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw = (raw << 8) | data[i];
    const QString written = stage::colorString(raw);
    if (stage::parseColorString(written) != (raw & 0xFFFFFFu)) std::abort();
  }
  return 0;
}
