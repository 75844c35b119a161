/*
 * Sets up BalloonTool with the round outline and this tool's number.
 */
#include "app/tools/Ballon.h"

#include "app/Main.h"

Ballon::Ballon(Main* root, std::unique_ptr<stage::Clip> button)
    : BalloonTool(root, named(std::move(button), kNumber), BalloonKind::round()) {}
