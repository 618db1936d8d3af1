// Zorvel: 20G10, 22V10 and 20RA10 PALs.
#include "logic/zorvel/program.h"

#include "framework/operations/vary.h"
#include "logic/common/family.h"
#include "logic/zorvel/devices.h"

namespace korvane::logic::zorvel {
namespace {

// Takes kEraseAlone as its base and changes just the text shown while the step runs.
constexpr LogicStep kErasing =
    Vary(kEraseAlone, [](LogicStep& step) { step.running = "Eraseing now..."; });
// The step list is a pointer and a count, so kErasing has to be an object with static lifetime.
constexpr LogicDialog ERASEBOX = WithSteps(logic::ERASEBOX, {&kErasing, 1});

// ERASEBOX means the box above here, as it hides logic::ERASEBOX in this namespace.
constexpr LogicCommand kCommands[] = {
    {kAuto, Operation<kBlankAutoBox>},
    {kEraseFuses, Operation<ERASEBOX>, IsErasable},
};

}  // namespace

constexpr LogicProgram kDefinition = [] {
  LogicProgram program = Define({
      .ProgramFileName = "ZORVEL.EXE",
      .driver_banner = "CMOS PAL Driver File Version V",
      .devices = kDeviceTable,
      .FuseMapSize = FuseMapSize,
      .driver = kDriver,
      .erasing = Erasing::kSome,
      .status_1_means = kFailingFuse,
  });
  // Replaces the commands that came from Define, so it has to follow that call.
  program.commands = kCommands;
  return program;
}();

}  // namespace korvane::logic::zorvel
