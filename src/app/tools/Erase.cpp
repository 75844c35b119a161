#include "app/tools/Erase.h"

#include "app/Main.h"

Erase::Erase(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Erase::exe() { Tools::exe(); }

// Leaving the lane while erasing switches erasing off first.
void Erase::longTap() {
  Tools::longTap();
  if (mc && mc->erase_bl) mc->switchTool(QStringLiteral("else"));
}
