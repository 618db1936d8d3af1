/*
 * Takes the wall time and the processor time from Start() to Stop(), and the longest stretch
 * between two paint events. Each paint event ends one stretch and begins the next, and Stop() ends
 * the last.
 */
#include "bench/meter.h"

#include <QApplication>
#include <algorithm>

namespace korvane::bench {

void Meter::WatchRepaints(QWidget& window) {
  window.installEventFilter(this);
  connect(&spoiler_, &QTimer::timeout, &window, [&window] { window.update(0, 0, 1, 1); });
  spoiler_.start(1);
}

void Meter::Start() {
  longest_unpainted_ = {};
  busy_at_start_ = std::clock();
  started_at_ = painted_at_ = Clock::now();
}

void Meter::Stop() {
  QApplication::processEvents();
  QApplication::sendPostedEvents();
  EndUnpaintedStretch();
  reading_ = {.elapsed = Clock::now() - started_at_,
              .busy = Milliseconds(1000.0 * (std::clock() - busy_at_start_) / CLOCKS_PER_SEC),
              .longest_unpainted = longest_unpainted_};
}

bool Meter::eventFilter(QObject* /*receiver*/, QEvent* event) {
  if (event->type() == QEvent::Paint) EndUnpaintedStretch();
  // False passes the event on, so the window still paints itself.
  return false;
}

void Meter::EndUnpaintedStretch() {
  const Clock::time_point now = Clock::now();
  longest_unpainted_ = std::max<Milliseconds>(longest_unpainted_, now - painted_at_);
  painted_at_ = now;
}

}  // namespace korvane::bench
