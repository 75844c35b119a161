/*
 * Sets up the shared balloon tool with the rectangular kind and number 36.
 */
#include "app/shapes/RectBalloonTool.h"

#include "app/editor/Editor.h"

RectBalloonTool::RectBalloonTool(Editor* root, std::unique_ptr<stage::Clip> button)
    : BalloonTool(root, named(std::move(button), kNumber), BalloonKind::rectangular()) {}
