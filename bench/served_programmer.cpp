#include "bench/served_programmer.h"

#include <sys/prctl.h>

namespace korvane::bench {

ServedProgrammer::ServedProgrammer(Pace pace)
    : server_(programmer_, {.paced_rate = static_cast<std::uint32_t>(pace),
                            .on_log =
                                [this](const auto& /*lines*/) {
                                  std::this_thread::sleep_for(status_delay_.exchange({}));
                                }}),
      thread_([this] {
        // The usual slack of 50 µs on each paced reply would flatter the ratios.
        prctl(PR_SET_TIMERSLACK, 1UL);
        server_.Run();
      }) {}

ServedProgrammer::~ServedProgrammer() {
  server_.Stop();
  thread_.join();
}

}  // namespace korvane::bench
