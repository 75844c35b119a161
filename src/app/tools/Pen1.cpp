#include "app/tools/Pen1.h"

#include "app/Main.h"

Pen1::Pen1(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Pen1::exe() { Tools::exe(); }
