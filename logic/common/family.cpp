#include "logic/common/family.h"

namespace korvane::logic {

void AutoForgettingSecurity(LogicShell& shell) {
  constexpr std::uint16_t kSecurityBit = 1 << (std::size(kBlankFirst) - 1);
  if (!HasSecurity(shell.device())) shell.masks.AutoStepMask &= ~kSecurityBit;
  RunOperation(shell, kBlankAutoBox);
}

}  // namespace korvane::logic
