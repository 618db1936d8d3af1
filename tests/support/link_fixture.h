// The link alone, without a program or windows, on a simulated programmer and a virtual clock.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/link/link_state.h"
#include "platform/progress.h"
#include "simulator/simulated_line.h"
#include "tests/support/scratch.h"
#include "tests/support/wire.h"

namespace korvane::test {

// Starts as a program finds things after its start: 115200 baud, DTR and RTS on, 128 K, a monitor.
class LinkFixture : public testing::Test {
 protected:
  LinkFixture() {
    programmer.set_baud_rate(115200);
    programmer.LoadMonitor();
    line.Open(0);
    line.SetBaudRate(115200);
    line.SetModemOutputs(true);
  }

  // What the host has sent since the last call.
  std::string TakeSent() {
    std::string sent = line.sent();
    line.ClearTranscript();
    return sent;
  }

  // The whole ticks that `action` takes. A time-out of n ticks reads n, provided that the bytes
  // before it take less than half a tick.
  template <typename Action>
  std::int64_t TicksOf(Action action) {
    constexpr Duration kPeriod{54'900};
    clock.Sleep(kPeriod - clock.Now() % kPeriod + kPeriod / 4);
    const Duration start = clock.Now();
    action();
    return (clock.Now() - start) / kPeriod;
  }

  sim::Programmer programmer{sim::Memory::k128K};
  sim::VirtualClock clock;
  sim::SimulatedLine line{programmer, clock};
  LinkState link{.line = line,
                 .clock = clock,
                 .ComPortIndex = 0,
                 .BaudDetectPending = false,
                 .ProgrammerMemoryKB = 128};
  NoProgress no_progress;
};

}  // namespace korvane::test
