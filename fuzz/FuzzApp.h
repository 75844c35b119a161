#pragma once
// The one headless Qt application every fuzz target runs in, made on the first input.
class QGuiApplication;

namespace fuzz {

// Makes the application (offscreen platform) once and returns it.
QGuiApplication& app();

}  // namespace fuzz
