// An edited text keeps the effects an effect tool gave it: "editor" and "OK" make a new text
// that shows the old text's effects at once, while its own effect lists start empty, so the
// first change made on it with an effect tool puts that tool's list in their place.
#include <gtest/gtest.h>

#include "app/effects/DropShadowTool.h"
#include "effects_fixture.h"
#include "stage/filters/DropShadowFilter.h"
#include "stage/filters/GlowFilter.h"

namespace {

template <class F>
int countOf(const stage::FilterList& list) {
  int n = 0;
  for (std::size_t i = 0; i < list.size(); ++i) n += dynamic_cast<const F*>(list.at(i)) ? 1 : 0;
  return n;
}

TEST(TextEditEffects, AnEditedTextShowsTheEffectsItHadAndItsListsStartEmpty) {
  EffectApp t;
  stage::Node* original = t.text(QStringLiteral("shadow"), false);
  EffectTool& shadow = t.open(27);
  t.choose(shadow, QStringLiteral("distance"));
  t.releaseAt(shadow, QStringLiteral("distance"), 400);
  ASSERT_EQ(countOf<stage::DropShadowFilter>(TextApp::field(original)->filters()), 1)
      << "the drop shadow is on the letters";
  t.app.tap(QStringLiteral("panel_le/remove_btn"));
  ASSERT_EQ(shadow.panelSheet, nullptr);

  // "editor", then "OK" on the input sheet.
  t.app.tap(QStringLiteral("lane/16"));
  t.tapControl(QStringLiteral("tab1_sp"), QStringLiteral("edite_myText"));
  ASSERT_NE(t.tool().inputSheet, nullptr);
  t.app.tap(QStringLiteral("tmp_sp/btn"));
  ASSERT_EQ(t.m.movables.size(), 1u);
  stage::Node* edited = t.m.movables.front();
  ASSERT_NE(edited, original);
  EXPECT_EQ(countOf<stage::DropShadowFilter>(TextApp::field(edited)->filters()), 1) << "shown at once";
  const QString serial = edited->name().section(QLatin1Char(','), 1, 1);
  ASSERT_EQ(t.m.letterFilters.count(serial), 1u);
  EXPECT_EQ(t.m.letterFilters[serial].size(), 0u) << "its own list starts empty";
  t.tool().closePanel();

  // The first effect on the new text puts that tool's list in place of the carried one.
  EffectTool& glow = t.open(24);
  t.choose(glow, QStringLiteral("blurX"));
  t.releaseAt(glow, QStringLiteral("blurX"), 400);
  const stage::FilterList& now = TextApp::field(edited)->filters();
  EXPECT_EQ(countOf<stage::GlowFilter>(now), 1);
  EXPECT_EQ(countOf<stage::DropShadowFilter>(now), 0);
}

}  // namespace
