// Measures a stretch of a running program: the time, the processor time and the repaints.
#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <ctime>

#include "bench/table.h"

namespace korvane::bench {

struct Reading {
  Milliseconds elapsed{};
  Milliseconds busy{};  // of all threads, the simulator's too
  Milliseconds longest_unpainted{};
};

class Meter final : public QObject {
 public:
  // Keeps a pixel of the window in need of a repaint, without which `longest_unpainted` means
  // nothing. That costs time, so the other two figures are taken without it.
  void WatchRepaints(QWidget& window);

  void Start();
  // Lets the windows draw the result first.
  void Stop();
  [[nodiscard]] const Reading& reading() const { return reading_; }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;

  void EndUnpaintedStretch();

  QTimer spoiler_;
  Clock::time_point started_at_;
  Clock::time_point painted_at_;
  std::clock_t busy_at_start_ = 0;
  Milliseconds longest_unpainted_{};
  Reading reading_;
};

}  // namespace korvane::bench
