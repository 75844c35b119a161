#pragma once
// A plain grouping node (a node used only for its children and drawing).
#include "stage/display/Node.h"

namespace stage {

class Container : public Node {
 public:
  using Node::Node;
};

// A node used only for its vector drawing.
class Shape : public Node {
 public:
  using Node::Node;
  bool interactive() const override { return false; }
};

}  // namespace stage
