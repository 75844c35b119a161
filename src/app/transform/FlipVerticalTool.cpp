/*
 * Passes the tap to the base tool, then has the editor flip its selection; false picks
 * top-to-bottom.
 */
#include "app/transform/FlipVerticalTool.h"

#include "app/editor/Editor.h"

FlipVerticalTool::FlipVerticalTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

void FlipVerticalTool::onButtonTap() {
  Tool::onButtonTap();
  if (editor) editor->flipSelected(false);
}
