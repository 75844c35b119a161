#include "app/tools/Redo.h"

#include "app/Main.h"

Redo::Redo(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

// Any drawing mode ends first, so its strokes are in the history before the step forward.
void Redo::exe() {
  Tools::exe();
  if (!mc) return;
  mc->switchTool(QStringLiteral("else"));
  mc->displayBitmap(1);
}
