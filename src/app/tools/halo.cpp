#include "app/tools/halo.h"

#include "app/Main.h"

halo::halo(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void halo::exe() { Tools::exe(); }
