#include "app/tools/Trimming.h"

#include "app/Main.h"

Trimming::Trimming(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Trimming::exe() { Tools::exe(); }
