// The back key, which never leaves the app: it closes what is open, one layer per press,
// and with nothing open on the editing screen returns to the start screen.
#include <QStringList>

#include "app/editor/Editor.h"
#include "app/editor/ToolCalls.h"
#include "app/picture/ShareTool.h"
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

void Editor::onBackKey(stage::Event& e) {
  if (e.key != stage::Key::Back) return;
  e.preventDefault();

  bool closed = false;
  if (drawerOpen) {
    drawerOpen = false;
    drawerShown = false;
    if (auto* clip = dynamic_cast<stage::Clip*>(drawerButton.get())) clip->gotoAndPlay(11);
    drawer.detach();
    drawerBackdrop.reset();
    closed = true;
  } else if (toolcalls::paletteOpen(*this)) {
    toolcalls::closePalette(*this);
    closed = true;
  }
  if (eraserTool && eraserOn && eraserSheet) {
    switchDrawingMode(QString());
    closed = true;
  }
  if (closeSidePanel()) closed = true;
  if (closed) return;

  const QString mark = openPanel;
  if (mark.isEmpty()) {
    if (pictureContainer && !startSheet) returnToStartScreen();
  } else if (kCloseThenClear.contains(mark)) {
    toolcalls::closePanelOf(*this, mark.toInt());
    if (mark != QLatin1String("17") || patternFillTool) openPanel.clear();
  } else if (mark == QLatin1String("16")) {
    if (textTool && !toolcalls::closeTextOverlay(*this)) {
      toolcalls::closePanelOf(*this, 16);
      openPanel.clear();
    }
  } else if (mark == QLatin1String("30")) {
    if (selectedObject) deleteSelected();
    toolcalls::closePanelOf(*this, 30);
    openPanel.clear();
  } else if (kCloseOnly.contains(mark)) {
    toolcalls::closePanelOf(*this, mark.toInt());
  } else if (mark == QLatin1String("1001")) {
    closeHelp();
  } else {
    // The share and flip tools mark themselves without opening anything.
    openPanel.clear();
  }
}

void Editor::returnToStartScreen() {
  // A share still waiting would otherwise burn objects into a picture that is gone.
  if (shareTool) shareTool->cancelShare();
  // An open picture-scale panel would lie live over the next picture and cover its lane.
  if (pictureScalePanel) closePictureScale();

  startScreen();

  // The frame outlives the objects it was put into.
  selectionFrame.detach();
  if (services.input) services.input->stopDrag();
  for (stage::Node* obj : movables) {
    if (obj->parent()) obj->parent()->remove(obj);
  }
  movables.clear();
  movableSerial = 0;
  selectedObject = nullptr;
  lastBurntIn.reset();
  letterFilters.clear();
  objectFilters.clear();

  if (pictureContainer) {
    pictureContainer->setScaleX(1);
    pictureContainer->setScaleY(1);
    pictureContainer->setRotation(0);
  }
  pictureRotation = 0;
  pictureDragReach = 0;

  drawingHistory.clear();
  photoHistory.clear();
  drawingPixels.clear();
  photoPixels.clear();
  historyPosition = 0;
  pictureScale = 1;
  photoGeneration = 0;

  strokePosition = 0;
  strokeList.clear();
  fingerDown = false;
  drawingMode.clear();
  penWidth = 6;
  penColor = 0x555555;
  penAlpha = 1;
  eraseWidth = 6;
  eraserOn = false;

  exitPrevented_ = false;
  openPanel.clear();

  if (pictureContainer) {
    std::unique_ptr<stage::Node> container = remove(pictureContainer);  // the layers go with it
  }
  pictureContainer = nullptr;
  photoLayer = nullptr;
  drawingLayer = nullptr;
  checkerboard.reset();

  if (stage::Node* flag = findNamed(modePanel.get(), QStringLiteral("back_shape"))) flag->setVisible(false);
  if (auto* dragSwitch = dynamic_cast<stage::Clip*>(findNamed(modePanel.get(), QStringLiteral("srcMove_btn")))) {
    dragSwitch->gotoAndStop(1);
  }
}
