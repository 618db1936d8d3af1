// Memory chips and microcontrollers: what the operations do to them, under the mapping that the
// registers hold.
#pragma once

#include <cstdint>

#include "simulator/driver_description.h"
#include "simulator/hardware.h"
#include "simulator/request.h"

namespace korvane::sim {

// The sum of the mapped 12-bit words and the configuration word, as the buffer holds them.
std::uint16_t PicChecksum(const Hardware& hardware);

// Works on the mapped addresses from offset `from` up to `to`, and stops at the first that fails.
Outcome WalkMemory(Hardware& hardware, const DriverDescription& driver, Action action,
                   std::uint32_t from, std::uint32_t to);

// Carries out what is left of an operation once its pages have covered `done` addresses.
Outcome CompleteMemoryOperation(Hardware& hardware, const DriverDescription& driver,
                                const Request& request, std::uint8_t operand, std::uint32_t done);

}  // namespace korvane::sim
