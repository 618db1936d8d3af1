// How a long job tells how far it has come, without knowing who is looking.
#pragma once

#include <cstdint>

namespace korvane {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void DrawProgressBar(std::uint64_t ProgressDone, std::uint64_t ProgressTotal) = 0;
};

// For the jobs that show no progress.
class NoProgress final : public Progress {
 public:
  void DrawProgressBar(std::uint64_t /*done*/, std::uint64_t /*total*/) override {}
};

}  // namespace korvane
