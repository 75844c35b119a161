#include "app/tools/Texture.h"

#include "app/Main.h"

Texture::Texture(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

void Texture::exe() { Tools::exe(); }
