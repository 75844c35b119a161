#include "app/picture/UndoTool.h"

#include "app/editor/Editor.h"

UndoTool::UndoTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : Tool(root, named(std::move(button), kNumber)) {}

// Any drawing mode ends first, so its strokes are in the history before the step back.
void UndoTool::onButtonTap() {
  Tool::onButtonTap();
  if (!editor) return;
  editor->switchDrawingMode(QStringLiteral("else"));
  editor->showHistoryStep(-1);
}
