#pragma once
// Small movable objects made in code (the tools that make the real ones come later) and
// the lane taps the tests of objects, picture tools and the back key share.
#include <QString>
#include <cstdint>
#include <memory>

#include "app/editor/Editor.h"
#include "app/harness/AppHarness.h"
#include <cmath>
#include <tuple>

#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

namespace fixtures {

// A w x h rectangle of `color` with a 15 x 15 blue marker in its top-left corner, named
// with the object kind alone, as a maker hands it over.
inline std::unique_ptr<stage::Container> plainObject(const QString& kind, double w = 100, double h = 60,
                                                     std::uint32_t color = 0xFF0000, double alpha = 1) {
  auto obj = std::make_unique<stage::Container>(kind);
  auto body = std::make_unique<stage::Container>(QStringLiteral("body"));
  body->graphics().beginFill(color, alpha);
  body->graphics().drawRect(0, 0, w, h);
  body->graphics().endFill();
  body->graphics().beginFill(0x0000FF, alpha);
  body->graphics().drawRect(0, 0, 15, 15);
  body->graphics().endFill();
  obj->add(std::move(body));
  return obj;
}

// A text object: child 0 is the field named "text" (here a plain rectangle).
inline std::unique_ptr<stage::Container> textObject(double w = 200, double h = 80) {
  auto obj = std::make_unique<stage::Container>(QStringLiteral("16"));
  auto field = std::make_unique<stage::Container>(QStringLiteral("text"));
  field->graphics().beginFill(0x00AA00);
  field->graphics().drawRect(0, 0, w, h);
  field->graphics().endFill();
  field->setPosition(20, 20);
  obj->add(std::move(field));
  return obj;
}

// A speech balloon of `kind` ("34" or "36"): the shape and its two tail handles.
inline std::unique_ptr<stage::Container> balloon(const QString& kind) {
  auto obj = plainObject(kind, 200, 120, 0xFFFFFF);
  for (auto [name, x, y] : {std::tuple{"popOut_sp", 150.0, 180.0}, std::tuple{"popOut1_sp", 100.0, 150.0}}) {
    auto handle = std::make_unique<stage::Container>(QString::fromLatin1(name));
    handle->graphics().beginFill(0x333333);
    handle->graphics().drawCircle(0, 0, 12);
    handle->graphics().endFill();
    handle->setPosition(x, y);
    obj->add(std::move(handle));
  }
  return obj;
}

// Taps the button of tool `n` on the lane; false when the tool is not on it.
inline bool tapTool(AppHarness& app, int n) {
  for (const LaneSlot& slot : app.editor->laneSlots) {
    if (slot.tool == n) {
      app.tap(slot.x + 40, slot.y + 50);
      return true;
    }
  }
  return false;
}

// The screen point of a point of an object.
inline QPointF onScreen(const stage::Node* obj, QPointF local) { return obj->localToGlobal(local); }

// The drawing layer's pixel under a screen point.
inline std::uint32_t drawingPixelAt(const Editor& editor, QPointF screen) {
  const QPointF p = editor.drawingLayer->globalToLocal(screen);
  return editor.drawingLayer->raster()->pixel(int(std::floor(p.x())), int(std::floor(p.y())));
}

}  // namespace fixtures
