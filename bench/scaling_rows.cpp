// The time that a byte of a 512 K job takes, against a byte of a 32 K job. The line is not paced,
// because its own time would hide ours.
#include "bench/inputs.h"
#include "bench/jobs.h"
#include "bench/rows.h"

namespace korvane::bench {
namespace {

using SizedJob = void (*)(Station&, std::size_t size);

double NanosecondsPerByte(ui::Desktop& desktop, const Setting& setting, std::size_t size,
                          SizedJob job) {
  Station station(desktop, setting, Pace::kUnpaced);
  LoadBinary(station, size);  // which also pays for all that happens only the first time
  job(station, size);
  return station.meter.reading().elapsed / std::chrono::nanoseconds(size);
}

void AddScalingRow(ui::Desktop& desktop, const std::string& name, SizedJob job) {
  const auto round = [&desktop, job] {
    return Figures{NanosecondsPerByte(desktop, k512KEprom, 512 * kK, job),
                   NanosecondsPerByte(desktop, k32KEprom, 32 * kK, job)};
  };
  AddRow({.name = "512 K to 32 K: " + name, .unit = "ns/byte", .limit = 1.1, .rounds = 5},
         [round] { return round; });
}

}  // namespace

void AddScalingRows(ui::Desktop& desktop) {
  AddScalingRow(desktop, "load binary", LoadBinary);
  AddScalingRow(desktop, "program and verify",
                [](Station& station, std::size_t /*size*/) { ProgramAndVerify(station); });
}

}  // namespace korvane::bench
