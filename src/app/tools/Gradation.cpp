#include "app/tools/Gradation.h"

#include "app/Main.h"

Gradation::Gradation(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Gradation::exe() { Tools::exe(); }
