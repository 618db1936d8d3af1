// A simulated programmer on a pseudo-terminal, with a thread of its own.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "simulator/pty_server.h"

namespace korvane::bench {

enum class Pace : std::uint32_t { kUnpaced = 0, k115200 = 115200 };

class ServedProgrammer {
 public:
  explicit ServedProgrammer(Pace pace);
  ~ServedProgrammer();

  [[nodiscard]] const std::string& path() const { return server_.path(); }

  // The next operation's status is held back for this long, as by a slow chip.
  void DelayNextStatus(std::chrono::milliseconds delay) { status_delay_ = delay; }

 private:
  std::atomic<std::chrono::milliseconds> status_delay_{};
  sim::Programmer programmer_;
  sim::PtyServer server_;
  std::thread thread_;
};

}  // namespace korvane::bench
