// Calmet: PA7024, PA7128 and PA7140, each with a driver of its own.
#include "logic/calmet/program.h"

#include "logic/calmet/devices.h"
#include "logic/common/family.h"
#include "platform/text.h"

namespace korvane::logic::calmet {
namespace {

void ApplyChosenDevice(LogicShell& shell, const DeviceRecord& previous) {
  if (&previous == &shell.device()) return;
  shell.editor.GoToFirstFuse();
  // Read under the main window, like the driver download that follows.
  const Transfer fetch = FetchFuseMap(shell, kDownloadText, ui::OwnedBy::kMainWindow);
  LoadSelectedDriver(shell);
  ShowFetched(shell, fetch);
}

Banners DescribeDriver(LogicShell& shell) {
  AskForVersion(shell);
  return {.driver = Format("%s Driver File Version V%s", shell.device().TypeName,
                           FormatVersion(shell.link))};
}

}  // namespace

constexpr LogicProgram kDefinition = [] {
  LogicProgram program = Define({
      .ProgramFileName = "CALMET.EXE",
      .devices = kDeviceTable,
      .FuseMapSize = FuseMapSize,
      .driver_failed = "    ERROR !",
  });
  program.shell.pack = ShellDefinition{}.pack;
  program.operations.selector = Selector::kNone;
  program.roles.ApplyChosenDevice = ApplyChosenDevice;
  program.roles.DescribeDriver = DescribeDriver;
  return program;
}();

}  // namespace korvane::logic::calmet
