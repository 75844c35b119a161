/*
 * Passes the tap to the base tool, then has the editor flip its selection; true picks
 * left-to-right.
 */
#include "app/transform/FlipHorizontalTool.h"

#include "app/editor/Editor.h"

FlipHorizontalTool::FlipHorizontalTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

void FlipHorizontalTool::onButtonTap() {
  Tool::onButtonTap();
  if (editor) editor->flipSelected(true);
}
