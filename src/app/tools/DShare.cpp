#include "app/tools/DShare.h"

#include "app/Main.h"

DShare::DShare(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void DShare::exe() { Tools::exe(); }
