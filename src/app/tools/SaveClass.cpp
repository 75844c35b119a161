#include "app/tools/SaveClass.h"

#include "app/Main.h"

SaveClass::SaveClass(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void SaveClass::exe() { Tools::exe(); }
