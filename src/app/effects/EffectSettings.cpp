/*
 * Lets the effect tools change a filter without knowing its kind. Each public function passes a
 * generic lambda to visit, which finds the concrete class by dynamic_cast, and compile-time member
 * checks then leave out whatever that class lacks. A setting that does not apply is skipped, and
 * setValue and value report that to the caller.
 */
#include "app/effects/EffectSettings.h"

#include "stage/filters/BevelFilter.h"
#include "stage/filters/BlurFilter.h"
#include "stage/filters/DropShadowFilter.h"
#include "stage/filters/GlowFilter.h"

namespace effects {

namespace {

// The setting of `key` on any kind, or null; the blur widths are shared by all four kinds.
template <class F>
double* field(F& f, const QString& key) {
  if (key == QLatin1String("blurX")) return &f.blurX;
  if (key == QLatin1String("blurY")) return &f.blurY;
  // The member test is made at compile time for each filter class, so a class without alpha still
  // compiles and goes on to the next test.
  if constexpr (requires { f.alpha; }) {
    if (key == QLatin1String("font_alpha")) return &f.alpha;
  }
  if constexpr (requires { f.shadowAlpha; }) {
    if (key == QLatin1String("font_alpha")) return &f.shadowAlpha;
  }
  // A class with angle must have distance as well, or this block does not compile.
  if constexpr (requires { f.angle; }) {
    if (key == QLatin1String("angle")) return &f.angle;
    if (key == QLatin1String("distance")) return &f.distance;
  }
  return nullptr;
}

// Runs `fn` on the filter as its own kind; false for a kind the effect tools do not make.
template <class Fn>
bool visit(stage::Filter& filter, Fn&& fn) {
  if (auto* f = dynamic_cast<stage::BlurFilter*>(&filter)) return fn(*f), true;
  if (auto* f = dynamic_cast<stage::GlowFilter*>(&filter)) return fn(*f), true;
  if (auto* f = dynamic_cast<stage::DropShadowFilter*>(&filter)) return fn(*f), true;
  if (auto* f = dynamic_cast<stage::BevelFilter*>(&filter)) return fn(*f), true;
  return false;
}

}  // namespace

bool setValue(stage::Filter& filter, const QString& key, double v) {
  bool done = false;
  visit(filter, [&](auto& f) {
    if (double* p = field(f, key)) {
      *p = v;
      done = true;
    }
  });
  // Still false for an unknown kind and for a key the kind lacks; nothing was written then.
  return done;
}

std::optional<double> value(const stage::Filter& filter, const QString& key) {
  std::optional<double> out;
  // field takes a non-const reference, hence the cast; the lambda only reads through the pointer.
  visit(const_cast<stage::Filter&>(filter), [&](auto& f) {
    if (double* p = field(f, key)) out = *p;
  });
  return out;
}

void setInner(stage::Filter& filter, bool inner) {
  visit(filter, [&](auto& f) {
    if constexpr (requires { f.inner; }) f.inner = inner;
    if constexpr (requires { f.type; }) f.type = inner ? stage::EffectType::Inner : stage::EffectType::Outer;
  });
}

void setColor(stage::Filter& filter, std::uint32_t rgb, bool light) {
  visit(filter, [&](auto& f) {
    if constexpr (requires { f.color; }) f.color = rgb;
    if constexpr (requires { f.highlightColor; }) (light ? f.highlightColor : f.shadowColor) = rgb;
  });
}

}  // namespace effects
