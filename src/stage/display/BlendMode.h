#pragma once
// How a node's pixels are combined with what is below it.
namespace stage {

enum class BlendMode {
  Normal,
  Layer,  // the subtree is composed offscreen first (so Alpha and Erase children act in it)
  Alpha,  // the node's alpha masks what is below it inside the parent's layer
  Erase,  // the node's alpha clears what is below it inside the parent's layer
};

enum class RenderQuality { Low, Best };

}  // namespace stage
