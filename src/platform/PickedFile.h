#pragma once
// What a picker (camera roll or file browser) hands back: the chosen file's bytes and
// path, or why there is none.
#include <QByteArray>
#include <QString>

namespace platform {

enum class PickStatus {
  Picked,
  Cancelled,    // the user closed the picker without choosing
  Failed,       // the picker or the file could not be read
  Unsupported,  // this platform has no such picker
};

struct PickedFile {
  PickStatus status = PickStatus::Cancelled;
  QByteArray bytes;  // the file's content when picked
  QString path;      // where it came from, when the platform has a path for it
  QString error;     // a short description of a failure, for diagnostics

  bool picked() const { return status == PickStatus::Picked; }
};

}  // namespace platform
