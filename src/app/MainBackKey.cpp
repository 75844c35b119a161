// The back key, which never leaves the app: it closes what is open, one layer per press,
// and with nothing open on the editing screen returns to the start screen.
#include <QStringList>

#include "app/Main.h"
#include "app/ToolCalls.h"
#include "app/tools/DShare.h"
#include "stage/display/Clip.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/input/Dispatcher.h"

namespace {

stage::Node* findNamed(stage::Node* root, const QString& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->children()) {
    if (stage::Node* n = findNamed(child.get(), name)) return n;
  }
  return nullptr;
}

// Marks whose tool's close leaves the mark to the back key.
const QStringList kCloseThenClear{"8", "17", "20", "22", "24", "25", "26", "27", "28", "32"};
// Marks whose tool's close clears the mark itself.
const QStringList kCloseOnly{"33", "34", "35", "36", "38", "39", "50", "51"};

}  // namespace

void Main::onKeyDown1(stage::Event& e) {
  if (e.key != stage::Key::Back) return;
  e.preventDefault();

  bool closed = false;
  if (drawerPanel_bl) {
    drawerPanel_bl = false;
    drawer_btn_bl = false;
    if (auto* clip = dynamic_cast<stage::Clip*>(drawer_btn.get())) clip->gotoAndPlay(11);
    drawer.detach();
    lane_tmp.reset();
    closed = true;
  } else if (toolcalls::paletteOpen(*this)) {
    toolcalls::closePalette(*this);
    closed = true;
  }
  if (tool5 && erase_bl && erase_sp) {
    switchTool(QString());
    closed = true;
  }
  if (closeSidePanel()) closed = true;
  if (closed) return;

  const QString mark = closePanel;
  if (mark.isEmpty()) {
    if (parent_sp && !start_sp) returnToStartScreen();
  } else if (kCloseThenClear.contains(mark)) {
    toolcalls::closePanelOf(*this, mark.toInt());
    if (mark != QLatin1String("17") || tool17) closePanel.clear();
  } else if (mark == QLatin1String("16")) {
    if (tool16 && !toolcalls::closeTextOverlay(*this)) {
      toolcalls::closePanelOf(*this, 16);
      closePanel.clear();
    }
  } else if (mark == QLatin1String("30")) {
    if (currentSP) removeMC();
    toolcalls::closePanelOf(*this, 30);
    closePanel.clear();
  } else if (kCloseOnly.contains(mark)) {
    toolcalls::closePanelOf(*this, mark.toInt());
  } else if (mark == QLatin1String("1001")) {
    remove_help();
  } else {
    // The share and flip tools mark themselves without opening anything.
    closePanel.clear();
  }
}

void Main::returnToStartScreen() {
  // A share still waiting would otherwise burn objects into a picture that is gone.
  if (tool4) tool4->cancelShare();
  // An open picture-scale panel would lie live over the next picture and cover its lane.
  if (lane1_tmp) remove_lane_tmp();

  startScreen();

  // The frame outlives the objects it was put into.
  focus1_sp.detach();
  if (services.input) services.input->stopDrag();
  for (stage::Node* obj : movable_arr) {
    if (obj->parent()) obj->parent()->remove(obj);
  }
  movable_arr.clear();
  movable_num = 0;
  currentSP = nullptr;
  pasted_sp.reset();
  effect_obj.clear();
  effect_bg_obj.clear();

  if (parent_sp) {
    parent_sp->setScaleX(1);
    parent_sp->setScaleY(1);
    parent_sp->setRotation(0);
  }
  rotation_angle = 0;
  bigNumber = 0;

  bd_arr.clear();
  base_bd_arr.clear();
  bd_pixels.clear();
  base_bd_pixels.clear();
  bd_cnt = 0;
  rate = 1;
  save_bd_cnt = 0;

  write_cnt = 0;
  write_arr.clear();
  mouseDown_bl = false;
  oldTool.clear();
  penWidth = 6;
  penColor = 0x555555;
  penAlpha = 1;
  eraseWidth = 6;
  erase_bl = false;

  _preventExit = false;
  closePanel.clear();

  if (parent_sp) {
    std::unique_ptr<stage::Node> container = remove(parent_sp);  // the layers go with it
  }
  parent_sp = nullptr;
  base_bitmap = nullptr;
  bitmap = nullptr;
  base_grandparents_sp.reset();

  if (stage::Node* flag = findNamed(switch_mc.get(), QStringLiteral("back_shape"))) flag->setVisible(false);
  if (auto* dragSwitch = dynamic_cast<stage::Clip*>(findNamed(switch_mc.get(), QStringLiteral("srcMove_btn")))) {
    dragSwitch->gotoAndStop(1);
  }
}
