// Prints how fast the programs are. docs/speed.md explains the rows; bench/run starts this.
#include <cstdlib>

#include "bench/rows.h"
#include "bench/table.h"
#include "tests/support/scratch.h"

int main(int argc, char** argv) {
  namespace bench = korvane::bench;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  // The user's own settings are neither used nor changed.
  const korvane::test::ScratchDirectory home;
  setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
  korvane::ui::Desktop desktop(argc, argv);

  bench::AddLineRows(desktop);
  bench::AddParsingRows();
  bench::AddScalingRows(desktop);
  bench::AddStartUpRows();
  bench::AddWaitingRows(desktop);

  bench::TablePrinter table;
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
