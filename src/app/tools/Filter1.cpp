#include "app/tools/Filter1.h"

#include "app/Main.h"

Filter1::Filter1(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Filter1::exe() { Tools::exe(); }
