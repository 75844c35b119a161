#pragma once
// One event as the stage delivers it to a node's listeners: pointer, gesture, key and
// component events share this record so a listener has a single signature.
#include <QPointF>
#include <QString>
#include <cstdint>

namespace stage {

class Node;

enum class EventType {
  // pointer (one finger, the mouse, or one touch point)
  Press,
  Move,
  Release,
  Click,  // press and release on the same node
  Leave,  // a pressed pointer left the node (also during a drag); bubbles like a press
  // gestures, with a phase
  Pinch,
  Rotate,
  Swipe,
  // tree and frame
  AddedToStage,
  RemovedFromStage,
  EnterFrame,
  // keys and application life cycle, sent to the stage itself
  KeyDown,
  Deactivate,
  Exiting,
  // components and text fields
  Change,  // a user edit or a user choice (never a change made from code)
  Open,
  Close,
  FocusIn,
  FocusOut,
};

enum class GesturePhase { None, Begin, Update, End };

enum class Key { None, Back, Enter, Other };

struct Event {
  EventType type = EventType::Press;
  Node* target = nullptr;         // innermost interactive node the event is about
  Node* currentTarget = nullptr;  // node whose listener runs now
  QPointF stagePos;               // design units (720 x 1280 space)
  QPointF localPos;               // in currentTarget's coordinates
  int pointerId = 0;
  std::int64_t timeMs = 0;

  // Leave: the innermost node the pointer is over now (the stage when over nothing), null
  // when the pointer was withdrawn. A listener on a container hears its children's leaves
  // too; leftCurrentTarget tells whether the pointer is off currentTarget and all of its
  // descendants now, or only moved on within it.
  Node* relatedTarget = nullptr;
  bool leftCurrentTarget = false;

  // gestures
  GesturePhase phase = GesturePhase::None;
  double scaleX = 1, scaleY = 1;  // pinch: relative factor of this update
  double rotation = 0;            // rotate: degrees of this update
  int offsetX = 0, offsetY = 0;   // swipe: -1, 0 or 1

  // keys
  Key key = Key::None;

  // components: a chosen colour (0xRRGGBB), an index or a value
  std::uint32_t color = 0;
  int index = -1;
  QString text;

  void stopPropagation() { propagationStopped = true; }
  void stopImmediatePropagation() { propagationStopped = immediateStopped = true; }
  void preventDefault() { defaultPrevented = true; }

  bool propagationStopped = false;
  bool immediateStopped = false;
  bool defaultPrevented = false;
};

}  // namespace stage
