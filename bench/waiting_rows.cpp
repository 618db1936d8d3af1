// How a program behaves while it waits: it leaves the processor alone, and its windows repaint.
#include "bench/inputs.h"
#include "bench/jobs.h"
#include "bench/rows.h"

namespace korvane::bench {
namespace {

constexpr std::chrono::milliseconds kWait{2500};  // less than the time-out for a status byte
constexpr double kLongestUnpaintedMs = 100;

using Wait = void (*)(Station&);

void RequireLongWait(const Station& station, Milliseconds at_least) {
  Require(station.meter.reading().elapsed >= at_least, "the wait was cut short");
}

void AwaitStatusByte(Station& station) {
  station.programmer.DelayNextStatus(kWait);
  ProgramAndVerify(station);
  RequireLongWait(station, kWait);
}

void AwaitStartKey(Station& station) {
  station.Give(kProgram, {[&](test::Window /*box*/) {
                 station.Begin();
                 Idle(kWait);
                 station.End();
               }});
  Require(!station.exchanges().turns.empty(), "the start key was not polled");
}

void HearErrorBeeps(Station& station) {
  LoadBinary(station, 1 * kK);
  FailToVerify(station);
  RequireLongWait(station, std::chrono::seconds(2));
}

// The chip is small, so that the job is nearly all waiting.
void AddProcessorRow(ui::Desktop& desktop, const std::string& name, Wait wait) {
  const auto round = [&desktop, wait] {
    Station station(desktop, k2KEprom, Pace::k115200);
    wait(station);
    return Figures{station.meter.reading().busy.count(), station.meter.reading().elapsed.count()};
  };
  AddRow({.name = "processor: " + name, .limit = 0.02, .rounds = 1}, [round] { return round; });
}

// One round only, because the best of several would hide the worst case.
void AddRepaintRow(ui::Desktop& desktop, const std::string& name, const Setting& setting,
                   Wait wait) {
  const auto round = [&desktop, &setting, wait] {
    Station station(desktop, setting, Pace::k115200);
    station.meter.WatchRepaints(station.main_window());
    wait(station);
    return Figures{station.meter.reading().longest_unpainted.count(), kLongestUnpaintedMs};
  };
  AddRow({.name = "no repaint: " + name, .limit = 1.0, .rounds = 1}, [round] { return round; });
}

}  // namespace

void AddWaitingRows(ui::Desktop& desktop) {
  AddProcessorRow(desktop, "awaiting a status byte", AwaitStatusByte);
  AddProcessorRow(desktop, "awaiting the start key", AwaitStartKey);

  AddRepaintRow(desktop, "awaiting a status byte", k32KEprom, AwaitStatusByte);
  AddRepaintRow(desktop, "awaiting the start key", k32KEprom, AwaitStartKey);
  AddRepaintRow(desktop, "error beeps", k32KEprom, HearErrorBeeps);
  AddRepaintRow(desktop, "load 32 K binary", k32KEprom,
                [](Station& station) { LoadBinary(station, 32 * kK); });
  AddRepaintRow(desktop, "save JEDEC", kGal22V10, SaveJedec);
}

}  // namespace korvane::bench
