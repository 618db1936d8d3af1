/*
 * Receives SIGINT and SIGTERM through a descriptor that Qt's event loop watches, so the windows
 * are closed from ordinary code and not inside a signal handler. The signals have to be blocked
 * first, or their default action would end the process.
 */
#include "platform/ui/termination.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace korvane::ui {
namespace {

sigset_t TerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

int OpenSignalDescriptor() {
  const sigset_t set = TerminationSignals();
  return signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
}

}  // namespace

void BlockTerminationSignals() {
  const sigset_t set = TerminationSignals();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

TerminationWatch::TerminationWatch(Desktop& desktop)
    : descriptor_(OpenSignalDescriptor()),
      notifier_(std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read)) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, &desktop] {
    notifier_->setEnabled(false);  // the signal stays pending: once is enough
    desktop.CloseAllWindows();
  });
}

TerminationWatch::~TerminationWatch() {
  // The notifier goes first, as it must not watch a closed descriptor.
  notifier_.reset();
  close(descriptor_);
}

}  // namespace korvane::ui
