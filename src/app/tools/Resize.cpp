#include "app/tools/Resize.h"

#include "app/Main.h"

Resize::Resize(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Resize::exe() { Tools::exe(); }
