#pragma once
// Looks at one rendered screen as a user would: every caption shows whole, inside its own
// field and the screen, and no control a user presses lies partly under another one.
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

namespace stage {
class Node;
class Stage;
}  // namespace stage

namespace layoutaudit {

struct Options {
  // Subtrees left out of the checks (the picture, the user's own objects).
  std::function<bool(const stage::Node&)> skip;
  // Overlaps the screen's design asks for: `under` may lie partly under `over`.
  std::function<bool(const stage::Node& under, const stage::Node& over)> allowed;
};

// The faults found on the screen, one line each; empty when it looks right.
QStringList audit(stage::Stage& stage, const Options& options = {});

// The box of a field's ink in screen space, drawn without its frame's clip; null when the
// field shows nothing. `field` must be a stage::TextField.
QRectF inkOf(const stage::Node& field);

// Where the rendered screens go: a folder of the build tree, made on first use.
QString shotPath(const QString& name);

}  // namespace layoutaudit
