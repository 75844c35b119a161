/*
 * Sets up BalloonTool with the rectangular outline and this tool's number.
 */
#include "app/tools/Ballon1.h"

#include "app/Main.h"

Ballon1::Ballon1(Main* root, std::unique_ptr<stage::Clip> button)
    : BalloonTool(root, named(std::move(button), kNumber), BalloonKind::rectangular()) {}
