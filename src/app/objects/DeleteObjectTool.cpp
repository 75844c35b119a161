/*
 * A tap goes straight to the root's deleteSelected, which does nothing without a selection.
 */
#include "app/objects/DeleteObjectTool.h"

#include "app/editor/Editor.h"

DeleteObjectTool::DeleteObjectTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

void DeleteObjectTool::onButtonTap() {
  Tool::onButtonTap();
  if (editor) editor->deleteSelected();
}
