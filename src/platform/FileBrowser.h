#pragma once
// A desktop file picker with type filters, used where there is no camera roll to browse.
#include "platform/PickedFile.h"

#include <QList>
#include <functional>

namespace platform {

// One entry of the picker's type list: the caption shown and its patterns, separated by
// ';' or spaces, for example "*.jpg; *.png".
struct FileFilter {
  QString caption;
  QString patterns;
};

class FileBrowser {
 public:
  using Picked = std::function<void(const PickedFile&)>;

  virtual ~FileBrowser() = default;

  // Opens the picker; `done` runs on a later turn of the event loop with the chosen
  // file's bytes and path, or a cancel or failure. One browse at a time: a new call
  // replaces a pending one, which then never reports.
  virtual void browse(const QList<FileFilter>& filters, Picked done) = 0;
};

}  // namespace platform
