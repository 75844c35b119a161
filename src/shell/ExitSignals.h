#pragma once
// Turns SIGTERM and SIGINT into a call on the event loop. The signal handler only writes a
// byte into a socket pair; the work happens when the socket notifier wakes the loop.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace shell {

class ExitSignals : public QObject {
  Q_OBJECT
 public:
  // Only one instance may exist at a time: the handlers are process-wide.
  explicit ExitSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
  ~ExitSignals() override;

 private:
  void readPipe();

  std::function<void(int)> onSignal_;
  std::unique_ptr<QSocketNotifier> notifier_;
  int fds_[2] = {-1, -1};
};

}  // namespace shell
