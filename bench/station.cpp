/*
 * Puts a program together with its simulated programmer, and works it through its own windows. The
 * constructor starts the program and selects the chip, and after that a job gives commands and
 * marks the measured stretch with Begin() and End().
 */
#include "bench/station.h"

#include "framework/link/frame.h"
#include "framework/shell/device_selection.h"
#include "platform/ui/event_gate.h"

namespace korvane::bench {
namespace {

KeepAlive KeepAliveOf(ui::Desktop& desktop) {
  return [&desktop] { desktop.KeepAlive(); };
}

}  // namespace

// The members are built in the order of their declaration. The programmer comes first because its
// path is needed by the others, and the bare loop opens the terminal before the program is
// started.
Station::Station(ui::Desktop& desktop, const Setting& setting, Pace pace)
    : programmer(pace),
      clock_(KeepAliveOf(desktop)),
      port_({programmer.path()}, KeepAliveOf(desktop)),
      host_{line_,
            clock_,
            desktop,
            desktop,
            {.module_name = "BENCH.EXE",
             .current_directory = directory(),
             .program_directory = Path(KORVANE_PROGRAM).parent_path(),
             .config_directory = directory()}} {
  user_.Do([&] { shell_ = setting.start(host_); });
  Give(kDevice, {[&](test::Window box) {
         box.Choose(kManufacturerList, setting.manufacturer);
         box.Choose(kTypeList, setting.type);
         box.Click(ui::kOk);
       }});
}

QWidget& Station::main_window() const { return *host_.desktop.gate().main_window(); }

void Station::Give(int command, std::initializer_list<Script> scripts) {
  user_.Do([&] { test::Window(main_window()).Click(command); }, scripts);
}

void Station::GiveAndEnd(int command, std::initializer_list<Script> scripts) {
  const auto action = [&] {
    test::Window(main_window()).Click(command);
    End();
  };
  user_.Do(action, scripts);
}

void Station::Begin() {
  // The old recording is cleared before the meter starts, so that this isn't timed.
  line_.Forget();
  meter.Start();
}

void Station::End() {
  // A pseudo-terminal takes bytes at once. Only a reply shows that the last ones have arrived.
  const auto& turns = line_.exchanges().turns;
  // A last turn without a reply may still be on its way. The check that follows comes before
  // Stop(), so the wait for its answer counts towards the job.
  if (!turns.empty() && turns.back().received == 0) {
    Require(CheckSocketAdapter(shell_->link), "the programmer no longer answers");
  }
  meter.Stop();
  // The recorder goes on after this, so the job's exchanges are copied.
  exchanges_ = line_.exchanges();
}

}  // namespace korvane::bench
