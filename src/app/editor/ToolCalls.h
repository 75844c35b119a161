#pragma once
// The root's calls into operations of tools that live in their own files (the text tool,
// the effect tools, the balloons, the settings service's palette, every panel's close).
// Each goes through the typed tool field; until a tool has the operation, the call does
// nothing and the tool counts as having nothing open.
#include <QString>

class Editor;
namespace stage {
class Node;
class TextField;
}  // namespace stage

namespace toolcalls {

// Whether the text tool's background box is on (its background alpha above 0).
bool textBoxOn(Editor& editor);
// The text tool's writing-direction and box switches follow a touched text, whose text
// field (child 0) tells its writing direction.
void textSwitchesFollow(Editor& editor, stage::Node& field, const QString& boxFlag);
// The box switch of the open effect tool (22, 24 to 28) follows a touched text.
void effectBoxSwitchFollows(Editor& editor, int tool, const QString& boxFlag);
// The open effect tool follows a touched object that is no text (texts go through
// effectBoxSwitchFollows).
void effectSelectionChanged(Editor& editor, int tool);
// The text tool restyles the selected text with the current text style.
void textRestyleSelected(Editor& editor);
// The settings service's sample text field, styled with the current text style.
stage::TextField* sampleText(Editor& editor);

// Recomputes the selected balloon of `kind` (34 or 36) after a tail handle was let go;
// `tip` tells the tail tip handle from the control handle.
void balloonRedraw(Editor& editor, int kind, bool tip);

// The settings service's colour palette.
bool paletteOpen(Editor& editor);
void closePalette(Editor& editor);

// The text tool's word-book overlay, else its input sheet, is closed; false when neither
// was open.
bool closeTextOverlay(Editor& editor);
// The tool's own closePanel of its panel.
void closePanelOf(Editor& editor, int tool);

}  // namespace toolcalls
