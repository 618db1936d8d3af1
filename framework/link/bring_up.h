// Finding the programmer, learning what it is, and letting go of it.
#pragma once

#include <string>

#include "framework/link/link_state.h"

namespace korvane {

// Opens the selected port, finds the programmer's rate and switches both ends to the chosen one.
// That nothing answers is not yet a failure; the identification will show it.
[[nodiscard]] bool DetectBaudRate(LinkState& link);

[[nodiscard]] bool IdentifyProgrammer(LinkState& link);
[[nodiscard]] bool TestLink(LinkState& link);

// From now on the programmer is not taken to hold a driver or the mapping.
void ForgetProgrammer(LinkState& link);

void SendInitialSetup(LinkState& link);

// Sets ProgrammerMemoryKB, unless the query is refused or the answer is not known.
void QueryProgrammerMemory(LinkState& link);

struct DriverVersion {
  enum class Outcome { kRead, kRefused, kCutShort };

  Outcome outcome;
  std::string text;
};

[[nodiscard]] DriverVersion QueryDriverVersion(LinkState& link);

void ReleaseProgrammer(LinkState& link);

}  // namespace korvane
