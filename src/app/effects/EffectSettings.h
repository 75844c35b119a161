#pragma once
// The settings an effect tool changes on its filter (blur, glow, bevel or drop shadow),
// reached by the value keys of the effect panels whatever the filter's kind.
#include <QString>
#include <cstdint>
#include <optional>

namespace stage {
class Filter;
}

namespace effects {

// Writes the value of `key` ("font_alpha", "blurX", "blurY", "angle", "distance"); false
// when the filter's kind has no such setting. On a bevel "font_alpha" is the shadow opacity.
bool setValue(stage::Filter& filter, const QString& key, double value);
// The current value of `key`, or nothing when the kind has no such setting.
std::optional<double> value(const stage::Filter& filter, const QString& key);
// Inner or outer: a glow's and a shadow's inner flag, a bevel's type.
void setInner(stage::Filter& filter, bool inner);
// The effect colour; on a bevel `light` picks the highlight colour, else the shadow colour.
void setColor(stage::Filter& filter, std::uint32_t rgb, bool light = false);

}  // namespace effects
