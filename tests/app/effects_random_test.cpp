// A seeded run of random presses on the effect panels, the objects and the palette, with the
// rules that must hold after each: the tool is bound to the object selected now, an object
// shows no more filters than its own lists hold, and at most one slider is shown.
#include <gtest/gtest.h>

#include <random>

#include "effects_fixture.h"

namespace {

// Drives up to 600 pseudo-random steps against one EffectApp holding two texts and two shapes, and
// lets broken() look for a violated rule after a step that was not skipped. An empty string from
// broken() means the rules hold; other text ends the run and is printed with the step and its
// action. Filter lists are found by an object's serial, the second comma-separated part of its
// name, so "34,7" gives "7".
QString serial(const stage::Node* obj) { return obj->name().section(QLatin1Char(','), 1, 1); }

QString broken(EffectApp& e) {
  Editor& m = e.m;
  for (int n : {22, 24, 25, 26, 27}) {
    EffectTool* t = effectToolOf(m, n);
    if (!t) continue;
    int shown = 0;
    for (const auto& [key, s] : t->sliders) shown += s ? 1 : 0;
    if (shown > 1) return QStringLiteral("%1 shows %2 sliders").arg(n).arg(shown);
    const bool usable = m.selectedObject && m.selectionFrame && m.selectionFrame->parent() == m.selectedObject;
    if (t->panelSheet && usable && t->wholeFilter()) {
      auto it = m.objectFilters.find(serial(m.selectedObject));
      // Addresses are compared, not contents: the tool has to edit the very list stored for the
      // selected object, so an equal copy counts as broken.
      if (it == m.objectFilters.end() || t->wholeFilterList() != &it->second) {
        return QStringLiteral("%1 is bound to another object than %2").arg(n).arg(m.selectedObject->name());
      }
    }
  }
  for (stage::Node* obj : m.movables) {
    const QString s = serial(obj);
    // The [] lookup adds an empty list for a serial that has none, so an object without an entry
    // may show no filter at all.
    if (obj->filters().size() > m.objectFilters[s].size()) return obj->name() + QStringLiteral(" shows foreign filters");
    if (obj->at(0) && obj->at(0)->filters().size() > m.letterFilters[s].size()) {
      return obj->name() + QStringLiteral(" shows foreign letter filters");
    }
  }
  return {};
}

}  // namespace

TEST(EffectRandom, TheToolFollowsTheSelectionAndObjectsShowOnlyTheirOwnFilters) {
  std::mt19937 rng(20261227);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  EffectApp e;
  std::vector<stage::Node*> objects;
  stage::Node* a = e.text(QStringLiteral("one"), true);
  a->setY(150);
  stage::Node* b = e.text(QStringLiteral("two"), false);
  b->setY(350);
  stage::Node* c = e.shape(QStringLiteral("34"));
  c->setPosition(300, 520);
  stage::Node* d = e.shape(QStringLiteral("39"));
  d->setPosition(40, 620);
  objects = {a, b, c, d};
  const int tools[] = {22, 24, 25, 26, 27};
  for (int n : tools) e.m.putToolOnLane(n);

  for (int step = 0; step < 600; ++step) {
    EffectTool* open = nullptr;
    for (int n : tools) {
      if (EffectTool* t = effectToolOf(e.m, n); t && t->panelSheet) open = t;
    }
    const int what = pick(0, 9);
    QString did;
    // Without an open panel any roll opens one, so the branches below can rely on open being set.
    if (!open || what == 0) {
      if (open) open->closePanel();
      const int n = tools[pick(0, 4)];
      e.open(n);
      did = QStringLiteral("open %1").arg(n);
    } else if (what <= 3) {
      const double x = pick(0, 719), y = pick(900, 1279);
      e.app.tap(x, y);
      did = QStringLiteral("panel tap %1,%2").arg(x).arg(y);
    } else if (what <= 5) {
      stage::Node* obj = objects[pick(0, 3)];
      // Only the pointer value is compared, so an object that has left the movables is skipped
      // without being dereferenced.
      if (std::find(e.m.movables.begin(), e.m.movables.end(), obj) == e.m.movables.end()) continue;
      e.touch(obj);
      did = QStringLiteral("touch ") + obj->name();
    } else if (what <= 7) {
      // Releases the first slider that is set, then stops; with none shown the step does nothing
      // but is still checked.
      for (const auto& [key, s] : open->sliders) {
        if (!s) continue;
        e.releaseAt(*open, key, pick(200, 650));
        did = QStringLiteral("release ") + key;
        break;
      }
    } else if (what == 8) {
      e.pick(pick(0, 139), true);
      did = QStringLiteral("colour");
    } else {
      e.app.backKey();
      did = QStringLiteral("back key");
    }
    const QString rule = broken(e);
    ASSERT_TRUE(rule.isEmpty()) << "after step " << step << " (" << did.toStdString() << "): " << rule.toStdString();
    if (e.m.movables.empty()) break;
  }
}
