/*
 * Registers the rows with the benchmark library and prints what comes of them. A row is prepared
 * and measured only when the library runs it. Its figures then travel to the printer as counters,
 * which are found again by name, so the names must be the same at both ends.
 */
#include "bench/table.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "platform/text.h"

namespace korvane::bench {
namespace {

// Whatever else the machine does can only add to a figure.
double Least(const std::vector<Figures>& rounds, double Figures::*side) {
  // Each side is searched on its own, so the two figures may come from different rounds: {10, 8}
  // and {9, 9} give 9 against 8. There must be at least one round.
  return std::ranges::min(rounds, {}, side).*side;
}

void Measure(benchmark::State& state, const Row& row, const Round& round) {
  std::vector<Figures> rounds;
  while (state.KeepRunning()) rounds.push_back(round());
  state.counters = {{"ours", Least(rounds, &Figures::ours)},
                    {"against", Least(rounds, &Figures::against)},
                    {"limit", row.limit}};
  state.SetLabel(std::string(row.unit));
}

}  // namespace

void AddRow(const Row& row, std::function<Round()> prepare) {
  // The row and `prepare` are captured by value because this runs long after AddRow() has
  // returned.
  const auto run = [row, prepare = std::move(prepare)](benchmark::State& state) {
    try {
      Measure(state, row, prepare());
    } catch (const std::exception& error) {
      // The error is kept to this row, and the rows after it still run.
      state.SkipWithError(error.what());
    }
  };
  benchmark::RegisterBenchmark(row.name.c_str(), run)->Iterations(row.rounds);
}

void Require(bool condition, std::string_view complaint) {
  if (!condition) throw std::runtime_error(std::string(complaint));
}

bool TablePrinter::ReportContext(const Context& context) {
  PrintBasicContext(&GetErrorStream(), context);
  GetOutputStream() << Format("%-40s %9s %9s %-7s %6s %6s\n", "", "ours", "against", "", "ratio",
                              "limit");
  return true;
}

void TablePrinter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    GetOutputStream() << Format("%-40s ", run.run_name.function_name);
    if (run.error_occurred) {
      failed_ = true;
      GetOutputStream() << "FAILED: " << run.error_message << '\n';
      // A row that threw has set no counters, and at() would throw for them.
      continue;
    }
    const double ours = run.counters.at("ours");
    const double against = run.counters.at("against");
    const double limit = run.counters.at("limit");
    // With a limit of 1.05, 10.4 against 10 is a ratio of 1.04 and is met.
    GetOutputStream() << Format("%9.2f %9.2f %-7s %6.3f %6.2f  %s\n", ours, against,
                                run.report_label, ours / against, limit,
                                ours / against <= limit ? "met" : "MISSED");
  }
}

}  // namespace korvane::bench
