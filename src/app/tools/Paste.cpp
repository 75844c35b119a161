/*
 * Runs the tool by passing the result of select_movable() straight to pasteMC().
 */
#include "app/tools/Paste.h"

#include "app/Main.h"

Paste::Paste(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Paste::exe() {
  Tools::exe();
  if (mc) mc->pasteMC(mc->select_movable());
}
