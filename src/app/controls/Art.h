#pragma once
// The app's ready-made art: a clip built from assets/art/<name>.svg (compiled in), or, for
// a name without a file, a plain placeholder rectangle of the piece's size.
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>

#include "stage/display/Node.h"

namespace Art {

// The compiled-in file of a piece.
QString path(const QString& name);
bool exists(const QString& name);
// The piece named `name` (its viewBox at `box` in local space), named `nodeName`, showing
// `frame` of a piece with several.
std::unique_ptr<stage::Node> make(const QString& name, const QString& nodeName, const QRectF& box,
                                  std::uint32_t placeholderColor = 0xCCCCCC, int frame = 1);

}  // namespace Art
