// A PIC's configuration byte and ID locations. They lie in the programmer's buffer, where an
// assembler's HEX file puts them, and go to the chip with the program.
#pragma once

#include <array>
#include <cstdint>

#include "framework/shell/memory_shell.h"

namespace korvane::memory::brusk {

// The bits of the configuration byte.
inline constexpr std::uint8_t kOscillatorBits = 0x03;
inline constexpr std::uint8_t kWatchdogOn = 0x04;
inline constexpr std::uint8_t kCodeProtectionOff = 0x08;

struct ConfigIdBuffer {
  std::array<std::uint8_t, 4> ids = {0x0F, 0x0F, 0x0F, 0x0F};  // a digit each
  std::uint8_t config = 0x0F;
};

// Both show the box for a failed transfer and return false. Offline they have nothing to do, and
// `values` stand as they are.
[[nodiscard]] bool ReadConfigAndId(MemoryShell& shell, ConfigIdBuffer& values);
[[nodiscard]] bool WriteConfigAndId(MemoryShell& shell, const ConfigIdBuffer& values);

}  // namespace korvane::memory::brusk
