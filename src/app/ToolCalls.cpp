/*
 * Passes requests from the root and its movable objects on to the tool and settings objects that
 * the root holds. A tool is chosen either by a fixed member or by its number, and each pointer is
 * tested before use, so a request for a tool that is not there does nothing, or returns false or
 * null. The effect tools are looked up through effectToolOf, while Filter7 is checked separately
 * beside that lookup. No state is kept here: it all lives in Main and its tools.
 */
#include "app/ToolCalls.h"

#include "app/Main.h"
#include "app/tools/Ballon.h"
#include "app/tools/Ballon1.h"
#include "app/tools/Blur.h"
#include "app/tools/EffectTool.h"
#include "app/tools/Filter7.h"
#include "app/tools/Skew.h"
#include "app/tools/Text3D.h"
#include "app/tools/halo.h"
#include "app/tools/Letter.h"
#include "app/tools/Mosaic.h"
#include "app/tools/Pen1.h"
#include "app/tools/Pen2.h"
#include "app/tools/Resize.h"
#include "app/tools/Texture.h"
#include "app/tools/Gradation.h"
#include "app/tools/Trimming.h"
#include "app/tools/Setting.h"
#include "stage/text/TextField.h"

// The tools named here do not have these operations yet; their owners replace each body
// with the typed call (mc.tool16->changeFont() and so on) as they build them.
namespace toolcalls {

bool textBoxOn(Main& mc) { return mc.tool16 && mc.tool16->bg_alpha > 0; }
void textChangeToggle(Main& mc, stage::Node& field, const QString& boxFlag) {
  if (!mc.tool16) return;
  auto* letters = dynamic_cast<stage::TextField*>(&field);
  // A field that is not a TextField makes the cast null and counts as not vertical.
  mc.tool16->changeToggle(letters && letters->vertical(), boxFlag);
}
void effectChangeToggle(Main& mc, int tool, const QString& boxFlag) {
  if (EffectTool* effect = effectToolOf(mc, tool)) effect->changeToggle(boxFlag);
  if (tool == Filter7::kNumber && mc.tool28) mc.tool28->changeToggle(boxFlag);
}
void effectSelectionChanged(Main& mc, int tool) {
  if (EffectTool* effect = effectToolOf(mc, tool)) effect->selectionChanged();
  if (tool == Filter7::kNumber && mc.tool28) mc.tool28->selectionChanged();
}
void textChangeFont(Main& mc) {
  if (mc.tool16) mc.tool16->changeFont();
}
stage::TextField* sampleText(Main& mc) { return mc.settingClass ? mc.settingClass->getSampleText() : nullptr; }
// Redraws a balloon after one of its tail handles was let go. cal runs first in both cases; the
// tip then also moves the other handle before repaint, while the control handle needs only
// repaint1.
void balloonRedraw(Main& mc, int kind, bool tip) {
  BalloonTool* balloon = nullptr;
  if (kind == Ballon::kNumber) balloon = mc.tool34.get();
  if (kind == Ballon1::kNumber) balloon = mc.tool36.get();
  if (!balloon) return;
  balloon->cal();
  if (tip) {
    balloon->move_center_popOut1_sp();
    balloon->repaint();
  } else {
    balloon->repaint1();
  }
}
bool paletteOpen(Main& mc) { return mc.settingClass && mc.settingClass->cp_bl; }
void closePalette(Main& mc) {
  if (!mc.settingClass) return;
  mc.settingClass->closeCP();
  mc.settingClass->closeUnderCP();
}
// Closes at most one overlay per call, tmp1_sp before tmp_sp, so with both open it takes two
// calls. True tells the caller that something was closed.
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
// The tests are independent rather than a chain, so a number whose tool is null simply falls
// through.
void closePanelOf(Main& mc, int tool) {
  if (tool == 16 && mc.tool16) mc.tool16->remove1();
  if (tool == 32 && mc.tool32) mc.tool32->remove1();
  if (tool == 51 && mc.tool51) mc.tool51->remove1();
  if (EffectTool* effect = effectToolOf(mc, tool)) effect->remove1();
  if (tool == Filter7::kNumber && mc.tool28) mc.tool28->remove1();
  if (tool == Skew::kNumber && mc.tool20) mc.tool20->remove1();
  if (tool == Text3D::kNumber && mc.tool30) mc.tool30->remove1();
  if (tool == halo::kNumber && mc.tool50) mc.tool50->remove1();
  if (tool == 8 && mc.tool8) mc.tool8->remove1();
  if (tool == 39 && mc.tool39) mc.tool39->remove1();
  if (tool == 35 && mc.tool35) mc.tool35->remove1();
  if (tool == 38 && mc.tool38) mc.tool38->remove1();
  if (tool == Texture::kNumber && mc.tool17) mc.tool17->remove1();
  if (tool == Gradation::kNumber && mc.tool33) mc.tool33->remove1();
  if (tool == Ballon::kNumber && mc.tool34) mc.tool34->remove1();
  if (tool == Ballon1::kNumber && mc.tool36) mc.tool36->remove1();
}

}  // namespace toolcalls
