#include "stage/text/ColorString.h"

namespace stage {

QString colorString(std::uint32_t rgb) {
  return QStringLiteral("#") + QString::number(rgb & 0xFFFFFFu, 16);
}

std::uint32_t parseColorString(QStringView s, std::uint32_t fallback) {
  s = s.trimmed();
  if (s.startsWith(u'#')) s = s.mid(1);
  std::uint32_t value = 0;
  bool any = false;
  for (QChar c : s) {
    int d;
    if (c >= u'0' && c <= u'9') d = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f') d = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F') d = c.unicode() - u'A' + 10;
    else break;
    // Only the low 24 bits survive, so dropping the top nibble keeps long strings from overflowing.
    value = ((value << 4) | static_cast<std::uint32_t>(d)) & 0xFFFFFFFu;
    any = true;
  }
  return any ? (value & 0xFFFFFFu) : fallback;
}

}  // namespace stage
