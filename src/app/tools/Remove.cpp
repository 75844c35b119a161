#include "app/tools/Remove.h"

#include "app/Main.h"

Remove::Remove(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Remove::exe() { Tools::exe(); }
