#include "app/tools/Blur.h"

#include "app/Main.h"

Blur::Blur(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Blur::exe() { Tools::exe(); }
