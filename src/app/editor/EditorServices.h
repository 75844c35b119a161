#pragma once
// What the app gets from outside: the platform services, the clock and the stage's input
// dispatcher (for drags). Tests hand in fakes and a manual clock.
namespace platform {
class Platform;
}
namespace stage {
class Clock;
class Dispatcher;
}  // namespace stage

struct EditorServices {
  platform::Platform* platform = nullptr;
  stage::Clock* clock = nullptr;
  stage::Dispatcher* input = nullptr;
};
