// Nessel: PLS and PLUS logic arrays, sequencers and FPLAs, with a driver for each kind.
#include "logic/nessel/program.h"

#include "logic/common/family.h"
#include "logic/nessel/devices.h"

namespace korvane::logic::nessel {
namespace {

// Also for the same type again, which is how a failed driver download is tried anew.
void ApplyChosenDevice(LogicShell& shell, const DeviceRecord& previous) {
  if (LoadSelectedDriver(shell)) {
    if (&previous == &shell.device() && shell.is_being_edited()) return;
    ShowFetched(shell, FetchFuseMap(shell));
  } else if (shell.link.OfflineMode) {
    RefreshChecksum(shell);  // on line, the PC's fuses may be older than the programmer's
  }
}

}  // namespace

constexpr LogicProgram kDefinition = [] {
  LogicProgram program = DefineElder({
      .ProgramFileName = "NESSEL.EXE",
      .driver_banner = "PLS/PLUS Driver File Version V",
      .devices = kDeviceTable,
      .FuseMapSize = FuseMapSize,
      .erasing = Erasing::kNone,
      .status_1_means = kFailingFuse,
  });
  program.hourglass_at_start = false;
  program.shell.screen_offset = 40;
  program.shell.device_lists = ListOrder::kAsInTable;
  program.shell.firmware.progress_text = "Loading Driver File ";
  program.shell.firmware.echo = EchoRule::kSendToTheEnd;
  program.roles.ApplyChosenDevice = ApplyChosenDevice;
  program.transfer_error = "ERROR !";
  program.file_missing = "File not found !";
  program.editor.keeps_its_place = false;
  return program;
}();

}  // namespace korvane::logic::nessel
