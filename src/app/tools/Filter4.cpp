/*
 * Hands its numbered button to Tools and leaves exe to it.
 */
#include "app/tools/Filter4.h"

#include "app/Main.h"

Filter4::Filter4(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Filter4::exe() { Tools::exe(); }
