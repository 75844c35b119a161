// Pointer dispatch on a real display tree: targets, bubbling, the two stops, clicks, leaves,
// nodes removed or destroyed by listeners, several pointers, keys and life cycle, gestures.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "stage/Stage.h"
#include "stage/display/Node.h"
#include "stage/input/Dispatcher.h"

using namespace stage;

namespace {

const char* typeName(EventType t) {
  switch (t) {
    case EventType::Press: return "press";
    case EventType::Move: return "move";
    case EventType::Release: return "release";
    case EventType::Click: return "click";
    case EventType::Leave: return "leave";
    case EventType::Pinch: return "pinch";
    case EventType::Rotate: return "rotate";
    case EventType::Swipe: return "swipe";
    case EventType::KeyDown: return "key";
    case EventType::Deactivate: return "deactivate";
    case EventType::Exiting: return "exiting";
    default: return "other";
  }
}

class Dispatch : public ::testing::Test {
 protected:
  // A filled box at (x, y) in its parent, w x h from its origin.
  Node* box(Node* parent, const char* name, double x, double y, double w, double h) {
    auto n = std::make_unique<Node>(QString::fromLatin1(name));
    n->graphics().beginFill(0x808080);
    n->graphics().drawRect(0, 0, w, h);
    n->graphics().endFill();
    n->setPosition(x, y);
    return parent->add(std::move(n));
  }
  static std::string nameOf(const Node* n) {
    if (!n) return "null";
    return dynamic_cast<const Stage*>(n) ? "stage" : n->name().toStdString();
  }
  // Records "type name" for each listener call, the listener's node being currentTarget.
  void record(Node* n, EventType type, const char* tag = "") {
    n->addEventListener(type, [this, tag](Event& e) {
      log.push_back(std::string(typeName(e.type)) + " " + nameOf(e.currentTarget) + tag);
      targets.push_back(nameOf(e.target));
    });
  }
  void recordPointer(Node* n) {
    for (auto t : {EventType::Press, EventType::Release, EventType::Click, EventType::Leave})
      record(n, t);
  }
  void tap(QPointF p, int id = 0) {
    input.pointerDown(id, p, 0);
    input.pointerUp(id, p, 10);
  }

  Stage stage;
  Dispatcher input{stage};
  std::vector<std::string> log, targets;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Dispatch, PressBubblesFromInnermostNodeToStageWithLocalPositions) {
  Node* group = box(&stage, "group", 100, 100, 200, 200);
  Node* child = box(group, "child", 10, 10, 50, 50);
  group->setScaleX(2);  // the child spans 120..220 on the stage horizontally
  std::vector<QPointF> locals;
  for (Node* n : {child, group, static_cast<Node*>(&stage)})
    n->addEventListener(EventType::Press, [&](Event& e) {
      locals.push_back(e.localPos);
      log.push_back(nameOf(e.currentTarget) + "<" + nameOf(e.target));
    });
  input.pointerDown(0, {140, 130}, 0);
  EXPECT_EQ(log, (Log{"child<child", "group<child", "stage<child"}));
  ASSERT_EQ(locals.size(), 3u);
  EXPECT_EQ(locals[0], QPointF(10, 20));
  EXPECT_EQ(locals[1], QPointF(20, 30));
  EXPECT_EQ(locals[2], QPointF(140, 130));

  // Nothing under the pointer: the stage itself is the target.
  log.clear();
  input.pointerDown(1, {700, 1200}, 0);
  EXPECT_EQ(log, (Log{"stage<stage"}));
}

TEST_F(Dispatch, StopPropagationAndStopImmediatePropagation) {
  struct Case {
    const char* what;
    void (*firstListener)(Event&);
    Log expected;
  } cases[] = {
      {"no stop", [](Event&) {}, {"press child", "press child#2", "press group", "press stage"}},
      {"stopPropagation keeps the node's other listeners", [](Event& e) { e.stopPropagation(); },
       {"press child", "press child#2"}},
      {"stopImmediatePropagation ends at once", [](Event& e) { e.stopImmediatePropagation(); },
       {"press child"}},
  };
  for (const auto& c : cases) {
    Stage s;
    Dispatcher d(s);
    Node* group = box(&s, "group", 0, 0, 100, 100);
    Node* child = box(group, "child", 0, 0, 50, 50);
    log.clear();
    record(child, EventType::Press);
    child->addEventListener(EventType::Press, c.firstListener);
    record(child, EventType::Press, "#2");
    record(group, EventType::Press);
    record(&s, EventType::Press);
    d.pointerDown(0, {10, 10}, 0);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(Dispatch, ClickOnlyWhenPressAndReleaseHitTheSameNode) {
  Node* a = box(&stage, "a", 0, 0, 100, 100);
  Node* b = box(&stage, "b", 200, 0, 100, 100);
  recordPointer(a);
  recordPointer(b);

  tap({50, 50});
  EXPECT_EQ(log, (Log{"press a", "release a", "click a"}));

  log.clear();
  input.pointerDown(0, {50, 50}, 0);
  input.pointerUp(0, {250, 50}, 10);  // released over b
  EXPECT_EQ(log, (Log{"press a", "leave a", "release b"}));

  // Off and back on again before the release still clicks.
  log.clear();
  input.pointerDown(0, {50, 50}, 0);
  input.pointerMove(0, {150, 50}, 5);
  input.pointerMove(0, {60, 50}, 6);
  input.pointerUp(0, {60, 50}, 10);
  EXPECT_EQ(log, (Log{"press a", "leave a", "release a", "click a"}));
}

TEST_F(Dispatch, LeaveBubblesFromTheNodeLeftThroughAllItsAncestors) {
  // stage > group (own drawing 0..300) > left (0..100) and right (200..300)
  Node* group = box(&stage, "group", 0, 0, 300, 100);
  Node* left = box(group, "left", 0, 0, 100, 100);
  box(group, "right", 200, 0, 100, 100);
  std::vector<std::string> related;
  for (Node* n : {static_cast<Node*>(&stage), group, left, group->byName("right")}) {
    n->addEventListener(EventType::Leave, [&](Event& e) {
      log.push_back("leave " + nameOf(e.currentTarget) + (e.leftCurrentTarget ? " left it" : " within"));
      targets.push_back(nameOf(e.target));
      related.push_back(nameOf(e.relatedTarget));
    });
  }
  struct Step {
    const char* what;
    QPointF from, to;
    Log heard;
    const char* target;
    const char* now;
  } steps[] = {
      {"between siblings", {50, 50}, {250, 50},
       {"leave left left it", "leave group within", "leave stage within"}, "left", "right"},
      {"from a child onto its parent's own drawing", {50, 50}, {150, 50},
       {"leave left left it", "leave group within", "leave stage within"}, "left", "group"},
      {"from a parent onto its child: still over the parent", {150, 50}, {250, 50}, {}, "", ""},
      {"off everything", {250, 50}, {250, 500},
       {"leave right left it", "leave group left it", "leave stage within"}, "right", "stage"},
      {"off the stage", {50, 50}, {-40, 1400},
       {"leave left left it", "leave group left it", "leave stage within"}, "left", "stage"},
      {"within one node", {20, 50}, {80, 50}, {}, "", ""},
  };
  for (const Step& s : steps) {
    log.clear();
    targets.clear();
    related.clear();
    input.pointerDown(0, s.from, 0);
    input.pointerMove(0, s.to, 1);
    EXPECT_EQ(log, s.heard) << s.what;
    for (const std::string& t : targets) EXPECT_EQ(t, s.target) << s.what;
    for (const std::string& r : related) EXPECT_EQ(r, s.now) << s.what;
    input.pointerUp(0, s.to, 2);
  }

  // A withdrawn pointer is over nothing: every node, the stage too, has lost it.
  log.clear();
  related.clear();
  input.pointerDown(0, {50, 50}, 0);
  input.pointerCancel(0, 1);
  EXPECT_EQ(log, (Log{"leave left left it", "leave group left it", "leave stage left it"}));
  EXPECT_EQ(related, (Log{"null", "null", "null"}));

  // The two stops hold for leaves as for presses.
  log.clear();
  left->addEventListener(EventType::Leave, [](Event& e) { e.stopPropagation(); });
  input.pointerDown(0, {50, 50}, 0);
  input.pointerMove(0, {250, 50}, 1);
  EXPECT_EQ(log, (Log{"leave left left it"}));
  input.pointerUp(0, {250, 50}, 2);

  // A pointer that is not down leaves nothing.
  log.clear();
  input.pointerMove(0, {50, 50}, 6);
  input.pointerMove(0, {50, 500}, 7);
  EXPECT_TRUE(log.empty());
}

TEST_F(Dispatch, AReleaseEndsTheDragItsPressBeganWhereverItLands) {
  struct Case {
    const char* what;
    QPointF release;
  } cases[] = {
      {"over the dragged node", {60, 60}},
      {"over another node", {250, 50}},
      {"over the stage", {600, 900}},
      {"off the stage", {-30, 1500}},
  };
  for (const auto& c : cases) {
    Stage s;
    Dispatcher d(s);
    Node* a = box(&s, "a", 0, 0, 100, 100);
    Node* b = box(&s, "b", 200, 0, 100, 100);
    a->addEventListener(EventType::Press, [&](Event&) { d.startDrag(a); });
    Node* seenOnRelease = nullptr;
    s.addEventListener(EventType::Release, [&](Event&) { seenOnRelease = d.dragNode(); });
    d.pointerDown(0, {50, 50}, 0);
    d.pointerMove(0, c.release, 1);
    d.pointerUp(0, c.release, 2);
    EXPECT_EQ(seenOnRelease, a) << c.what << ": the release's listeners still see the drag";
    EXPECT_EQ(d.dragNode(), nullptr) << c.what;
    // The next press and move, on b or on the stage, take the node nowhere.
    const QPointF at(a->x(), a->y());
    for (QPointF p : {QPointF(250, 50), QPointF(600, 600)}) {
      d.pointerDown(0, p, 3);
      d.pointerMove(0, p + QPointF(40, 30), 4);
      d.pointerUp(0, p + QPointF(40, 30), 5);
      EXPECT_EQ(QPointF(a->x(), a->y()), at) << c.what;
    }
    EXPECT_EQ(QPointF(b->x(), b->y()), QPointF(200, 0)) << c.what;
  }

  // A withdrawn pointer ends its drag as well.
  Node* a = box(&stage, "a", 0, 0, 100, 100);
  a->addEventListener(EventType::Press, [&](Event&) { input.startDrag(a); });
  input.pointerDown(0, {50, 50}, 0);
  input.pointerCancel(0, 1);
  EXPECT_EQ(input.dragNode(), nullptr);

  // A drag started from code with no finger down is never taken over by the next press.
  input.startDrag(a);
  input.pointerDown(0, {500, 500}, 2);
  input.pointerMove(0, {600, 600}, 3);
  EXPECT_EQ(QPointF(a->x(), a->y()), QPointF(0, 0));
  EXPECT_EQ(input.dragNode(), nullptr);
  input.pointerUp(0, {600, 600}, 4);
}

TEST_F(Dispatch, ADraggedNodeKeepsItsFingerUnderANodePassingOverIt) {
  Node* a = box(&stage, "a", 0, 0, 100, 100);
  Node* cover = box(&stage, "cover", 200, 0, 100, 100);  // above a
  recordPointer(a);
  recordPointer(cover);
  a->addEventListener(EventType::Press, [&](Event&) { input.startDrag(a, false, QRectF(0, 0, 400, 0)); });
  input.pointerDown(0, {50, 50}, 0);
  for (double x = 60; x <= 300; x += 10) input.pointerMove(0, {x, 50}, 1);  // a slides under the cover
  EXPECT_DOUBLE_EQ(a->x(), 250);
  input.pointerUp(0, {300, 50}, 2);
  EXPECT_EQ(log, (Log{"press a", "release a", "click a"}));

  // Once the finger leaves a's own shape (a stops at the end of its track), it has left a.
  log.clear();
  input.pointerDown(0, {300, 50}, 3);
  for (double x = 310; x <= 500; x += 10) input.pointerMove(0, {x, 50}, 4);
  EXPECT_DOUBLE_EQ(a->x(), 400);
  input.pointerUp(0, {500, 50}, 5);
  EXPECT_EQ(log, (Log{"press a", "leave a"}));
}

TEST_F(Dispatch, BoundedDragKeepsTheFingerOffsetAndLeavesWhenTheFingerOutrunsIt) {
  // A knob that may only slide along a track, in a parent moved and scaled on the stage.
  Node* panel = box(&stage, "panel", 100, 200, 10, 10);
  panel->setScaleX(2);
  Node* knob = box(panel, "knob", 50, 0, 20, 40);  // spans 200..240 on the stage
  const QRectF track(20, 0, 100, 0);               // x 20..120 in the panel, y fixed at 0
  knob->addEventListener(EventType::Press,
                         [&](Event&) { input.startDrag(knob, false, track); });
  int leaves = 0;
  knob->addEventListener(EventType::Leave, [&](Event&) {
    ++leaves;
    input.stopDrag();
  });

  input.pointerDown(0, {210, 220}, 0);  // 5 panel units right of the knob's origin
  EXPECT_EQ(input.dragNode(), knob);
  input.pointerMove(0, {250, 239}, 1);  // +20 panel units sideways, the height is held
  EXPECT_DOUBLE_EQ(knob->x(), 70);
  EXPECT_DOUBLE_EQ(knob->y(), 0);
  input.pointerMove(0, {350, 230}, 2);  // the knob stops at 120 (340..380 on the stage)
  EXPECT_DOUBLE_EQ(knob->x(), 120);
  EXPECT_EQ(leaves, 0);
  input.pointerMove(0, {400, 230}, 3);  // the finger runs off the held knob
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(input.dragNode(), nullptr);
  input.pointerMove(0, {100, 230}, 4);
  EXPECT_DOUBLE_EQ(knob->x(), 120);
}

TEST_F(Dispatch, LockCenterAndDragOfADestroyedNode) {
  Node* a = box(&stage, "a", 0, 0, 100, 100);
  input.pointerDown(0, {30, 40}, 0);
  input.startDrag(a, true, std::nullopt);
  EXPECT_DOUBLE_EQ(a->x(), 30);  // the origin jumps under the finger
  EXPECT_DOUBLE_EQ(a->y(), 40);
  input.pointerMove(0, {300, 400}, 1);
  EXPECT_DOUBLE_EQ(a->x(), 300);
  std::unique_ptr<Node> gone = stage.remove(a);
  gone.reset();
  input.pointerMove(0, {310, 410}, 2);  // the dragged node is gone: nothing to move
  EXPECT_EQ(input.dragNode(), nullptr);
  input.pointerUp(0, {310, 410}, 3);
}

TEST_F(Dispatch, NodesRemovedOrDestroyedDuringDispatchHearNoMore) {
  Node* group = box(&stage, "group", 0, 0, 200, 200);
  Node* child = box(group, "child", 0, 0, 50, 50);
  std::unique_ptr<Node> keep;
  child->addEventListener(EventType::Press, [&](Event&) {
    log.push_back("child first");
    group->remove(child).reset();  // destroys the node whose listeners run now
  });
  record(child, EventType::Press);
  record(group, EventType::Press);
  record(&stage, EventType::Press);
  input.pointerDown(0, {10, 10}, 0);
  EXPECT_EQ(log, (Log{"child first", "press group", "press stage"}));
  EXPECT_EQ(targets, (Log{"null", "null"}));  // never a dangling target
  input.pointerUp(0, {10, 10}, 1);  // the pressed node is gone: release, no click

  // A listener takes its ancestor off the stage: the ancestor is skipped, the stage is not.
  log.clear();
  group->removeEventListeners(EventType::Press);
  stage.removeEventListeners(EventType::Press);
  Node* inner = box(group, "inner", 0, 0, 50, 50);
  inner->addEventListener(EventType::Click, [&](Event&) { keep = stage.remove(group); });
  record(group, EventType::Click);
  record(&stage, EventType::Click);
  tap({10, 10});
  EXPECT_EQ(log, (Log{"click stage"}));
  ASSERT_TRUE(keep);
}

TEST_F(Dispatch, InteractiveFlagsDecideTheTarget) {
  struct Case {
    const char* what;
    void (*setup)(Node* parent, Node* child);
    const char* expected;
  } cases[] = {
      {"child under the point", [](Node*, Node*) {}, "child"},
      {"child not mouseEnabled: its parent", [](Node*, Node* c) { c->setMouseEnabled(false); },
       "parent"},
      {"parent's mouseChildren off: the parent",
       [](Node* p, Node*) { p->setMouseChildren(false); }, "parent"},
      {"child invisible: the parent", [](Node*, Node* c) { c->setVisible(false); }, "parent"},
      {"child at alpha 0 still hit", [](Node*, Node* c) { c->setAlpha(0); }, "child"},
      {"invisible parent: nothing", [](Node* p, Node*) { p->setVisible(false); }, "stage"},
  };
  for (const auto& c : cases) {
    Stage s;
    Dispatcher d(s);
    Node* parent = box(&s, "parent", 0, 0, 200, 200);
    Node* child = box(parent, "child", 50, 50, 50, 50);
    c.setup(parent, child);
    EXPECT_EQ(nameOf(d.targetAt({60, 60})), c.expected) << c.what;
  }

  // A hit area stands in for the node's own shape, wherever it lies.
  Node* button = box(&stage, "button", 0, 0, 10, 10);
  Node* area = box(&stage, "area", 300, 300, 100, 100);
  area->setMouseEnabled(false);
  button->setHitArea(area);
  EXPECT_EQ(nameOf(input.targetAt({350, 350})), "button");
}

TEST_F(Dispatch, SeveralPointersKeepTheirOwnPressAndDrag) {
  Node* a = box(&stage, "a", 0, 0, 100, 100);
  Node* b = box(&stage, "b", 200, 0, 100, 100);
  recordPointer(a);
  recordPointer(b);
  a->addEventListener(EventType::Press, [&](Event&) { input.startDrag(a); });
  input.pointerDown(1, {50, 50}, 0);
  input.pointerDown(2, {250, 50}, 1);
  input.pointerMove(2, {260, 60}, 2);  // the second finger does not move the drag
  EXPECT_DOUBLE_EQ(a->x(), 0);
  input.pointerMove(1, {60, 70}, 3);
  EXPECT_DOUBLE_EQ(a->x(), 10);
  EXPECT_DOUBLE_EQ(a->y(), 20);
  input.pointerUp(2, {260, 60}, 4);
  input.pointerUp(1, {60, 70}, 5);
  EXPECT_EQ(log, (Log{"press a", "press b", "release b", "click b", "release a", "click a"}));
}

TEST_F(Dispatch, KeysAndLifeCycleGoToTheStageWithPreventDefault) {
  Node* a = box(&stage, "a", 0, 0, 100, 100);
  record(a, EventType::KeyDown);
  Key seen = Key::None;
  stage.addEventListener(EventType::KeyDown, [&](Event& e) {
    seen = e.key;
    if (e.key == Key::Back) e.preventDefault();
  });
  record(&stage, EventType::Deactivate);
  record(&stage, EventType::Exiting);
  EXPECT_TRUE(input.keyDown(Key::Back, 0));
  EXPECT_EQ(seen, Key::Back);
  EXPECT_FALSE(input.keyDown(Key::Enter, 0));
  EXPECT_EQ(seen, Key::Enter);
  EXPECT_FALSE(input.deactivate(0));
  EXPECT_FALSE(input.exiting(0));
  EXPECT_EQ(log, (Log{"deactivate stage", "exiting stage"}));
}

TEST_F(Dispatch, GesturesBubbleFromTheNodeUnderTheCentreAndBadFactorsAreDropped) {
  Node* a = box(&stage, "a", 0, 0, 100, 100);
  record(a, EventType::Pinch);
  record(&stage, EventType::Pinch);
  record(&stage, EventType::Swipe);
  input.gestures({pinchEvent(GesturePhase::Begin, {50, 50}, 1, 0),
                  pinchEvent(GesturePhase::Update, {50, 50}, std::nan(""), 1),
                  pinchEvent(GesturePhase::Update, {500, 500}, 0, 2),
                  pinchEvent(GesturePhase::Update, {500, 500}, 1.5, 3),
                  swipeEvent({500, 500}, -1, 4)});
  EXPECT_EQ(log, (Log{"pinch a", "pinch stage", "pinch stage", "swipe stage"}));
}

namespace {

class Field : public Node, public TextInputClient {
 public:
  explicit Field(std::vector<std::string>& log) : Node(QStringLiteral("field")), log_(log) {
    graphics().beginFill(0xffffff);
    graphics().drawRect(0, 0, 100, 30);
    graphics().endFill();
  }
  void keyPress(QKeyEvent&) override {}
  void inputMethod(QInputMethodEvent&) override {}
  QVariant inputMethodQuery(Qt::InputMethodQuery) const override { return {}; }
  void focusIn() override { log_.push_back("focus in"); }
  void focusOut() override { log_.push_back("focus out"); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace

TEST_F(Dispatch, APressGivesTextFocusAndAPressElsewhereTakesIt) {
  auto* field = stage.add(std::make_unique<Field>(log));
  box(&stage, "other", 0, 100, 100, 100);
  record(field, EventType::Press);
  std::vector<TextInputClient*> changes;
  input.textFocus().setOnChange([&](TextInputClient* c) { changes.push_back(c); });

  tap({10, 10});
  EXPECT_EQ(input.textFocus().client(), field);
  tap({10, 150});
  EXPECT_EQ(input.textFocus().client(), nullptr);
  EXPECT_EQ(log, (Log{"focus in", "press field", "focus out"}));

  // A focused field that is destroyed takes itself out of the focus.
  input.textFocus().set(field);
  stage.remove(field).reset();
  EXPECT_EQ(input.textFocus().client(), nullptr);
  EXPECT_EQ(changes, (std::vector<TextInputClient*>{field, nullptr, field, nullptr}));
}
