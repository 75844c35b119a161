#pragma once
// A plain scene of a few shapes that shows the window works before the app is plugged in;
// a tap on a shape brings it to the front and a drag moves it.
namespace stage {
class Dispatcher;
class Stage;
}  // namespace stage

namespace shell {

void buildDemoScene(stage::Stage& stage, stage::Dispatcher& input);

}  // namespace shell
