/*
 * Reads a steady clock in microseconds and sleeps in slices, calling the keep-alive after each
 * one.
 */
#include "platform/clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace korvane {

SystemClock::SystemClock(KeepAlive keep_alive) : keep_alive_(std::move(keep_alive)) {}

Duration SystemClock::Now() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::Sleep(Duration length) {
  // The end is fixed first, so time spent in the keep-alive counts towards the wait. A length of
  // zero or less returns without calling it.
  const Duration end = Now() + length;
  while (Now() < end) {
    std::this_thread::sleep_for(std::min(end - Now(), kWaitSlice));
    keep_alive_();
  }
}

}  // namespace korvane
