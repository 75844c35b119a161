/*
 * Stands in for the device around an Editor: fake platform, hand-driven clock and input dispatcher
 * are passed to it, and the tests act on it through pointer and key calls. Time moves only through
 * advance(), which also ticks the stage, while queued events are delivered by settle(). Taps, long
 * presses and the back key settle at the end, so a test can check the result at once; bare press,
 * move and release do not.
 */
#include "app/harness/AppHarness.h"

#include <QCoreApplication>
#include <QPainter>

#include "platform/fake/FakePermissions.h"

AppHarness::AppHarness() : AppHarness(Options{}) {}

AppHarness::AppHarness(Options options) {
  if (options.grantAll) {
    for (auto p : {platform::Permission::Camera, platform::Permission::CameraRoll, platform::Permission::Storage}) {
      platform.fakePermissions.setStatus(p, platform::PermissionStatus::Granted);
    }
  }
  // Comes after the grants, so a test can take single permissions back, and before the Editor is
  // built, so its constructor already meets the prepared state.
  if (options.before) options.before(platform);
  EditorServices services{&platform, &clock, &input};
  editor = stage.add(std::make_unique<Editor>(services));
  if (options.settle) settle();
}

AppHarness::~AppHarness() {
  // Members are destroyed only after this body, and input goes before stage. Clearing the stage
  // here ends the editor's time on it while the services it was given still exist.
  stage.removeAll();
  settle();
}

void AppHarness::settle() {
  // An answer may post further events, so one round is not enough; the fixed count also ends the
  // loop when events keep coming.
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void AppHarness::press(double x, double y, int id) { input.pointerDown(id, QPointF(x, y), clock.nowMs()); }
void AppHarness::move(double x, double y, int id) { input.pointerMove(id, QPointF(x, y), clock.nowMs()); }
void AppHarness::release(double x, double y, int id) { input.pointerUp(id, QPointF(x, y), clock.nowMs()); }

void AppHarness::tap(double x, double y) {
  press(x, y);
  advance(50);
  release(x, y);
  settle();
}

void AppHarness::tap(const QString& path) {
  const QPointF c = centreOf(find(path));
  tap(c.x(), c.y());
}

void AppHarness::longPress(double x, double y, int ms) {
  press(x, y);
  advance(ms);
  release(x, y);
  settle();
}

void AppHarness::advance(int ms) {
  clock.advance(ms);
  stage.tick();
}

void AppHarness::backKey() {
  input.keyDown(stage::Key::Back, clock.nowMs());
  settle();
}

void AppHarness::pickPicture(const QImage& pic) {
  // Both fakes must be loaded before the tap, because the tap settles and the pick may be answered
  // inside it.
  platform.decoder->picture = pic;
  platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes("picture");
  tap(QStringLiteral("start_sp/cameraRoll_btn"));
  settle();
}

QImage AppHarness::picture(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // At width 720, x = 0 gives red 0, x = 360 gives 127 and x = 719 gives 255. The max keeps a
      // picture one pixel wide or high from dividing by zero.
      line[x] = qRgb(255 * x / std::max(1, width - 1), 255 * y / std::max(1, height - 1), 128);
    }
  }
  return img;
}

QImage AppHarness::render() { return stage.renderToImage(1.0); }

stage::Node* AppHarness::find(const QString& path) const {
  stage::Node* n = editor;
  // Empty parts are skipped, so an empty path yields the editor itself.
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (!n) return nullptr;
    n = n->byName(part);
  }
  return n;
}

QPointF AppHarness::centreOf(const stage::Node* node) const {
  // A tap on a path that is not found therefore lands at (-1, -1) instead of dereferencing null.
  if (!node) return {-1, -1};
  return node->getBounds(nullptr).center();
}
