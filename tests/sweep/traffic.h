// The frames of a job that met no fault, and the places in them where a fault can strike.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "simulator/simulated_line.h"

namespace korvane::test::sweep {

struct Fault {
  std::string name;
  sim::Faults faults;
  std::size_t position = 0;  // so many bytes are sent as without it
  Duration patience{};       // the longest that the program may wait for the reply that it misses
  // The protocol gives the program no way to notice it before the next command,
  bool unanswered = false;
  bool in_last_frame = false;  // and that is not one of this job's.
};

class Traffic {
 public:
  // Listens to the line, whose transcript must be clear, while `job` runs.
  Traffic(sim::SimulatedLine& line, const std::function<void()>& job);

  [[nodiscard]] const std::string& sent() const { return sent_; }
  [[nodiscard]] std::vector<Fault> Faults() const;

 private:
  // From the command's letter up to the next frame's "AT".
  struct Command {
    std::size_t start;
    std::size_t end;
  };

  [[nodiscard]] Fault SilenceInside(const Command& command, std::size_t position) const;

  std::string sent_;
  std::vector<Command> commands_;
  std::size_t answered_ = 0;  // the bytes up to the last one that had a reply
};

}  // namespace korvane::test::sweep
