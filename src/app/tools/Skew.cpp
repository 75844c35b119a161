#include "app/tools/Skew.h"

#include "app/Main.h"

Skew::Skew(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Skew::exe() { Tools::exe(); }
