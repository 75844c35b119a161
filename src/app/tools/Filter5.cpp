/*
 * Hands its numbered button to Tools and leaves exe to it.
 */
#include "app/tools/Filter5.h"

#include "app/Main.h"

Filter5::Filter5(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Filter5::exe() { Tools::exe(); }
