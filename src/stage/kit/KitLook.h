#pragma once
// The drawing shared by the kit's controls: plates, captions and their colours.
#include <QPainter>
#include <QRectF>
#include <QString>

#include "stage/text/TextFormat.h"
#include "stage/text/TextLayout.h"

namespace stage::kit {

inline constexpr std::uint32_t kPlate = 0xF2F2F2, kPlateDown = 0xD8D8D8, kOutline = 0x555555, kMark = 0x333333;

void drawPlate(QPainter& p, const QRectF& r, std::uint32_t fill, double radius);
// Lays out `caption` in `format` and draws it centred in `box` (left-aligned when `left`).
void drawCaption(QPainter& p, const QString& caption, const TextFormat& format, const QRectF& box, bool left = false);

}  // namespace stage::kit
