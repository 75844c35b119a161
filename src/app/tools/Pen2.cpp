#include "app/tools/Pen2.h"

#include "app/Main.h"

Pen2::Pen2(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Pen2::exe() { Tools::exe(); }
