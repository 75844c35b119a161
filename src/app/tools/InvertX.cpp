/*
 * Runs the base tool step, then has Main flip the selection horizontally.
 */
#include "app/tools/InvertX.h"

#include "app/Main.h"

InvertX::InvertX(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void InvertX::exe() {
  Tools::exe();
  if (mc) mc->invertMC(true);
}
