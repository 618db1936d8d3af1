// Logic chips: what the operations do to their fuses.
#pragma once

#include "simulator/driver_description.h"
#include "simulator/hardware.h"
#include "simulator/request.h"

namespace korvane::sim {

// The type is the one that the manufacturer and device registers select, and its fuses lie in the
// buffer from address 0, whatever the mapping.
Outcome RunLogicOperation(Hardware& hardware, const DriverDescription& driver, Action action);

}  // namespace korvane::sim
