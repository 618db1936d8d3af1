// What the tests of the memory-device programs look at, and the bytes of their operations.
#pragma once

#include <gmock/gmock.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "framework/link/timing.h"
#include "framework/operations/operation_box.h"
#include "tests/support/rig.h"
#include "tests/support/wire.h"

namespace korvane::test {

inline std::string ShownChecksum(const Rig& rig) { return rig.main_window().Text(kChecksumText); }

// An operation with the adapter query before it and the flags of its pages behind it.
inline std::string Operate(std::initializer_list<int> operands, std::size_t pages = 0) {
  return Frame('B') + Frame('P', operands) + Zeros(pages);
}

inline std::string AskAddress() { return Frame('I', {0x0A}) + Frame('I', {0x0B}); }

// The operations between a run's idle signal and its pass signal.
inline std::string Passed(const std::string& operations) {
  return Frame('V') + operations + Frame('F');
}

struct RunResult {
  Lines messages;
  std::string counter;
  std::string sent;  // from the press of the button to the end of the run
};

// Opens an operation's dialog, lets `prepare` work it, and presses a button once.
inline RunResult RunOnce(Rig& rig, int command, const Rig::Script& prepare = {},
                         int button = ui::kOk) {
  RunResult result;
  rig.Open(command, [&](Window box) {
    if (prepare) prepare(box);
    rig.line.ClearTranscript();
    box.Click(button);
    result = {box.Area(kMessageArea), "", rig.TakeSent()};
    if (box.Has(kCounter) && !box.Area(kCounter).empty())
      result.counter = box.Area(kCounter).front();
  });
  return result;
}

// Presses OK in the I/O set-up, and returns what was sent for it.
inline std::string TestTheLink(Rig& rig) {
  std::string sent;
  rig.Open(kIoSetup, [&](Window box) {
    rig.line.ClearTranscript();
    box.Click(ui::kOk);
    sent = rig.TakeSent();
  });
  return sent;
}

// Withholds the answer to `request`, and tells how many ticks pass before the program gives up and
// sends something else.
inline double TicksAwaited(Rig& rig, const std::string& request,
                           const std::function<void()>& action) {
  std::optional<Duration> asked;
  std::optional<Duration> waited;
  rig.line.on_send = [&](std::size_t) {
    if (asked) {
      const Duration error_signal = std::chrono::seconds(rig.beeps > 0 ? 2 : 0);
      if (!waited) waited = rig.clock.Now() - *asked - error_signal;
    } else if (rig.line.sent().ends_with(request)) {
      asked = rig.clock.Now();
    } else if (rig.line.sent().ends_with(request.substr(0, request.size() - 1))) {
      rig.line.faults.mute_after_replies = 0;
    }
  };
  action();
  rig.line.on_send = {};
  return 1.0 * waited.value_or(Duration()) / kTick;
}

// A wait begins anywhere within a tick, and ends with the change after its last.
inline auto TimesOutAfter(int ticks) { return testing::DoubleNear(ticks + 0.5, 0.55); }

}  // namespace korvane::test
