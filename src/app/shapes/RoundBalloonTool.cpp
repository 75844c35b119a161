/*
 * Sets up the shared balloon tool with the round kind and number 34.
 */
#include "app/shapes/RoundBalloonTool.h"

#include "app/editor/Editor.h"

RoundBalloonTool::RoundBalloonTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : BalloonTool(root, named(std::move(button), kNumber), BalloonKind::round()) {}
