/*
 * Runs a memory-device program from its MemoryProgram table: menus, start-up, choice of device,
 * editor, checksum and operations. InitInstance brings up the link and calls the StartUp role;
 * after that, work arrives as command ids in DoMenuCommand. Steps that a program may replace are
 * called through program.roles, and the functions here are the usual fillings. They share the
 * shell's mapping, link and editor, and they keep one order: memory size, mapping, monitor,
 * driver, checksum.
 */
#include "framework/shell/memory_shell.h"

#include <utility>

#include "framework/buffer/mapping.h"
#include "framework/editor/reports.h"
#include "framework/link/bring_up.h"
#include "framework/link/registers.h"
#include "framework/shell/load_dialog.h"
#include "framework/shell/mapping_dialog.h"
#include "framework/shell/save_dialog.h"
#include "framework/shell/setup_dialogs.h"
#include "platform/text.h"

namespace korvane {
namespace {

constexpr ui::MenuItem kFileMenu[] = {{"&Load File to Programmer Buffer", kLoad},
                                      {"&Save File from Programmer Buffer", kSave},
                                      ui::kSeparator,
                                      {"&Exit", kExit}};
constexpr ui::MenuItem kEditMenu[] = {{"&Edit Programmer Buffer", kEdit}};
constexpr ui::MenuItem kSetupMenu[] = {{"&I/O Setup", kIoSetup},
                                       {"&Modify Programmer Buffer Mapping", kMapping}};

std::vector<ui::Menu> wDovrexMenu(const ShellDefinition& definition) {
  return {{.text = "&File", .items = kFileMenu},
          {.text = "&Edit", .items = kEditMenu},
          {"&Device", kDevice},
          {.text = "&Operation", .items = definition.operation_menu},
          {.text = "&Setup", .items = kSetupMenu},
          {"E&xit", kExit},
          {"&About", kAbout}};
}

// Uses the address ids of the mapping dialog, so ShowMappingLines can fill either of them.
ui::DialogTemplate MappingBox() {
  return {"Programmer Buffer Mapping",
          {ui::Grid({
               {ui::Label(""), ui::Label("Start ........ End")},
               {ui::Label("Device:"), ui::Text(kDeviceStartLine, 8), ui::Text(kDeviceEndLine)},
               {ui::Label("Buffer:"), ui::Text(kBufferStartLine, 8), ui::Text(kBufferEndLine)},
           }),
           ui::Grid({
               {ui::Label("Buffer Checksum :"), ui::Text(kChecksumText)},
               {ui::Label("Buffer Size(Bytes):"), ui::Text(kMemorySizeText)},
           })}};
}

void About(MemoryShell& shell) { RunAboutBox(shell.host.desktop, QueryBanners(shell)); }

void IoSetup(MemoryShell& shell) {
  RunIoSetup(shell, [&] { shell.program.roles.Reconnect(shell); });
}

void ChooseDevice(MemoryShell& shell) {
  // The role applies the device, and the Mapping box is redrawn here afterwards, so a program's
  // own ApplyChosenDevice need not do it.
  RunMfrTypeBox(shell.host.desktop, shell.selection, shell.definition.device_lists, [&] {
    shell.program.roles.ApplyChosenDevice(shell);
    RefreshMappingBox(shell);
  });
}

void Edit(MemoryShell& shell) {
  OpenEditor(shell, shell.buffer, [&shell](int id) {
    if (id == kEditorExit) return CloseEditor(shell);
    // Sums asked for by the editor's tools go through the same role as the Mapping box, so a
    // program with its own checksum gets it in both places.
    const auto sum = [&](AddressRange range) {
      return shell.program.roles.QueryBufferChecksum(shell, range);
    };
    RunEditorTool({shell.host.desktop, shell.buffer, shell.editor, shell.tools, sum}, id);
  });
}

void Exit(MemoryShell& shell) {
  // Must precede ExitProgram: CloseEditor still asks for a checksum and updates the window.
  if (shell.editor.is_open()) CloseEditor(shell);
  ExitProgram(shell);
}

constexpr MemoryCommand kCommonCommands[] = {
    {kAbout, About}, {kIoSetup, IoSetup},     {kLoad, LoadFile}, {kSave, SaveFile},
    {kExit, Exit},   {kDevice, ChooseDevice}, {kEdit, Edit},     {kMapping, ModifyMapping},
};

}  // namespace

MemoryShell::MemoryShell(Host& host, const MemoryProgram& program)
    : Shell(host, program.shell, MakeSelection(program.devices), wDovrexMenu(program.shell),
            MappingBox()),
      program(program),
      editor(host.desktop, program.editor) {
  // Set before BringUpLink runs, so the table's figure is there until QueryProgrammerMemory is
  // called.
  link.ProgrammerMemoryKB = program.ProgrammerMemoryKB;
}

void MemoryShell::DoMenuCommand(int id) {
  // The program's own table is searched first, so an entry there with an id such as kLoad replaces
  // the common command. An id found in neither table does nothing.
  if (!RunCommand(*this, program.commands, id)) RunCommand(*this, kCommonCommands, id);
}

std::unique_ptr<Shell> InitInstance(Host& host, const MemoryProgram& program) {
  auto shell = std::make_unique<MemoryShell>(host, program);
  // When the bring-up fails, StartUp is skipped but the shell is still returned; the caller looks
  // at its exited flag.
  if (BringUpLink(*shell)) program.roles.StartUp(*shell);
  return shell;
}

void StartUp(MemoryShell& shell) {
  // Has to come first: MapSelectedDevice, reached through the next call, compares the mapping with
  // the programmer's memory size to decide on the warning.
  QueryProgrammerMemory(shell.link);
  shell.program.roles.SetDeviceParameters(shell);
  RefreshMappingBox(shell);
  shell.window.Show();

  LoadMonitor(shell);
  LoadSelectedDriver(shell);
  // Off line there is no programmer buffer to fill, so the start ends here with the window already
  // up.
  if (shell.link.OfflineMode) return;
  ReportTransfer(shell.host.desktop, shell.buffer.Fill(BufferRange(shell.mapping), 0xFF));
  RefreshChecksum(shell);  // the first one was of whatever the buffer held before
}

// Maps on the PC first and then sends the result; the other way round, the programmer would get
// the mapping of the previous device.
void SetDeviceParameters(MemoryShell& shell) {
  MapSelectedDevice(shell);
  SendBufferMapping(shell.link, shell.mapping);
}

void ApplyChosenDevice(MemoryShell& shell) {
  const ui::WaitCursor hourglass;
  shell.program.roles.SetDeviceParameters(shell);
  LoadSelectedDriver(shell);
}

void Reconnect(MemoryShell& shell) { ReloadProgrammer(shell, Monitor::kAlways); }

// Follows the order of StartUp but doesn't clear the buffer. The Mapping box comes after the
// driver, since its checksum is asked of the programmer by default.
void ReloadProgrammer(MemoryShell& shell, Monitor monitor) {
  QueryProgrammerMemory(shell.link);
  shell.program.roles.SetDeviceParameters(shell);
  // With kUnlessLoaded the monitor is loaded again just when the last attempt is marked as failed.
  if (monitor == Monitor::kAlways || shell.link.MonitorLoadFailed) LoadMonitor(shell);
  LoadSelectedDriver(shell);
  RefreshMappingBox(shell);
  // The programmer has been set up anew, so the editor must fetch its bytes again rather than go
  // on showing the earlier ones.
  shell.editor.Refetch();
}

Checksum SumInProgrammer(MemoryShell& shell, AddressRange range) {
  const ui::WaitCursor hourglass;
  return QueryBufferChecksum(shell.link, range.start, range.end);
}

void MapSelectedDevice(MemoryShell& shell) {
  const DeviceRecord& device = shell.device();
  ShowDevice(shell, device.TypeName, device.traits.AdaptorName);
  // Replaces the mapping as a whole, so ranges that the user set in the mapping dialog are lost
  // whenever a device is applied or the programmer reloaded.
  shell.mapping =
      MapWholeDevice(device.DeviceSize, device.traits.WordWide, device.traits.buffer_start);
  const bool offers_first = shell.program.offers_commands_before_warning;
  // Exactly one of the two OfferCommands calls runs. The flag decides whether the commands are
  // already those of the new device while the warning is up.
  if (offers_first) OfferCommands(shell, shell.program.commands, device);
  // Just a warning: the mapping is kept as it is, and the caller goes on to send it.
  if (shell.mapping.BufferEnd > ProgrammerMemorySize(shell.link)) {
    shell.host.desktop.Show({std::string(shell.program.memory_warning), kProgrammerStatus});
  }
  // The tools' ranges belong to the old mapping and have to follow the new one.
  ResetEditorRanges(shell.tools, BufferRange(shell.mapping));
  if (!offers_first) OfferCommands(shell, shell.program.commands, device);
}

bool LoadSelectedDriver(MemoryShell& shell) {
  return LoadDriver(shell, shell.device().traits.driver);
}

void ShowMapping(MemoryShell& shell) {
  ui::Panel& box = shell.window.lower_box();
  ShowMappingLines(box, shell.mapping);
  box.SetText(kMemorySizeText, Format("%dK", shell.link.ProgrammerMemoryKB));
}

// Sums exactly the mapped buffer range, so it has to be called again after a change of either the
// mapping or the buffer's bytes.
void RefreshChecksum(MemoryShell& shell) {
  ShowChecksum(shell, shell.program.roles.QueryBufferChecksum(shell, BufferRange(shell.mapping)));
}

void RefreshMappingBox(MemoryShell& shell) {
  ShowMapping(shell);
  RefreshChecksum(shell);
}

void OpenEditor(MemoryShell& shell, Buffer& buffer, std::function<void(int id)> on_command) {
  // Greying the command keeps a second Edit from opening over the first; CloseEditor must be the
  // way out, as it enables the command again.
  shell.window.EnableCommand(kEdit, false);
  shell.editor.Open(buffer, std::move(on_command));
}

void CloseEditor(MemoryShell& shell) {
  shell.editor.Close();
  shell.window.EnableCommand(kEdit, true);
  const ui::WaitCursor hourglass;
  RefreshChecksum(shell);
}

// Looks up the selected device at each call, so a job is made afresh for each run and not kept
// across a change of device.
MemoryJob MakeJob(MemoryShell& shell) {
  return {shell.link, shell.mapping, shell.device(), shell.program.workers};
}

void RunOperation(MemoryShell& shell, const MemoryDialog& dialog) {
  StepRunner(shell.host, dialog, MakeJob(shell), shell.masks).Run();
}

void RunRead(MemoryShell& shell, const MemoryDialog& dialog, std::function<bool()> collect) {
  // A read puts new bytes in the buffer, so both views of it, the checksum and the open editor,
  // are renewed after the run.
  const auto after_run = [&shell] {
    RefreshChecksum(shell);
    shell.editor.Refetch();
  };
  StepRunner(shell.host, dialog, MakeJob(shell), shell.masks,
             {&shell.mapping, std::move(collect), after_run})
      .Run();
}

}  // namespace korvane
