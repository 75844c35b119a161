/*
 * Passes a signal's number as one byte from a process-wide handler through a socket pair to a
 * notifier, which calls the callback outside the handler. g_writeFd links the two sides and marks
 * that an instance owns the handlers. It is set before the handlers are installed, and the old
 * handlers are restored before it is cleared and the sockets close.
 */
#include "shell/ExitSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {
namespace {

int g_writeFd = -1;  // the handler may touch nothing but this descriptor
struct sigaction g_oldTerm, g_oldInt;

extern "C" void onExitSignal(int sig) {
  // write() may change errno, which the interrupted code may still be about to read.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  if (g_writeFd >= 0) {
    const ssize_t written = ::write(g_writeFd, &byte, 1);
    (void)written;  // a full pipe already holds a wake-up
  }
  errno = saved;
}

}  // namespace

ExitSignals::ExitSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  if (g_writeFd >= 0) return;  // another instance holds the handlers
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) {
    fds_[0] = fds_[1] = -1;
    return;
  }
  g_writeFd = fds_[1];
  notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &ExitSignals::readPipe);

  struct sigaction sa = {};
  sa.sa_handler = onExitSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, &g_oldTerm);
  ::sigaction(SIGINT, &sa, &g_oldInt);
}

ExitSignals::~ExitSignals() {
  // An instance without sockets installed no handlers, so it has nothing to restore.
  if (fds_[0] < 0) return;
  ::sigaction(SIGTERM, &g_oldTerm, nullptr);
  ::sigaction(SIGINT, &g_oldInt, nullptr);
  g_writeFd = -1;
  notifier_.reset();
  ::close(fds_[0]);
  ::close(fds_[1]);
}

void ExitSignals::readPipe() {
  unsigned char byte = 0;
  // The socket is non-blocking, so the loop drains all waiting bytes and ends when none are left.
  while (::read(fds_[0], &byte, 1) == 1) {
    if (onSignal_) onSignal_(byte);
  }
}

}  // namespace shell
