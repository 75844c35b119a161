/*
 * Builds the text tool's button and leaves exe() to the base class.
 */
#include "app/tools/Letter.h"

#include "app/Main.h"

Letter::Letter(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Letter::exe() { Tools::exe(); }
