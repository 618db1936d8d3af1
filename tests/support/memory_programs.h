// What the tests of the memory-device programs look at, and the bytes of their operations.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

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
    result = {box.Area(1048), "", rig.TakeSent()};
    if (box.Has(1049) && !box.Area(1049).empty()) result.counter = box.Area(1049).front();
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

}  // namespace korvane::test
