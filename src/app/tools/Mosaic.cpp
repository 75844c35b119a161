#include "app/tools/Mosaic.h"

#include "app/Main.h"

Mosaic::Mosaic(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Mosaic::exe() { Tools::exe(); }
