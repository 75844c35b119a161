#pragma once
// An editing screen with the text and pattern fill tools on the lane, a way to open the
// pattern panel on a new text, and pixel helpers that tell the letters' glyphs from the
// space between them.
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

#include "app/fills/LetterFill.h"
#include "app/fills/PatternTiles.h"
#include "app/fills/PatternFillTool.h"
#include "movable_fixtures.h"
#include "stage/display/Container.h"
#include "stage/display/GraphicsCommand.h"
#include "stage/raster/Raster.h"
#include "text_fixture.h"

struct FillApp : TextApp {
  FillApp() : TextApp(false) {
    m.putToolOnLane(17);
    // Photos picked from here on are decoded from what the picker hands over.
    app.platform.decoder->picture = QImage();
  }

  PatternFillTool& patternFill() { return *m.patternFillTool; }
  bool tapPatternFill() { return fixtures::tapTool(app, 17); }
  stage::Node* panel() const { return app.find(QStringLiteral("panel_le")); }
  stage::Node* strip() const { return app.find(QStringLiteral("panel_le/container")); }

  // A new text, selected with its frame, and the pattern panel open over it.
  stage::Node* textWithPanel(const QString& text = QStringLiteral("Fill")) {
    stage::Node* t = makeText(text);
    tapPatternFill();
    return t;
  }
  // Taps the strip at x of its own coordinates, mid-height of the tiles.
  void tapStrip(double x) {
    const QPointF at = strip()->localToGlobal(QPointF(x, 50));
    app.tap(at.x(), at.y());
  }
  void tapTile(int index) { tapStrip(index * 120 + 50); }

  static stage::Node* group(stage::Node* object) { return object->byName(LetterFill::kFillGroupName); }
  // The bitmap the group's paint repeats; null without a bitmap fill.
  static std::shared_ptr<const stage::Raster> paintOf(const stage::Node* group) {
    if (!group) return nullptr;
    for (const auto& c : group->graphics().commands()) {
      if (const auto* f = std::get_if<stage::gfx::BitmapFill>(&c)) return f->bitmap;
    }
    return nullptr;
  }
  static int count(const stage::Node* object, const QString& name) {
    int n = 0;
    for (int i = 0; i < object->numChildren(); ++i) n += object->at(i)->name() == name;
    return n;
  }
};

// A node drawn alone into a transparent raster of w x h, its origin at the raster's (0, 0).
inline std::shared_ptr<stage::Raster> drawnAlone(const stage::Node& node, int w, int h) {
  auto r = stage::Raster::create(w, h, true, 0);
  r->draw(node);
  return r;
}

// Points well inside the glyphs (opaque with all neighbours 3 away opaque) and well outside
// them (clear 6 away all round), within `area`, of a raster of the letters alone.
struct GlyphProbe {
  std::vector<QPoint> inside, outside;
};
inline GlyphProbe probeGlyphs(const stage::Raster& letters, QRect area) {
  GlyphProbe p;
  auto alpha = [&](int x, int y) { return letters.pixel(x, y) >> 24; };
  for (int y = area.top(); y <= area.bottom(); y += 2) {
    for (int x = area.left(); x <= area.right(); x += 2) {
      bool allIn = true, allOut = true;
      for (int dy = -6; dy <= 6; dy += 3) {
        for (int dx = -6; dx <= 6; dx += 3) {
          const unsigned a = alpha(x + dx, y + dy);
          if (std::abs(dx) <= 3 && std::abs(dy) <= 3 && a < 255) allIn = false;
          if (a != 0) allOut = false;
        }
      }
      if (allIn) p.inside.push_back({x, y});
      if (allOut) p.outside.push_back({x, y});
    }
  }
  return p;
}

inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 12) {
  for (int shift : {0, 8, 16, 24}) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}
