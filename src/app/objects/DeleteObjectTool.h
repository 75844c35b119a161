#pragma once
// Tool 14, delete: drops the selected object.
#include "app/lane/Tool.h"

class DeleteObjectTool : public Tool {
 public:
  static constexpr int kNumber = 14;
  DeleteObjectTool(Editor* root, std::unique_ptr<stage::Clip> button = nullptr);
  void onButtonTap() override;
};
