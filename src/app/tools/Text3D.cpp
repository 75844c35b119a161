/*
 * Names the button by tool number; exe defers to Tools.
 */
#include "app/tools/Text3D.h"

#include "app/Main.h"

Text3D::Text3D(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Text3D::exe() { Tools::exe(); }
