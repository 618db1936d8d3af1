#include "logic/common/family.h"

namespace korvane::logic {

void AutoForgettingSecurity(LogicShell& shell) {
  constexpr std::uint16_t kSecurityBit = StepBit<LogicJob>(kBlankFirst, kSecurityBox.id);
  static_assert(kSecurityBit != 0);
  if (!HasSecurity(shell.device())) shell.masks.AutoStepMask &= ~kSecurityBit;
  RunOperation(shell, kBlankAutoBox);
}

}  // namespace korvane::logic
