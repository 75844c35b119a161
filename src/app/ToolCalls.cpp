#include "app/ToolCalls.h"

#include "app/Main.h"
#include "app/tools/Blur.h"
#include "app/tools/Letter.h"
#include "app/tools/Mosaic.h"
#include "app/tools/Setting.h"
#include "stage/text/TextField.h"

// The tools named here do not have these operations yet; their owners replace each body
// with the typed call (mc.tool16->changeFont() and so on) as they build them.
namespace toolcalls {

bool textBoxOn(Main& mc) { return mc.tool16 && mc.tool16->bg_alpha > 0; }
void textChangeToggle(Main& mc, stage::Node& field, const QString& boxFlag) {
  if (!mc.tool16) return;
  auto* letters = dynamic_cast<stage::TextField*>(&field);
  mc.tool16->changeToggle(letters && letters->vertical(), boxFlag);
}
void effectChangeToggle(Main&, int, const QString&) {}
void textChangeFont(Main& mc) {
  if (mc.tool16) mc.tool16->changeFont();
}
stage::TextField* sampleText(Main& mc) { return mc.settingClass ? mc.settingClass->getSampleText() : nullptr; }
void balloonRedraw(Main&, int, bool) {}
bool paletteOpen(Main& mc) { return mc.settingClass && mc.settingClass->cp_bl; }
void closePalette(Main& mc) {
  if (!mc.settingClass) return;
  mc.settingClass->closeCP();
  mc.settingClass->closeUnderCP();
}
bool closeTextOverlay(Main& mc) {
  Letter* text = mc.tool16.get();
  if (!text) return false;
  if (text->tmp1_sp) {
    text->remove_tmp1_sp();
    return true;
  }
  if (text->tmp_sp) {
    text->remove_tmp_sp();
    return true;
  }
  return false;
}
void closePanelOf(Main& mc, int tool) {
  if (tool == 16 && mc.tool16) mc.tool16->remove1();
  if (tool == 32 && mc.tool32) mc.tool32->remove1();
  if (tool == 51 && mc.tool51) mc.tool51->remove1();
}

}  // namespace toolcalls
