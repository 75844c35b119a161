#include "app/controls/Art.h"

#include <QFileInfo>
#include <algorithm>

#include "stage/display/Clip.h"
#include "stage/display/Container.h"

namespace Art {

QString path(const QString& name) {
  return QStringLiteral(":/photodeco/art/") + name + QStringLiteral(".svg");
}

bool exists(const QString& name) { return QFileInfo::exists(path(name)); }

std::unique_ptr<stage::Node> make(const QString& name, const QString& nodeName, const QRectF& box,
                                  std::uint32_t placeholderColor, int frame) {
  std::unique_ptr<stage::Node> node;
  if (exists(name)) {
    if (auto clip = stage::Clip::fromSvg(path(name))) {
      clip->gotoAndStop(std::clamp(frame, 1, std::max(1, clip->totalFrames())));
      const QRectF drawn = clip->localBounds();
      if (!box.topLeft().isNull() && drawn.topLeft() != box.topLeft()) {
        // A piece whose viewBox does not start at its node's origin (the lane, the
        // drawer): its art sits in a plain holder at the viewBox's place.
        clip->setPosition(box.x() - drawn.x(), box.y() - drawn.y());
        auto holder = std::make_unique<stage::Container>();
        holder->add(std::move(clip));
        node = std::move(holder);
      } else {
        node = std::move(clip);
      }
    }
  }
  if (!node) {
    node = std::make_unique<stage::Container>();
    auto& g = node->graphics();
    g.lineStyle(1, 0x333333);
    g.beginFill(placeholderColor);
    g.drawRect(box.x(), box.y(), box.width(), box.height());
    g.endFill();
  }
  node->setName(nodeName);
  return node;
}

}  // namespace Art
