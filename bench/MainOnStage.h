#pragma once
// A Main on a stage with the fake platform and a hand-driven clock, for the benchmarks that
// measure the app's own operations.
#include <memory>

#include "app/Main.h"
#include "platform/fake/FakePlatform.h"
#include "stage/ClockManual.h"
#include "stage/Stage.h"
#include "stage/input/Dispatcher.h"

struct MainOnStage {
  platform::fake::FakePlatform platform;
  stage::ManualClock clock;
  stage::Stage st;
  stage::Dispatcher input{st};
  Main* main = nullptr;

  MainOnStage() { main = st.add(std::make_unique<Main>(MainServices{&platform, &clock, &input})); }
  ~MainOnStage() { st.removeAll(); }
  MainOnStage(const MainOnStage&) = delete;
  MainOnStage& operator=(const MainOnStage&) = delete;
};
