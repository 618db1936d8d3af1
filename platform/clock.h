// Time as the link sees it: a monotonic clock that can be slept on.
#pragma once

#include <chrono>
#include <functional>

namespace korvane {

using Duration = std::chrono::microseconds;

class Clock {
 public:
  virtual ~Clock() = default;

  // The time since an arbitrary start. It never goes back.
  [[nodiscard]] virtual Duration Now() const = 0;
  virtual void Sleep(Duration length) = 0;
};

// Called again and again during a long wait, so that the windows go on repainting.
using KeepAlive = std::function<void()>;

// No wait sleeps longer than this between two calls of its KeepAlive.
inline constexpr Duration kWaitSlice = std::chrono::milliseconds(25);

class SystemClock final : public Clock {
 public:
  explicit SystemClock(KeepAlive keep_alive = [] {});

  [[nodiscard]] Duration Now() const override;
  void Sleep(Duration length) override;

 private:
  KeepAlive keep_alive_;
};

}  // namespace korvane
