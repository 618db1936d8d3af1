// Bessin: ispGDS switches, which have no security fuse.
#include "logic/bessin/program.h"

#include "logic/bessin/devices.h"
#include "logic/common/family.h"

namespace korvane::logic::bessin {
namespace {

constexpr auto kMenu = MenuWithErase("&Auto(E+P+V)");

constexpr LogicStep kAutoSteps[] = {kEraseStep, kProgramStep, kVerifyStep};
constexpr LogicDialog AUTOBOX = StepsDialog("AUTO (E/P/V)", kAutoSteps);

constexpr LogicCommand kCommands[] = {
    {kAuto, Operation<AUTOBOX>},
    {kEraseFuses, Operation<ERASEBOX>},
};

}  // namespace

// Define returns a complete program, whose menu and commands are then replaced, so those two lines
// must come after it. kMenu and kCommands belong together: a command that the menu offers needs
// its entry in the table to say what it runs.
constexpr LogicProgram kDefinition = [] {
  LogicProgram program = Define({
      .ProgramFileName = "BESSIN.EXE",
      .driver_banner = "ispGDS Driver File Version V",
      .devices = kDeviceTable,
      .FuseMapSize = FuseMapSize,
      .driver = kDriver,
  });
  program.shell.operation_menu = kMenu;
  program.commands = kCommands;
  return program;
}();

}  // namespace korvane::logic::bessin
