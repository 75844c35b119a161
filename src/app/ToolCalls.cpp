#include "app/ToolCalls.h"

#include "app/Main.h"

// The tools named here do not have these operations yet; their owners replace each body
// with the typed call (mc.tool16->changeFont() and so on) as they build them.
namespace toolcalls {

bool textBoxOn(Main&) { return false; }
void textChangeToggle(Main&, stage::Node&, const QString&) {}
void effectChangeToggle(Main&, int, const QString&) {}
void textChangeFont(Main&) {}
stage::TextField* sampleText(Main&) { return nullptr; }
void balloonRedraw(Main&, int, bool) {}
bool paletteOpen(Main&) { return false; }
void closePalette(Main&) {}
bool closeTextOverlay(Main&) { return false; }
void closePanelOf(Main&, int) {}

}  // namespace toolcalls
