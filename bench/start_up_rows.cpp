// The real executable, from its start until it waits for the user, against an empty Qt window.
#include <unistd.h>

#include <QProcess>
#include <cstdio>
#include <sstream>

#include "bench/rows.h"
#include "bench/served_programmer.h"
#include "bench/table.h"
#include "tests/support/scratch.h"

namespace korvane::bench {
namespace {

struct StartUp {
  double milliseconds;
  double mebibytes;
};

// Runs the program once with the probe preloaded, which ends it when it is usable. The output then
// has two lines: the start time, written by the child before it becomes the program, and the
// probe's time and peak memory.
StartUp Start(const char* executable, const std::string& port) {
  const test::ScratchDirectory directory;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_PRELOAD", KORVANE_READY_PROBE);
  environment.insert("KORVANE_PORTS", port.c_str());
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(directory.path().c_str());
  // The time is taken after the fork, which costs the more the larger this process is.
  process.setChildProcessModifier([] {
    // The steady clock is the same for all processes of the machine, so the probe's time can be
    // compared with this one.
    const Milliseconds now = std::chrono::steady_clock::now().time_since_epoch();
    // This writes straight to the descriptor. Text left in a stdio buffer would be lost when the
    // program replaces the child.
    dprintf(STDOUT_FILENO, "%.3f\n", now.count());
  });
  process.start(executable, {});
  process.waitForFinished();

  std::istringstream report(process.readAllStandardOutput().toStdString());
  double started_at = 0;
  double ready_at = 0;
  double peak_kibibytes = 0;
  report >> started_at >> ready_at >> peak_kibibytes;
  // A program that shows an error box or never gets ready leaves out the second line, so the
  // extraction fails here. That is why the result of waitForFinished() isn't needed.
  Require(!report.fail(), std::string(executable) + " did not become usable");
  return {ready_at - started_at, peak_kibibytes / 1024};
}

// The member pointer picks the time or the memory, so both rows share this code.
Round AgainstEmptyWindow(double StartUp::*figure) {
  return [figure] {
    const ServedProgrammer programmer(Pace::kUnpaced);
    return Figures{Start(KORVANE_PROGRAM, programmer.path()).*figure,
                   Start(KORVANE_EMPTY_WINDOW, programmer.path()).*figure};
  };
}

}  // namespace

void AddStartUpRows() {
  AddRow({.name = "start: to a usable main window", .limit = 1.5, .rounds = 40},
         [] { return AgainstEmptyWindow(&StartUp::milliseconds); });
  AddRow({.name = "start: peak memory", .unit = "MiB", .limit = 1.5, .rounds = 3},
         [] { return AgainstEmptyWindow(&StartUp::mebibytes); });
}

}  // namespace korvane::bench
