/*
 * Builds a clip that rests on frame 1 until the root plays it: a run from frame 2 halts at frame
 * 10 and calls showDrawer, a run from 11 halts at the last frame.
 */
#include "app/lane/DrawerButton.h"

#include "app/controls/ArtClip.h"
#include "app/editor/Editor.h"

DrawerButton::DrawerButton(Editor* root) : stage::Clip(kFrames) {
  ArtClip::fill(*this, QStringLiteral("Drawer_btn"), QRectF(0, 0, 176, 84), 0x66AAFF);
  setName(QStringLiteral("drawer_btn"));
  stage::FrameAction first;
  first.stop = true;
  first.rename = QStringLiteral("drawer_btn");
  setFrameAction(1, first);
  stage::FrameAction opened;
  opened.stop = true;
  opened.callback = [root](stage::Clip&) {
    if (root) root->showDrawer();
  };
  setFrameAction(kOpened, opened);
  stage::FrameAction closed;
  closed.stop = true;
  setFrameAction(kFrames, closed);
  gotoAndStop(1);
}
