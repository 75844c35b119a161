/*
 * Runs the shared tool step, then has the root drop its selection.
 */
#include "app/tools/Remove2.h"

#include "app/Main.h"

Remove2::Remove2(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Remove2::exe() {
  Tools::exe();
  if (mc) mc->removeMC();
}
