#pragma once
// The picture as it leaves the app (save and share): every movable object burnt in, the
// drawing layer over a copy of the photo layer, turned back by the quarter turn so that it
// faces the way it is shown. The live layers are left as they are.
#include <memory>

class Editor;
namespace stage {
class Raster;
}

class FinishedPicture {
 public:
  // Null while there is no picture.
  static std::shared_ptr<stage::Raster> compose(Editor& editor);
  // The merged picture turned by `quarterTurn` (0, 90, 180, -180 or -90).
  static std::shared_ptr<stage::Raster> turned(const stage::Raster& merged, double quarterTurn);
};
