#pragma once
// Colour strings of style sheets: "#" followed by one hexadecimal number, written in
// lower case without leading zeros ("#ff" is blue, "#0" black).
#include <QString>
#include <QStringView>
#include <cstdint>

namespace stage {

// 0xRRGGBB to "#" + lower-case hex without leading zeros.
QString colorString(std::uint32_t rgb);

// Reads every hex digit after an optional "#" as one number (never the CSS short form),
// stopping at the first other character; the value is kept to 24 bits. A string with no
// digit gives `fallback`.
std::uint32_t parseColorString(QStringView s, std::uint32_t fallback = 0);

}  // namespace stage
