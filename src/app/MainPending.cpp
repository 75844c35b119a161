// Empty bodies of the root's operations whose concern is not built yet, so the app links
// and runs meanwhile. Whoever builds a concern deletes its group here.
#include "app/Main.h"

// ---- mode panel, gestures and picture controls ----
void Main::ChangeMode(stage::Event&) {}
void Main::toggle_btnFunc(stage::Event&) {}
void Main::addFunc(stage::Event&) {}
void Main::remove_btnFunc(stage::Event&) {}
void Main::remove_lane_tmp() {}
void Main::swtchMode(const QString&) {}
void Main::releaseSlider(const QString&, double) {}
void Main::functionZoom(stage::Event&) {}
void Main::onRotate(stage::Event&) {}
void Main::onSwipe(stage::Event&) {}
void Main::rotateAroundCenter(stage::Node&, double) {}
void Main::buildModePanel() {}
void Main::openSidePanel() {}
void Main::openPictureScale() {}
