#pragma once
// Where a glow or bevel lies relative to the object's edges.
#include <QStringView>

namespace stage {

enum class EffectType {
  Inner,  // inside the object, drawn over it
  Outer,  // outside the object, drawn behind it
  Full,   // both
};

// "inner", "outer" and "full"; anything else is Full.
inline EffectType effectTypeFromName(QStringView name) {
  if (name == u"inner") return EffectType::Inner;
  if (name == u"outer") return EffectType::Outer;
  return EffectType::Full;
}

}  // namespace stage
