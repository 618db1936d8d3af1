// Serves a simulated programmer on a pseudo-terminal, whatever rate the host sets.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulator/descriptor.h"
#include "simulator/programmer.h"

namespace korvane::sim {

struct PtyOptions {
  // When not 0, replies are held back in real time as if the bytes crossed a line of this rate.
  std::uint32_t paced_rate = 0;
  // Takes the programmer's log, before the operation's status goes out. Without it the log stays
  // in the programmer.
  std::function<void(const std::vector<std::string>&)> on_log;
};

// Run() may have a thread of its own; nobody else may touch the programmer while it lasts. The
// host may close the port and open it again. Failures of the system throw std::system_error.
class PtyServer {
 public:
  explicit PtyServer(Programmer& programmer, PtyOptions options = {});

  // The port for the host to open.
  [[nodiscard]] const std::string& path() const { return path_; }

  // Before Run(): has it call `on_ready` whenever `fd` can be read, until that returns false.
  void Watch(int fd, std::function<bool()> on_ready);

  void Run();
  // From any thread, also before Run() has begun.
  void Stop();

 private:
  using Time = std::chrono::steady_clock::time_point;
  struct Watcher {
    int fd;
    std::function<bool()> on_ready;
  };

  void FollowHost();
  void Serve();
  void WaitUntil(Time time) const;

  Programmer& programmer_;
  PtyOptions options_;
  Descriptor master_;
  std::string path_;
  // Held open, because a master without a slave reports a hang-up to every poll.
  Descriptor slave_;
  Descriptor slave_events_;
  Descriptor stop_;
  std::vector<Watcher> watchers_;
  bool host_left_ = false;

  // On a paced line: when the last byte so far will have crossed it, in each direction.
  Time heard_until_;
  Time replied_until_;
};

}  // namespace korvane::sim
