/*
 * On a tap, runs the base handler, then burns in whichever object the editor reports selected.
 */
#include "app/objects/PasteTool.h"

#include "app/editor/Editor.h"

PasteTool::PasteTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

void PasteTool::onButtonTap() {
  Tool::onButtonTap();
  if (editor) editor->burnInSelected(editor->selectedName());
}
