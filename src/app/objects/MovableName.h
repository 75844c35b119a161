#pragma once
// Reading a movable object's name: "kind,serial,...". The serial keys the object's effect
// lists; the kind tells texts from the shape objects (drawing-pen drawings, radiating lines and
// the two balloons).
#include <QString>

#include "stage/display/Node.h"

namespace movablename {

inline QString serialOf(const stage::Node& object) { return object.name().section(QLatin1Char(','), 1, 1); }

inline bool isShapeName(const QString& name) {
  for (const char* kind : {"39", "50", "34", "36"}) {
    if (name.startsWith(QLatin1String(kind))) return true;
  }
  return false;
}

}  // namespace movablename
