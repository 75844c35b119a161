/*
 * Dresses a clip's frames with drawings from a named SVG file. clip() creates the clip and passes
 * it to fill(), which also serves clips made elsewhere. fill() gives each frame a closure that
 * draws one group of the file, then covers the frames left over with a rectangle. The closures
 * share the renderer, which therefore lives as long as one of them does.
 */
#include "app/controls/ArtClip.h"

#include <QFileInfo>
#include <QPainter>

#include "app/controls/Art.h"
#include "stage/display/SvgArt.h"

QString ArtClip::path(const QString& name) { return Art::path(name); }

bool ArtClip::exists(const QString& name) { return QFileInfo::exists(path(name)); }

std::unique_ptr<stage::Clip> ArtClip::clip(const QString& name, QRectF box, int frames,
                                           std::uint32_t placeholderColor) {
  auto c = std::make_unique<stage::Clip>(std::max(frames, 1));
  fill(*c, name, box, placeholderColor);
  c->gotoAndStop(1);  // art shows its first frame until its owner plays it
  return c;
}

void ArtClip::fill(stage::Clip& clip, const QString& name, QRectF box, std::uint32_t placeholderColor) {
  std::shared_ptr<QSvgRenderer> renderer = exists(name) ? stage::SvgArt::load(path(name)) : nullptr;
  // Groups count up to the first gap: frame1, frame2 and frame4 give 2. A readable file without
  // groups still supplies one frame, with an empty id.
  int fromFile = 0;
  if (renderer) {
    while (renderer->elementExists(QStringLiteral("frame%1").arg(fromFile + 1))) ++fromFile;
    const int n = std::max(fromFile, 1);
    if (clip.totalFrames() < n) clip.setTotalFrames(n);
    for (int k = 1; k <= n; ++k) {
      const QString id = fromFile ? QStringLiteral("frame%1").arg(k) : QString();
      // The file's drawing goes where the piece lies in its node's space (a knob centred
      // on its origin, the lane at its screen place).
      const QRectF at = stage::SvgArt::elementRect(*renderer, id).translated(box.topLeft());
      clip.setFrameDraw(k, [renderer, id, at](QPainter& p) { stage::SvgArt::drawElement(p, *renderer, id, at); }, at);
    }
    // The placeholders start after the file's frames: with 2 from the file in a clip of 3, only
    // frame 3 gets one.
    fromFile = n;
  }
  const QColor color = QColor::fromRgb(placeholderColor);
  for (int f = fromFile + 1; f <= clip.totalFrames(); ++f) {
    clip.setFrameDraw(
        f,
        [box, color](QPainter& p) {
          p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
          p.setBrush(color);
          // Inset by half the pen's width, so the outline stays within the box.
          p.drawRect(box.adjusted(1, 1, -1, -1));
        },
        box);
  }
}
