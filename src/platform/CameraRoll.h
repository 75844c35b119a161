#pragma once
// The user's picture collection: browse it for one picture, add a bitmap to it.
#include "platform/PickedFile.h"

#include <QImage>
#include <functional>

namespace platform {

struct AddResult {
  bool ok = false;
  QString path;   // the new file, when added
  QString error;  // why not, otherwise
};

class CameraRoll {
 public:
  using Picked = std::function<void(const PickedFile&)>;
  using Added = std::function<void(const AddResult&)>;

  virtual ~CameraRoll() = default;

  // False where the platform cannot browse its pictures (a desktop); the caller then
  // offers a FileBrowser instead.
  virtual bool canBrowse() const = 0;
  // Opens the picker for one picture; `done` runs on a later turn of the event loop
  // (PickStatus::Unsupported where canBrowse() is false).
  virtual void browse(Picked done) = 0;

  virtual bool canAdd() const = 0;
  // Adds the bitmap as a new picture; never replaces an existing one. The encoding and the
  // writing may run off the application's thread; `done` (optional) runs on a later turn
  // of the event loop with the outcome, and not at all once this object is gone. The
  // picture is written all the same.
  virtual void add(const QImage& image, Added done = {}) = 0;
};

}  // namespace platform
