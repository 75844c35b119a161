#include "app/tools/Redo.h"

#include "app/Main.h"

Redo::Redo(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Redo::exe() { Tools::exe(); }
