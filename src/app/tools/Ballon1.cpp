#include "app/tools/Ballon1.h"

#include "app/Main.h"

Ballon1::Ballon1(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Ballon1::exe() { Tools::exe(); }
