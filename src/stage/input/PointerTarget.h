#pragma once
// Finds the node a pointer event goes to: the innermost node under a stage point that takes
// pointer input. Invisible nodes and masks are never hit; fills and strokes count whatever
// their alpha. A node with mouseEnabled off lets the point through to what lies beneath it
// (its children may still take it); a node that is no input target of its own kind (a plain
// shape, a bitmap) gives its hit to its parent; mouseChildren off makes a node take the hits
// of its whole subtree; a hit area's shape (shown or hidden) stands in for the node's own.
#include <QPointF>

namespace stage {

class Node;

// Null when nothing under the point takes input.
Node* pointerTargetAt(Node& root, QPointF rootPos);

}  // namespace stage
