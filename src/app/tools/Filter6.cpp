#include "app/tools/Filter6.h"

#include "app/Main.h"

Filter6::Filter6(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Filter6::exe() { Tools::exe(); }
