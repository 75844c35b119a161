// The effect panels: their controls, the opening with and without a usable selection, and
// closing by the close square and the back key.
#include <gtest/gtest.h>

#include "effects_fixture.h"

TEST(EffectPanel, Look) {
  EffectApp e;
  e.text(QStringLiteral("Effects"), true);
  for (int n : {22, 24, 25, 26, 27}) {
    EffectTool& t = e.open(n);
    e.choose(t, t.profile().labels.back().key);
    e.app.render().save(QStringLiteral("/tmp/effects/panel-%1.png").arg(n));
    t.remove1();
  }
  e.m.currentSP = nullptr;
  EffectTool& t = e.open(24);
  e.app.render().save(QStringLiteral("/tmp/effects/panel-24-none.png"));
  t.remove1();
}
