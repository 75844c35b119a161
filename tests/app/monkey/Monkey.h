#pragma once
// A seeded random user: drives a real Editor through the harness with taps, drags, long
// presses, two-finger gestures, odd gesture reports, back keys, deactivations, exits,
// restarts, time and pictures of awkward sizes, and checks the root's rules after each.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "app/harness/AppHarness.h"
#include "app/monkey/Invariants.h"
#include "stage/input/TouchGestureRecognizer.h"

namespace monkey {

struct Failure {
  int event = -1;      // index of the event after which a rule broke
  QStringList broken;  // the broken rules
  QStringList recent;  // the last events, oldest first
};

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed, Caps caps = {});
  ~Monkey();

  // Runs events [done(), count) and stops at the first broken rule.
  std::optional<Failure> run(int count);

  std::uint64_t seed() const { return seed_; }
  int done() const { return index_; }
  AppHarness& app() { return *app_; }
  // How often each kind of event ran, for the report.
  QString tally() const;

  // PHOTODECO_MONKEY_SEED when set, else a fresh seed.
  static std::uint64_t seedFromEnvironment();
  // PHOTODECO_MONKEY_EVENTS when set, else `fallback`.
  static int eventsFromEnvironment(int fallback);

 private:
  enum Kind {
    TapNode, TapAnywhere, Drag, LongPress, TwoFingers, OddGesture, BackKey, Deactivate,
    Exit, Restart, Time, PickPicture, Render, PressAndCancel, KindCount
  };

  void start(bool keepFiles);
  void step();
  Kind pickKind();
  void note(const QString& what);

  // Input pieces.
  QPointF anywhere();
  QPointF onSomeNode();
  void tapNode();
  void drag();
  void longPress();
  void twoFingers();
  void oddGesture();
  void exitApp();
  void restart();
  void advanceTime();
  void pickPicture();
  void pressAndCancel();

  int uniform(int lo, int hi);  // lo..hi inclusive
  double real(double lo, double hi);
  bool chance(double p);

  std::uint64_t seed_;
  Caps caps_;
  std::mt19937_64 rng_;
  std::unique_ptr<AppHarness> app_;
  stage::TouchGestureRecognizer touches_;
  int index_ = 0;
  std::deque<QString> recent_;
  int tally_[KindCount] = {};
  int editing_ = 0;          // events that ended on the editing screen
  std::size_t maxHistory_ = 0;
  int maxNodes_ = 0;
  int maxLane_ = 0;
  int drawerShown_ = 0;
  std::size_t maxMovables_ = 0;
  std::size_t maxEntries_ = 0;
  QStringList marks_;     // open-panel marks seen
  QStringList refusals_;  // broken rules found by the event itself (not by the checker)
  QString laneBeforeExit_;
};

}  // namespace monkey
