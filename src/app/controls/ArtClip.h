#pragma once
// The app's SVG art by name (assets/art/<name>.svg) as a clip with one frame per frame group
// ("frame1", "frame2", ...). `box` is where the piece lies in the clip's space (the art
// index's offset and size); while the file is missing or unreadable a plain rectangle
// fills it, so the app runs without its art.
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>

#include "stage/display/Clip.h"

class ArtClip {
 public:
  static QString path(const QString& name);
  static bool exists(const QString& name);
  // At least `frames` frames; frames the file lacks show the placeholder.
  static std::unique_ptr<stage::Clip> clip(const QString& name, QRectF box, int frames = 1,
                                           std::uint32_t placeholderColor = 0xCCCCCC);
  // Draws the art's frames into an existing clip (a subclass of Clip), growing it to the
  // art's frame count when the art has more.
  static void fill(stage::Clip& clip, const QString& name, QRectF box,
                   std::uint32_t placeholderColor = 0xCCCCCC);
};
