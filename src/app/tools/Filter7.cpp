#include "app/tools/Filter7.h"

#include "app/Main.h"

Filter7::Filter7(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Filter7::exe() { Tools::exe(); }
