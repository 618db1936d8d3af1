// Turns SIGINT and SIGTERM into an orderly exit.
#pragma once

#include <memory>

#include "platform/ui/desktop.h"

class QSocketNotifier;

namespace korvane::ui {

// Holds the two signals back. To be called before the Desktop is made, so that the threads which
// the windowing system starts hold them back too.
void BlockTerminationSignals();

// While it lives, either signal closes all the windows, which runs the exit sequence.
class TerminationWatch {
 public:
  explicit TerminationWatch(Desktop& desktop);
  ~TerminationWatch();

 private:
  int descriptor_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace korvane::ui
