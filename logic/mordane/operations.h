// Mordane's operations. Each has a letter of its own, and leaves its value in the registers of the
// failing address.
#pragma once

#include "logic/common/operations.h"

namespace korvane::logic::mordane {

inline constexpr Status kWrongId{protocol::kEpldWrongId};

Status ReadDevice(LogicJob& job);
Status BlankCheckDevice(LogicJob& job);
Status VerifyDevice(LogicJob& job);
Status ProgramDevice(LogicJob& job);
Status SecureDevice(LogicJob& job);

// Leaves the driver's version in ErrorAddress.
void AskForVersion(LogicJob& job);

}  // namespace korvane::logic::mordane
