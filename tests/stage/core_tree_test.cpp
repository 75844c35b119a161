/*
 * Exercises the node tree without looking at pixels: child order and ownership, events, bounds and
 * hit tests. Adding a node hands its unique_ptr to the parent and returns a borrowed pointer;
 * removing it hands ownership back. What a node reports can depend on its ancestors and its
 * children, so several checks change one node and then ask another.
 */
#include <gtest/gtest.h>

#include "stage/Stage.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"

using namespace stage;

namespace {
std::unique_ptr<Node> named(const char* n) { return std::make_unique<Node>(QString::fromLatin1(n)); }
QStringList order(const Node& p) {
  QStringList out;
  for (const auto& c : p.children()) out << c->name();
  return out;
}
}  // namespace

TEST(CoreTree, ChildOrderAndIndexes) {
  Node root;
  Node* a = root.add(named("a"));
  Node* b = root.add(named("b"));
  // Inserting at 0 shifts the others up, which puts a at index 1.
  Node* c = root.addAt(named("c"), 0);
  root.addAt(named("far"), 99);  // clamped to the end
  EXPECT_EQ(order(root), QStringList({"c", "a", "b", "far"}));
  EXPECT_EQ(root.indexOf(a), 1);
  EXPECT_EQ(root.byName("b"), b);
  EXPECT_EQ(root.byName("none"), nullptr);
  // The index is the final position, counted with the node already taken out: moving c from 0 to 3
  // makes it the last of four.
  EXPECT_TRUE(root.setIndex(c, 3));
  EXPECT_EQ(order(root), QStringList({"a", "b", "far", "c"}));
  EXPECT_TRUE(root.swap(a, c));
  EXPECT_EQ(order(root), QStringList({"c", "b", "far", "a"}));
  EXPECT_EQ(root.at(1), b);
  EXPECT_EQ(root.at(9), nullptr);

  Node* inner = b->add(named("inner"));
  EXPECT_TRUE(root.contains(inner));
  EXPECT_FALSE(a->contains(inner));
  EXPECT_EQ(inner->parent(), b);

  // The reference doesn't own the node. It outlives the removal from the tree and turns null once
  // the node is destroyed.
  NodeRef ref = b->ref();
  std::unique_ptr<Node> owned = root.remove(b);
  ASSERT_TRUE(owned);
  EXPECT_EQ(owned->parent(), nullptr);
  EXPECT_EQ(root.numChildren(), 3);
  // The pointer b can still be compared and passed here because owned keeps the node alive until
  // the reset.
  EXPECT_EQ(root.remove(b), nullptr);  // no longer a child
  EXPECT_EQ(ref.get(), b);
  owned.reset();
  EXPECT_EQ(ref.get(), nullptr);  // destroyed along with its subtree
}

TEST(CoreTree, StageEventsAndListeners) {
  Stage stage;
  auto child = named("child");
  // The listeners sit on the grandchild, so the events have to reach the whole subtree when its
  // top is attached or detached.
  Node* grand = child->add(named("grand"));
  int added = 0, removed = 0;
  grand->addEventListener(EventType::AddedToStage, [&](Event&) { ++added; });
  grand->addEventListener(EventType::RemovedFromStage, [&](Event&) { ++removed; });
  Node* c = stage.add(std::move(child));
  EXPECT_EQ(added, 1);
  EXPECT_EQ(grand->stage(), &stage);
  // Holding the result keeps the subtree alive; if it were dropped, grand would dangle in the
  // checks below.
  auto back = stage.remove(c);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(grand->stage(), nullptr);

  // Listeners run in order; removing one during dispatch skips it; stopImmediate stops.
  Node n;
  QStringList log;
  // The first listener captures this variable by reference, so at dispatch it sees the id assigned
  // after its own registration. It removes the second before that has had its turn, and the third
  // then keeps the fourth from running.
  ListenerId second = 0;
  n.addEventListener(EventType::Click, [&](Event&) {
    log << "1";
    n.removeEventListener(second);
  });
  second = n.addEventListener(EventType::Click, [&](Event&) { log << "2"; });
  n.addEventListener(EventType::Click, [&](Event& e) {
    log << "3";
    e.stopImmediatePropagation();
  });
  n.addEventListener(EventType::Click, [&](Event&) { log << "4"; });
  Event e;
  e.type = EventType::Click;
  n.dispatchEvent(e);
  EXPECT_EQ(log, QStringList({"1", "3"}));
  // Listeners one, three and four are still registered; stopping a dispatch removes none of them.
  EXPECT_TRUE(n.hasEventListener(EventType::Click));
  n.removeEventListeners(EventType::Click);
  EXPECT_FALSE(n.hasEventListener(EventType::Click));
}

TEST(CoreTree, BoundsGrowByHalfTheStrokeAndFollowTransforms) {
  Node root;
  Node* s = root.add(named("s"));
  s->graphics().lineStyle(10, 0xFF0000);
  s->graphics().beginFill(0x00FF00, 0);  // an invisible fill still counts
  s->graphics().drawRect(0, 0, 100, 50);
  s->graphics().endFill();
  // Half the stroke of 10 is added on each side: 100 + 10 by 50 + 10, starting at -5.
  EXPECT_EQ(s->localBounds(), QRectF(-5, -5, 110, 60));
  s->setPosition(10, 20);
  s->setScaleX(-2);  // mirrored
  // Local x from -5 to 105 becomes 10 to -210 when scaled by -2, then 20 to -200 after the move by
  // 10.
  EXPECT_EQ(s->getBounds(&root), QRectF(10 - 210, 15, 220, 60));
  EXPECT_DOUBLE_EQ(s->width(), 220);
  // The unscaled width is 110, so the factor becomes 1, and the mirroring keeps its minus sign.
  s->setWidth(110);
  EXPECT_DOUBLE_EQ(s->scaleX(), -1);
  // A quarter turn exchanges the two extents; the tolerance allows for inexact sine and cosine.
  s->setRotation(90);
  EXPECT_NEAR(s->width(), 60, 1e-9);
  EXPECT_NEAR(s->height(), 110, 1e-9);

  // A hairline has no width of its own; an empty node adds nothing to its parent.
  Node h;
  h.graphics().lineStyle(0);
  h.graphics().moveTo(0, 0);
  h.graphics().lineTo(40, 0);
  // Placed far off, the empty child would stretch the bounds to 500 if its origin counted.
  h.add(named("empty"))->setPosition(500, 500);
  EXPECT_EQ(h.localBounds(), QRectF(0, 0, 40, 0));
}

TEST(CoreTree, HitTestingIsGeometric) {
  Stage stage;
  auto ring = std::make_unique<Node>("ring");
  ring->graphics().beginFill(0, 0);  // alpha 0 still hits
  ring->graphics().drawRect(0, 0, 100, 100);
  ring->graphics().drawRect(25, 25, 50, 50);  // even-odd: a hole
  ring->graphics().endFill();
  ring->graphics().lineStyle(4, 0);
  ring->graphics().moveTo(200, 0);
  ring->graphics().lineTo(300, 0);
  Node* r = stage.add(std::move(ring));
  // Points are given in stage coordinates, so 150, 150 is 50, 50 in the shape. The stroke of width
  // 4 covers local y from -2 to 2: stage y 101 hits it and 110 doesn't.
  r->setPosition(100, 100);
  EXPECT_TRUE(r->hitTestPoint({110, 110}, true));
  EXPECT_FALSE(r->hitTestPoint({150, 150}, true));  // in the hole
  EXPECT_TRUE(r->hitTestPoint({150, 150}, false));  // but inside the box
  EXPECT_TRUE(r->hitTestPoint({350, 101}, true));   // on the stroke
  EXPECT_FALSE(r->hitTestPoint({350, 110}, true));
  EXPECT_EQ(stage.interactiveTargetAt({110, 110}), r);

  // A bitmap passes its hit to its parent; mouseChildren=false keeps the parent the target;
  // invisible nodes are never hit.
  auto group = std::make_unique<Container>("group");
  // Taken before the move below, which empties the unique_ptr but leaves the node at its address.
  Node* g = group.get();
  g->add(std::make_unique<Picture>(Raster::create(50, 50)));
  Node* button = g->add(std::make_unique<Node>("button"));
  button->graphics().beginFill(0xFF);
  button->graphics().drawRect(60, 0, 20, 20);
  stage.add(std::move(group))->setPosition(400, 400);
  // With the group at 400, stage x 410 is local 10, on the bitmap, and 470 is local 70, on the
  // button.
  EXPECT_EQ(stage.interactiveTargetAt({410, 410}), g);
  EXPECT_EQ(stage.interactiveTargetAt({470, 410}), button);
  g->setMouseChildren(false);
  EXPECT_EQ(stage.interactiveTargetAt({470, 410}), g);
  g->setMouseChildren(true);
  button->setMouseEnabled(false);
  EXPECT_EQ(stage.interactiveTargetAt({470, 410}), g);
  // The button itself stays visible; a hidden ancestor is enough to exclude it.
  g->setVisible(false);
  EXPECT_EQ(stage.interactiveTargetAt({470, 410}), nullptr);
  EXPECT_FALSE(button->hitTestPoint({470, 410}, true));
}
