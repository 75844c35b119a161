#pragma once
// Tool 50, radiating lines around a centre.
#include "app/tools/Tools.h"

class halo : public Tools {
 public:
  static constexpr int kNumber = 50;
  halo(Main* root, std::unique_ptr<stage::Clip> button = nullptr);
  void exe() override;
};
