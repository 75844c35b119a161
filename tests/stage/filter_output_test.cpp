// The filter outputs kept between frames: they stay within their memory budget, dropping
// the ones used longest ago, and leave it with their node.
#include <gtest/gtest.h>

#include "stage/Stage.h"
#include "stage/display/Node.h"
#include "stage/filters/BlurFilter.h"
#include "stage/render/LayerCache.h"

using namespace stage;

namespace {

Node* blurred(Stage& stage, double x, double y) {
  Node* n = stage.add(std::make_unique<Node>());
  n->graphics().beginFill(0x3366CC);
  n->graphics().drawRect(0, 0, 100, 100);
  n->graphics().endFill();
  FilterList list;
  list.add(BlurFilter{});
  n->setFilters(list);
  n->setPosition(x, y);
  return n;
}

struct BudgetLimit {
  explicit BudgetLimit(std::size_t bytes) : old(LayerCache::budgetLimit()) { LayerCache::setBudgetLimit(bytes); }
  ~BudgetLimit() { LayerCache::setBudgetLimit(old); }
  std::size_t old;
};

TEST(FilterOutput, KeptWithinTheBudgetAndDroppedWithTheirNodes) {
  const std::size_t before = LayerCache::budgetUsed();
  Stage stage;
  QImage target(720, 1280, QImage::Format_ARGB32_Premultiplied);
  std::vector<Node*> nodes;
  for (int i = 0; i < 6; ++i) nodes.push_back(blurred(stage, 10 + i * 110, 100));
  stage.render(target, QTransform());
  const std::size_t one = std::size_t(nodes[0]->layerCache()->image.sizeInBytes());
  EXPECT_EQ(LayerCache::budgetUsed() - before, 6 * one);
  {
    // Room for three: the three drawn last stay, the others are drawn again when needed.
    BudgetLimit limit(before + 3 * one);
    stage.invalidateAll();
    stage.render(target, QTransform());
    EXPECT_LE(LayerCache::budgetUsed(), before + 3 * one);
    int kept = 0;
    for (Node* n : nodes) kept += !n->layerCache()->image.isNull();
    EXPECT_EQ(kept, 3);
    const QImage squeezed = target.copy();
    stage.invalidateAll();
    stage.render(target, QTransform());
    EXPECT_EQ(target, squeezed) << "what was dropped draws the same again";
  }
  stage.removeAll();
  EXPECT_EQ(LayerCache::budgetUsed(), before) << "removed and destroyed nodes give their memory back";
}

}  // namespace
