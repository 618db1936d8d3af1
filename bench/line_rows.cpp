// Jobs against a bare read/write loop that makes the same exchanges with the same programmer.
#include "bench/inputs.h"
#include "bench/jobs.h"
#include "bench/rows.h"

namespace korvane::bench {
namespace {

// `run` is measured in each round, while `prepare` runs once, before the first round and on the
// same station.
struct LineJob {
  std::string_view name;
  // A reference can stand in a constexpr table although the setting is defined in another file,
  // because only its address is needed.
  const Setting& setting;
  void (*run)(Station&);
  void (*prepare)(Station&) = [](Station&) {};
  int rounds = 3;  // paced; five times as many unpaced
};

void Load32K(Station& station) { LoadBinary(station, 32 * kK); }

// A job with the default of 3 rounds gets 15 unpaced, and the one with 25 gets 125.
constexpr LineJob kJobs[] = {
    {"load 32 K binary", k32KEprom, Load32K},
    {"load 8 K Intel HEX", k32KEprom, [](Station& station) { LoadIntelHex(station, 8 * kK); }},
    {"program and verify 32 K", k32KEprom, ProgramAndVerify, Load32K, 25},
    {"save 8 K", k32KEprom, [](Station& station) { SaveBinary(station, 8 * kK); },
     [](Station& station) { LoadBinary(station, 8 * kK); }},
    {"load JEDEC", kGal22V10, LoadJedec},
    {"save JEDEC", kGal22V10, SaveJedec, LoadJedec},
};

// The round shares ownership of the station because std::function needs something that can be
// copied. It holds the job by reference, so the job must outlive it, as the elements of kJobs do.
Round AgainstBareLoop(ui::Desktop& desktop, const LineJob& job, Pace pace) {
  const auto station = std::make_shared<Station>(desktop, job.setting, pace);
  job.prepare(*station);
  return [station, &job] {
    // The job must run first, since the replay needs the exchanges that it leaves. The same
    // programmer then gets the same bytes again, and has to answer as before.
    job.run(*station);
    return Figures{station->meter.reading().elapsed.count(),
                   station->bare_loop.Replay(station->exchanges()).count()};
  };
}

}  // namespace

void AddLineRows(ui::Desktop& desktop) {
  for (const LineJob& job : kJobs) {
    // This lambda is called after the function has returned. `job` has to refer to the table's
    // element, as a copy made by the loop would be gone by then.
    AddRow({.name = "paced: " + std::string(job.name), .limit = 1.05, .rounds = job.rounds},
           [&] { return AgainstBareLoop(desktop, job, Pace::k115200); });
  }
  for (const LineJob& job : kJobs) {
    AddRow({.name = "unpaced: " + std::string(job.name), .limit = 1.5, .rounds = 5 * job.rounds},
           [&] { return AgainstBareLoop(desktop, job, Pace::kUnpaced); });
  }
}

}  // namespace korvane::bench
