/*
 * Hands its numbered button to Tools and leaves exe to it.
 */
#include "app/tools/Filter3.h"

#include "app/Main.h"

Filter3::Filter3(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Filter3::exe() { Tools::exe(); }
