// The dialog that shows and edits the configuration byte and the ID.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory::brusk {

// The controls: the four ID words, the configuration byte, and the radio buttons that follow it.
inline constexpr int kIdFields[] = {1244, 1245, 1246, 1247};
inline constexpr int kConfigField = 1248;
enum ConfigButton {
  kLpButton = 1249,
  kXtButton,
  kHsButton,
  kRcButton,
  kWatchdogEnableButton,
  kWatchdogDisableButton,
  kProtectEnableButton,
  kProtectDisableButton,
};

// The command. Without fresh values it does not open, so that stale ones are never written.
void EditConfig(MemoryShell& shell);

}  // namespace korvane::memory::brusk
