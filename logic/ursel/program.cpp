// Ursel: GALs.
#include "logic/ursel/program.h"

#include "logic/common/family.h"
#include "logic/ursel/devices.h"

namespace korvane::logic::ursel {
namespace {

// A version that makes no sense reads 0.00 here.
Banners DescribeDriver(LogicShell& shell) {
  // FormatVersion below works from shell.link, so the driver has to be asked first.
  AskForVersion(shell);
  return {.driver = std::string(shell.definition.driver_banner) +
                    FormatVersion(shell.link, kPaddedVersion, 0)};
}

}  // namespace

// The lambda is evaluated at compile time. Define returns a whole program, so the role can be
// replaced only afterwards; the rest of the definition stays as Define built it.
constexpr LogicProgram kDefinition = [] {
  LogicProgram program = Define({
      .ProgramFileName = "URSEL.EXE",
      .driver_banner = "GAL Driver File Version V",
      .devices = kDeviceTable,
      .FuseMapSize = FuseMapSize,
      .driver = kDriver,
  });
  program.roles.DescribeDriver = DescribeDriver;
  return program;
}();

}  // namespace korvane::logic::ursel
