/*
 * A tap runs only the shared Tools::exe(), under the button name kNumber.
 */
#include "app/tools/Undo.h"

#include "app/Main.h"

Undo::Undo(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Undo::exe() { Tools::exe(); }
