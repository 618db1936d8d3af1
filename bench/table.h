// The table of results: each row is a figure of ours, what it is held against, and a limit.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Figures {
  double ours;
  double against;
};

// Measures both sides, one right after the other, so that the machine's load falls on them alike.
using Round = std::function<Figures()>;

struct Row {
  std::string name;
  std::string_view unit = "ms";
  double limit;  // of ours / against
  int rounds;    // the least figure of each side counts
};

// `prepare` runs only if the row is chosen. What its result holds is released after the last round.
void AddRow(const Row& row, std::function<Round()> prepare);

// Throws unless the condition holds. A row that throws shows the complaint in place of its figures.
void Require(bool condition, std::string_view complaint);

class TablePrinter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  // A missed limit is a result, and not a failure.
  [[nodiscard]] bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

}  // namespace korvane::bench
