// Downloading the monitor and the drivers into the programmer, which echoes every byte.
#pragma once

#include "framework/link/driver.h"
#include "framework/link/link_state.h"
#include "platform/files.h"
#include "platform/progress.h"

namespace korvane {

enum class [[nodiscard]] FirmwareResult{kLoaded, kNotFound, kFailed};

enum class EchoRule {
  kStopAtWrongEcho,
  // Pauses a millisecond after the size, and sends the rest of the file even after a wrong echo.
  kSendToTheEnd,
};

// Leaves its outcome in MonitorLoadFailed.
FirmwareResult LoadMonitorFile(LinkState& link, const ProgramPlaces& places);

[[nodiscard]] bool HoldsDriver(const LinkState& link, const Driver& driver);

// Sends nothing while the programmer holds that driver.
FirmwareResult LoadDriverFile(LinkState& link, const ProgramPlaces& places, const Driver& driver,
                              EchoRule rule, Progress& progress);

}  // namespace korvane
