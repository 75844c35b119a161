/*
 * Runs the base tool step, then calls invertMC(false) for the vertical flip.
 */
#include "app/tools/InvertY.h"

#include "app/Main.h"

InvertY::InvertY(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void InvertY::exe() {
  Tools::exe();
  if (mc) mc->invertMC(false);
}
