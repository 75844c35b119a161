#pragma once
// A Editor on a stage with the fake platform and a hand-driven clock, for the benchmarks that
// measure the app's own operations.
#include <QCoreApplication>
#include <QImage>
#include <cstdint>
#include <memory>

#include "app/editor/Editor.h"
#include "platform/fake/FakePlatform.h"
#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"

struct EditorOnStage {
  platform::fake::FakePlatform platform;
  stage::ManualClock clock;
  stage::Stage st;
  stage::Dispatcher input{st};
  Editor* main = nullptr;
  std::int64_t t = 0;  // the input's clock, in ms

  EditorOnStage() { main = st.add(std::make_unique<Editor>(EditorServices{&platform, &clock, &input})); }

  // Lets the fake services' queued answers arrive.
  static void settle() {
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  // With every permission granted, the start screen's camera-roll button picks `picture`;
  // returns with the editing screen showing it.
  void openPicture(const QImage& picture) {
    for (auto p : {platform::Permission::Camera, platform::Permission::CameraRoll, platform::Permission::Storage})
      platform.fakePermissions.setStatus(p, platform::PermissionStatus::Granted);
    settle();
    platform.decoder->picture = picture;
    platform.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes("picture");
    const QPointF button =
        main->byName(QStringLiteral("start_sp"))->byName(QStringLiteral("cameraRoll_btn"))->getBounds(nullptr).center();
    input.pointerDown(0, button, t);
    input.pointerUp(0, button, t += 50);
    settle();
  }
  ~EditorOnStage() { st.removeAll(); }
  EditorOnStage(const EditorOnStage&) = delete;
  EditorOnStage& operator=(const EditorOnStage&) = delete;
};
