/*
 * Drives the app with random taps, drags, gestures, restarts and picked pictures until an event
 * leaves a rule broken or the count is reached. For each event run calls step, where pickKind
 * draws a kind by weight and the matching method acts on app_; run then joins the complaints left
 * in refusals_ with those of checkInvariants. The choices come from rng_, so the order of draws
 * decides what a seed replays. start replaces the whole app, so no reference into app_ may be used
 * after it. If the process dies, a crash hook writes out the seed and event kept in globals.
 */
#include "app/monkey/Monkey.h"

#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <limits>
#include <unistd.h>

#include "app/monkey/OddPictures.h"
#include "platform/fake/FakePermissions.h"
#include "stage/input/GestureEvents.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the address sanitizer, while Clang answers through __has_feature. That
// test is nested because a preprocessor without __has_feature could not parse the call on the same
// line.
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

// start writes this file and exitApp looks for the same name among the app's writes, so both must
// use this constant.
const QString kLaneFile = QStringLiteral("2018_5_29.txt");
const QString kWordFile = QStringLiteral("word_2018_7_20.txt");

// ---- the seed and event index, for a crash that takes the process down ----

std::uint64_t g_seed = 0;
// -1 means no event is running and keeps reportCrash silent. run sets it before each step.
int g_event = -1;

// Runs while the process is dying, so it avoids allocation and stdio and uses only the stack and
// write. Digits fill the buffer from the end: 305 stores 5, 0, 3 moving left. The do loop makes 0
// print as "0", and the 20 digits of the largest 64-bit value fit.
void writeNumber(std::uint64_t v) {
  char buf[24];
  int i = 23;
  buf[i] = '\0';
  do {
    buf[--i] = char('0' + v % 10);
    v /= 10;
  } while (v && i > 0);
  const ssize_t ignored = ::write(2, buf + i, std::size_t(23 - i));
  (void)ignored;
}

void writeText(const char* s) {
  const ssize_t ignored = ::write(2, s, std::strlen(s));
  (void)ignored;
}

// Called from a signal handler or the sanitizer's death callback, so it may use only calls that
// are allowed there.
void reportCrash() {
  if (g_event < 0) return;
  writeText("\nmonkey: the app died at event ");
  writeNumber(std::uint64_t(g_event));
  writeText(" of seed ");
  writeNumber(g_seed);
  writeText(" (replay with PHOTODECO_MONKEY_SEED=");
  writeNumber(g_seed);
  writeText(" PHOTODECO_MONKEY_EVENTS=");
  // The count is one more than the index, because run stops before index_ reaches it: a death at
  // event 12 needs 13 events.
  writeNumber(std::uint64_t(g_event) + 1);
  writeText(" PHOTODECO_MONKEY_TRACE=1)\n");
}

#ifndef MONKEY_SANITIZED
extern "C" void onFatalSignal(int sig) {
  reportCrash();
  // With the default action back in place, raising the signal again ends the process by that same
  // signal, so whoever started it still sees the true cause.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
#endif

void installCrashReport() {
  // The hook belongs to the process, not to one Monkey, so later instances leave it alone.
  static bool installed = false;
  if (installed) return;
  installed = true;
#ifdef MONKEY_SANITIZED
  // The sanitizer has its own signal handlers, which print the stack. The callback adds to its
  // report; handlers set here would replace them.
  __sanitizer_set_death_callback(reportCrash);
#else
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onFatalSignal);
#endif
}

// The numbers of the tools on the lane, ascending, as the lane file holds them.
QString laneNow(Editor& m) {
  // Ordered by tool number, not by slot: tools 12 and 3 give "3,12". exitApp compares this text
  // with the lane file character by character.
  QStringList on;
  for (int n = 1; n <= Editor::kToolCount; ++n) {
    if (m.toolTable()[std::size_t(n)][0] == 1) on << QString::number(n);
  }
  return on.join(QLatin1Char(','));
}

// Nodes that listen to a finger, visible all the way up, with their bounds on the screen.
struct Target {
  // Not owned, and valid only until the tree changes; onSomeNode drops its list before anything is
  // tapped.
  const stage::Node* node;
  QRectF bounds;
};

void collectTargets(const stage::Node& n, std::vector<Target>& out) {
  // Returning here leaves out the whole subtree, since a visible child of a hidden node cannot be
  // seen either.
  if (!n.visible()) return;
  static const QRectF screen(0, 0, 720, 1280);
  if (n.hasEventListener(stage::EventType::Press) || n.hasEventListener(stage::EventType::Release) ||
      n.hasEventListener(stage::EventType::Click)) {
    // Clipping keeps the drawn points on the screen: bounds from x 700 to 800 leave a strip 20
    // wide. A node with less than one pixel left is no target, but its children are still visited.
    const QRectF r = n.getBounds(nullptr).intersected(screen);
    if (r.width() >= 1 && r.height() >= 1) out.push_back({&n, r});
  }
  for (const auto& child : n.children()) collectTargets(*child, out);
}

QString point(QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 0).arg(p.y(), 0, 'f', 0); }

}  // namespace

Monkey::Monkey(std::uint64_t seed, Caps caps) : seed_(seed), caps_(caps), rng_(seed) {
  installCrashReport();
  g_seed = seed;
  // Draws the first files from rng_, so they too are part of what the seed replays.
  start(false);
}

Monkey::~Monkey() {
  // Cleared first, so that a crash while the app is being torn down is not blamed on the last
  // event.
  g_event = -1;
  app_.reset();
}

std::uint64_t Monkey::seedFromEnvironment() {
  bool ok = false;
  // An unset variable or one that is no number leaves ok false and falls through to the choices
  // below.
  const auto v = qEnvironmentVariable("PHOTODECO_MONKEY_SEED").toULongLong(&ok);
  if (ok) return v;
  // CI gates a landing, so it replays one known run; everywhere else each run explores.
  if (!qEnvironmentVariableIsEmpty("CI")) return 20261227ull;
  // Kept below 1000000000, so a seed to be typed in again has at most nine digits.
  return QRandomGenerator::global()->generate64() % 1000000000ull;
}

int Monkey::eventsFromEnvironment(int fallback) {
  bool ok = false;
  const int v = qEnvironmentVariable("PHOTODECO_MONKEY_EVENTS").toInt(&ok);
  // 0 is accepted and runs no events; a negative or unreadable value gives the fallback.
  return ok && v >= 0 ? v : fallback;
}

// Both ends can come up, so an index into n items needs uniform(0, n - 1). Adding, removing or
// moving a draw anywhere changes what every known seed replays.
int Monkey::uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
double Monkey::real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
bool Monkey::chance(double p) { return real(0, 1) < p; }

void Monkey::note(const QString& what) {
  recent_.push_back(QStringLiteral("#%1 %2").arg(index_).arg(what));
  // With PHOTODECO_MONKEY_TRACE set every event is printed before it runs, so a replay of
  // a crash shows the way to it.
  static const bool trace = qEnvironmentVariableIsSet("PHOTODECO_MONKEY_TRACE");
  if (trace) {
    std::fprintf(stderr, "%s\n", qPrintable(recent_.back()));
    std::fflush(stderr);
  }
  // Only the last 40 lines go into a Failure. An event may add several, as a drag does for what
  // happens during it.
  if (recent_.size() > 40) recent_.pop_front();
}

QString Monkey::tally() const {
  // Indexed by Kind, like the weights in pickKind, so a new kind needs its entry at the same place
  // in both.
  static const char* names[KindCount] = {"tap node", "tap anywhere", "drag", "long press", "two fingers",
                                         "odd gesture", "back key", "deactivate", "exit", "restart",
                                         "time", "pick picture", "render", "press and cancel"};
  QStringList parts;
  for (int k = 0; k < KindCount; ++k) parts << QStringLiteral("%1 %2").arg(names[k]).arg(tally_[k]);
  return parts.join(QStringLiteral(", ")) +
         QStringLiteral("; %1 events ended on the editing screen, history at most %2 bytes, at most %3 nodes")
             .arg(editing_).arg(maxHistory_).arg(maxNodes_) +
         QStringLiteral("; drawer shown after %5 events; at most %1 tools on the lane, %2 movable objects, %3 history entries; marks seen: %4")
             .arg(maxLane_).arg(maxMovables_).arg(maxEntries_).arg(marks_.join(QLatin1Char(' '))).arg(drawerShown_);
}

// Makes a new app; with keepFiles the files of the one before carry over, as on a restart.
void Monkey::start(bool keepFiles) {
  platform::fake::FakeFileStore::State files;
  if (keepFiles && app_) {
    // Copied out before app_ is reset below, as the store goes away with the old app.
    files.files = app_->platform.files->files;
  } else {
    // The first start: no lane file (the default lane), an empty one, or one with junk.
    switch (uniform(0, 3)) {
      case 0: break;
      case 1: files.files[kLaneFile] = QString(); break;
      case 2: files.files[kLaneFile] = QStringLiteral("1,2,3,4,5,6,7,8,14,16,18,19,20,22,24,25,26,27,28,30,32,33,34,35,36,38,39,50,51"); break;
      default: {
        // Junk means up to 30 items: empty ones, words such as "x7", numbers from -5 to 80, and in
        // half the draws numbers from 1 to 52, which may repeat or name no tool. A count of 0
        // gives an empty file.
        QStringList items;
        const int count = uniform(0, 30);
        for (int i = 0; i < count; ++i) {
          switch (uniform(0, 5)) {
            case 0: items << QString(); break;
            case 1: items << QStringLiteral("x%1").arg(uniform(0, 9)); break;
            case 2: items << QString::number(uniform(-5, 80)); break;
            default: items << QString::number(uniform(1, 52)); break;
          }
        }
        files.files[kLaneFile] = items.join(QLatin1Char(','));
      }
    }
    if (chance(0.5)) files.files[kWordFile] = QStringLiteral("hello,ありがとう,,a&b<c>");
  }
  // A new recognizer, so that no finger or half-finished gesture from the old app reaches the new
  // one.
  touches_ = stage::TouchGestureRecognizer();
  // Destroys the old app before the new one is built, so the two never exist together.
  app_.reset();
  AppHarness::Options options;
  // The hook holds its own copy of the files and does not depend on this function's locals.
  options.before = [files](platform::fake::FakePlatform& p) { p.files->files = files.files; };
  app_ = std::make_unique<AppHarness>(options);
}

std::optional<Failure> Monkey::run(int count) {
  // count is a total, not a number of further events: run(100) followed by run(150) does 50 more.
  for (; index_ < count; ++index_) {
    g_event = index_;
    step();
    // Taken and cleared at once, so a complaint is reported for the event that caused it and not
    // again for the next.
    QStringList broken = refusals_;
    refusals_.clear();
    broken << checkInvariants(*app_->editor, caps_);
    if (app_->editor->pictureContainer) ++editing_;
    maxHistory_ = std::max(maxHistory_, historyBytes(*app_->editor));
    maxNodes_ = std::max(maxNodes_, nodeCount(*app_->editor));
    maxLane_ = std::max(maxLane_, app_->editor->toolsOnLane);
    maxMovables_ = std::max(maxMovables_, app_->editor->movables.size());
    maxEntries_ = std::max(maxEntries_, app_->editor->drawingHistory.size());
    if (!marks_.contains(app_->editor->openPanel)) marks_ << app_->editor->openPanel;
    if (app_->editor->drawerShown) ++drawerShown_;
    if (!broken.isEmpty()) {
      Failure f{index_, broken, QStringList(recent_.begin(), recent_.end())};
      // The return skips the loop's own increment, so this lets a further call go on with the next
      // event instead of repeating this one.
      ++index_;
      return f;
    }
  }
  g_event = -1;
  return std::nullopt;
}

Monkey::Kind Monkey::pickKind() {
  // Weights per kind; a picture is picked only while the start screen is up.
  int weights[KindCount] = {260, 70, 120, 110, 60, 40, 60, 20, 8, 3, 100, 0, 5, 15};
  // The weight is 0 otherwise, because the buttons pickPicture taps are on the start screen.
  if (app_->editor->startSheet) weights[PickPicture] = 120;
  int total = 0;
  for (int w : weights) total += w;
  // The weights add up to 871, or 991 with the start screen up. A draw of 300 passes the first
  // weight, 260, and the remaining 40 is below the second, 70, so the second kind is taken.
  int r = uniform(0, total - 1);
  for (int k = 0; k < KindCount; ++k) {
    if (r < weights[k]) return Kind(k);
    r -= weights[k];
  }
  // Not reached, as r starts below the total; it gives the function a value on every path.
  return Time;
}

void Monkey::step() {
  const Kind kind = pickKind();
  ++tally_[kind];
  switch (kind) {
    case TapNode: tapNode(); break;
    case TapAnywhere: {
      const QPointF p = anywhere();
      note(QStringLiteral("tap ") + point(p));
      app_->tap(p.x(), p.y());
      break;
    }
    case Drag: drag(); break;
    case LongPress: longPress(); break;
    case TwoFingers: twoFingers(); break;
    case OddGesture: oddGesture(); break;
    case BackKey:
      note(QStringLiteral("back key"));
      app_->backKey();
      break;
    case Deactivate:
      note(QStringLiteral("deactivate"));
      app_->platform.fakeLifecycle.deactivate();
      // Input is told separately from the lifecycle, with the harness clock's time like the other
      // input calls.
      app_->input.deactivate(app_->clock.nowMs());
      break;
    case Exit: exitApp(); break;
    case Restart: restart(); break;
    case Time: advanceTime(); break;
    case PickPicture: pickPicture(); break;
    case Render: {
      note(QStringLiteral("render"));
      const QImage img = app_->render();
      // Goes through refusals_, since checkInvariants sees only the root and not the rendered
      // image.
      if (img.isNull()) refusals_ << QStringLiteral("the screen rendered to a null image");
      break;
    }
    case PressAndCancel: pressAndCancel(); break;
    case KindCount: break;
  }
  // Reads app_ afresh, because exitApp and restart may have put a new app there. run checks the
  // rules after this.
  app_->settle();
}

QPointF Monkey::anywhere() { return QPointF(real(0, 720), real(0, 1280)); }

QPointF Monkey::onSomeNode() {
  std::vector<Target> targets;
  collectTargets(app_->stage, targets);
  if (targets.empty()) return anywhere();
  // A point where the finger would reach the chosen node, not something lying over it.
  QPointF p;
  // Each attempt draws a new node and a new point. It is accepted when what the finger would hit
  // is the node or something inside it. After eight misses the last point is used all the same, so
  // a tap may land on whatever covers the node.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const Target& t = targets[std::size_t(uniform(0, int(targets.size()) - 1))];
    p = QPointF(real(t.bounds.left(), t.bounds.right()), real(t.bounds.top(), t.bounds.bottom()));
    if (t.node->contains(app_->input.targetAt(p))) break;
  }
  return p;
}

void Monkey::tapNode() {
  const QPointF p = onSomeNode();
  note(QStringLiteral("tap on a node ") + point(p));
  app_->tap(p.x(), p.y());
}

void Monkey::drag() {
  QPointF p = chance(0.6) ? onSomeNode() : anywhere();
  const int moves = uniform(1, 10);
  note(QStringLiteral("drag from %1, %2 moves").arg(point(p)).arg(moves));
  app_->press(p.x(), p.y());
  for (int i = 0; i < moves; ++i) {
    app_->advance(uniform(10, 120));
    if (chance(0.3)) {
      // Up to 100 beyond each edge, so a drag also leaves the screen and comes back.
      p = QPointF(real(-100, 820), real(-100, 1380));
    } else {
      p += QPointF(real(-60, 60), real(-60, 60));
    }
    app_->move(p.x(), p.y());
    if (chance(0.04)) {
      // Something else happens while the finger is down.
      if (chance(0.5)) {
        note(QStringLiteral("  back key mid-drag"));
        // The finger stays down and the loop goes on moving it, even if the key has changed what
        // lies under it.
        app_->backKey();
      } else {
        note(QStringLiteral("  time mid-drag"));
        app_->advance(uniform(200, 2000));
        app_->settle();
      }
    }
  }
  if (chance(0.1)) {
    note(QStringLiteral("  cancelled at ") + point(p));
    // Every drag ends in a cancel or a release, so pointer 0 is never left down for the next
    // event.
    app_->input.pointerCancel(0, app_->clock.nowMs());
  } else {
    note(QStringLiteral("  released at ") + point(p));
    app_->release(p.x(), p.y());
  }
}

void Monkey::longPress() {
  QPointF p = chance(0.7) ? onSomeNode() : anywhere();
  // Long presses on the lane take tools off it; with the drawer open most go to its grid,
  // so the lane fills up again.
  if (app_->editor->drawerShown && chance(0.7)) p = QPointF(real(80, 640), real(200, 980));
  const int ms = chance(0.1) ? 1200 : uniform(1201, 2600);
  note(QStringLiteral("long press %1 for %2 ms").arg(point(p)).arg(ms));
  app_->longPress(p.x(), p.y(), ms);
}

// Finger 0 goes both to the plain pointer input and to the recognizer, finger 1 to the recognizer
// only. What the recognizer returns is passed straight on to the app's input.
void Monkey::twoFingers() {
  auto& in = app_->input;
  auto& clock = app_->clock;
  QPointF c(real(0, 720), real(0, 1280));
  // One time in ten both fingers start on the same spot. Scaling keeps a radius of 0 at 0, so they
  // stay together throughout.
  double radius = chance(0.1) ? 0 : real(5, 300);
  double angle = real(-180, 180);
  const bool swipe = chance(0.2);
  const int steps = swipe ? 3 : uniform(1, 12);
  note(QStringLiteral("two fingers at %1, radius %2, %3 steps%4")
           .arg(point(c)).arg(radius, 0, 'f', 0).arg(steps).arg(swipe ? ", swipe" : ""));
  // Captures by reference, so each call uses the current centre, radius and angle. Centre (100,
  // 200), radius 50 and angle 0 give (150, 200) and (50, 200).
  auto fingers = [&] {
    const double a = angle * M_PI / 180;
    const QPointF d(radius * std::cos(a), radius * std::sin(a));
    return std::pair<QPointF, QPointF>(c + d, c - d);
  };
  auto [p0, p1] = fingers();
  in.pointerDown(0, p0, clock.nowMs());
  in.gestures(touches_.pointDown(0, p0, clock.nowMs()));
  app_->advance(uniform(0, 40));
  in.gestures(touches_.pointDown(1, p1, clock.nowMs()));
  // Drawn once, so all three steps go the same way: 100 a step moves both fingers 300 in 90 ms,
  // with radius and angle unchanged.
  const double dx = swipe ? (chance(0.5) ? 1 : -1) * real(60, 150) : 0;
  for (int i = 0; i < steps; ++i) {
    app_->advance(swipe ? 30 : uniform(10, 80));
    if (swipe) {
      c += QPointF(dx, real(-5, 5));
    } else {
      const double factor = chance(0.05) ? (chance(0.5) ? 0.01 : 40.0) : real(0.6, 1.6);
      // Stops repeated jumps from growing without end: a radius of 300 times 40 would be 12000 and
      // becomes 5000.
      radius = std::min(5000.0, radius * factor);
      angle += chance(0.05) ? real(-179, 179) : real(-25, 25);
      c += QPointF(real(-15, 15), real(-15, 15));
    }
    std::tie(p0, p1) = fingers();
    in.pointerMove(0, p0, clock.nowMs());
    in.gestures(touches_.pointMove(0, p0, clock.nowMs()));
    in.gestures(touches_.pointMove(1, p1, clock.nowMs()));
  }
  if (chance(0.1)) {
    note(QStringLiteral("  cancelled"));
    in.pointerCancel(0, clock.nowMs());
    in.gestures(touches_.cancel(clock.nowMs()));
  } else if (chance(0.5)) {
    // Finger 0 lifts first here and finger 1 first in the other branch. In all three endings both
    // fingers are gone, which matters because touches_ lives on into the next event.
    in.pointerUp(0, p0, clock.nowMs());
    in.gestures(touches_.pointUp(0, p0, clock.nowMs()));
    in.gestures(touches_.pointUp(1, p1, clock.nowMs()));
  } else {
    in.gestures(touches_.pointUp(1, p1, clock.nowMs()));
    in.pointerUp(0, p0, clock.nowMs());
    in.gestures(touches_.pointUp(0, p0, clock.nowMs()));
  }
}

// Hands events straight to the input without the recognizer, so values and phase orders that real
// fingers would not give get through, such as an End without a Begin.
void Monkey::oddGesture() {
  static const double factors[] = {std::numeric_limits<double>::quiet_NaN(), 0.0, -1.0,
                                   std::numeric_limits<double>::infinity(), 1e-9, 1e9, 1e300, 0.5, 2.0, 1.0};
  static const double turns[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 1e12, -720, 90, 0.001, -45, 0};
  static const stage::GesturePhase phases[] = {stage::GesturePhase::None, stage::GesturePhase::Begin,
                                               stage::GesturePhase::Update, stage::GesturePhase::End};
  const int count = uniform(1, 5);
  const QPointF at = anywhere();
  QStringList what;
  for (int i = 0; i < count; ++i) {
    // The upper bounds of these draws are written out by hand: 3 for phases, 9 for factors and 7
    // for turns must follow the lengths of the tables.
    const stage::GesturePhase phase = phases[uniform(0, 3)];
    stage::Event e;
    switch (uniform(0, 2)) {
      case 0: {
        const double f = factors[uniform(0, 9)];
        e = stage::pinchEvent(phase, at, f, app_->clock.nowMs());
        // Gives the two axes different factors, where pinchEvent takes one for both.
        if (chance(0.3)) e.scaleY = factors[uniform(0, 9)];
        what << QStringLiteral("pinch %1/%2").arg(e.scaleX).arg(e.scaleY);
        break;
      }
      case 1:
        e = stage::rotateEvent(phase, at, turns[uniform(0, 7)], app_->clock.nowMs());
        what << QStringLiteral("rotate %1").arg(e.rotation);
        break;
      default:
        e = stage::swipeEvent(at, uniform(-2, 2), app_->clock.nowMs());
        // swipeEvent takes no phase, so it is set afterwards.
        e.phase = phase;
        what << QStringLiteral("swipe %1").arg(e.offsetX);
        break;
    }
    what.back() += QStringLiteral(" phase %1").arg(int(phase));
    app_->input.gesture(e);
  }
  note(QStringLiteral("odd gestures at %1: %2").arg(point(at), what.join(QStringLiteral("; "))));
}

void Monkey::exitApp() {
  // Refers into the present app, so it must not be used once start(true) below has replaced that
  // app.
  auto& files = *app_->platform.files;
  const qsizetype writesBefore = files.writes.size();
  // Read before the exit signal, as the lane the app is expected to save.
  const QString lane = laneNow(*app_->editor);
  note(QStringLiteral("exiting"));
  app_->platform.fakeLifecycle.exiting();
  app_->settle();
  bool laneWritten = false;
  // Starts at the old count, so only writes made during this exit are compared.
  for (qsizetype i = writesBefore; i < files.writes.size(); ++i) {
    if (files.writes[i].first == kLaneFile) {
      laneWritten = true;
      if (files.writes[i].second != lane)
        refusals_ << QStringLiteral("the lane file got \"%1\" for the lane \"%2\"").arg(files.writes[i].second, lane);
    }
  }
  // A real exit ends the app; most of the time start it again on the files it left.
  if (chance(0.7)) {
    note(QStringLiteral("  started again"));
    start(true);
    // Compared only if this exit wrote the lane file; otherwise the new app reads an older one,
    // which need not match.
    if (laneWritten && laneNow(*app_->editor) != lane)
      refusals_ << QStringLiteral("the lane \"%1\" came back as \"%2\" after a restart").arg(lane, laneNow(*app_->editor));
  }
}

void Monkey::restart() {
  note(QStringLiteral("restart without exiting"));
  // The app gets no exit signal, so the new one starts from whatever files had been written by
  // then.
  start(true);
}

void Monkey::advanceTime() {
  static const int spans[] = {16, 200, 500, 1300, 3000, 10000};
  const int total = spans[uniform(0, 5)];
  note(QStringLiteral("time %1 ms").arg(total));
  // The stage ticks at most every 200 ms here, so clips keep playing as time passes.
  for (int left = total; left > 0; left -= 200) {
    app_->advance(std::min(left, 200));
    app_->settle();
  }
}

void Monkey::pickPicture() {
  const auto& sizes = oddPictures();
  // The big photo costs the most to scale: pick it less often.
  int i = uniform(0, int(sizes.size()));
  // The draw goes one past the end, and that extra value becomes index 3, which therefore comes up
  // twice as often as the others. The list needs at least four entries.
  if (i == int(sizes.size())) i = 3;
  const OddPicture& pic = sizes[std::size_t(i)];
  auto& p = app_->platform;
  // An earlier pick may have left the decoder set to fail.
  p.decoder->fail = false;
  p.decoder->picture = oddPicture(pic.width, pic.height);
  // Values 0 to 3 are the camera and three ways of getting no picture; the other 16 of 20 are a
  // plain pick from the camera roll.
  const int route = uniform(0, 19);
  QString via = QStringLiteral("camera roll");
  QString button = QStringLiteral("start_sp/cameraRoll_btn");
  bool delivered = true;
  if (route == 0) {
    via = QStringLiteral("camera");
    button = QStringLiteral("start_sp/camera_btn");
    p.camera->result = {platform::CaptureStatus::Captured, p.decoder->picture, {}};
  } else if (route == 1) {
    via = QStringLiteral("camera roll, cancelled");
    p.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes({});
    p.cameraRoll->browseResult.status = platform::PickStatus::Cancelled;
    delivered = false;
  } else if (route == 2) {
    via = QStringLiteral("camera roll, decoder error");
    p.decoder->fail = true;
    p.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes("picture");
    delivered = false;
  } else if (route == 3) {
    via = QStringLiteral("camera roll, picker error");
    p.cameraRoll->browseResult = platform::fake::FakePlatform::pickFailed();
    delivered = false;
  } else {
    p.cameraRoll->browseResult = platform::fake::FakePlatform::pickedBytes("picture");
  }
  note(QStringLiteral("pick a %1 x %2 picture by the %3").arg(pic.width).arg(pic.height).arg(via));
  stage::Node* target = app_->find(button);
  if (!target) return;
  app_->tap(button);
  app_->settle();
  // A refused size must leave the start screen up and make no picture container. Routes that
  // deliver nothing are left out, as the size was never judged there.
  if (delivered && !pic.accepted && (!app_->editor->startSheet || app_->editor->pictureContainer))
    refusals_ << QStringLiteral("a refused %1 x %2 picture left the start screen").arg(pic.width).arg(pic.height);
}

void Monkey::pressAndCancel() {
  const QPointF p = chance(0.5) ? onSomeNode() : anywhere();
  note(QStringLiteral("press at %1 and cancel").arg(point(p)));
  app_->press(p.x(), p.y());
  app_->advance(uniform(10, 1500));
  if (chance(0.5)) app_->move(p.x() + real(-40, 40), p.y() + real(-40, 40));
  // Ends the press without a release, after a hold of up to 1500 ms, so both short and long holds
  // are broken off.
  app_->input.pointerCancel(0, app_->clock.nowMs());
}

}  // namespace monkey
