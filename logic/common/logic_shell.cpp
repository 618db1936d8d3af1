/*
 * Runs a logic-device program from its LogicProgram table. InitInstance builds the shell, brings
 * up the link, applies the selected type and hands over to the StartUp role; after that,
 * DoMenuCommand drives everything. The same fuses can live both in FuseMap and in the programmer's
 * buffer: FetchFuseMap and SendFuseMap move them through the program's roles, while device
 * operations work on the programmer's copy. fuse_map_is_stale and BufferChecksum carry what is
 * known of the two copies from one command to the next.
 */
#include "logic/common/logic_shell.h"

#include <optional>
#include <vector>

#include "framework/editor/reports.h"
#include "framework/operations/step_runner.h"
#include "logic/common/jedec_commands.h"
#include "platform/text.h"
#include "platform/ui/progress_box.h"

namespace korvane::logic {
namespace {

constexpr ui::MenuItem kFileMenu[] = {
    {"&Load JEDEC File", kLoad}, {"&Save JEDEC File", kSave}, ui::kSeparator, {"&Exit", kExit}};
constexpr ui::MenuItem kEditMenu[] = {{"&Edit", kEdit}};
constexpr ui::MenuItem kDeviceMenu[] = {{"&Device", kDevice}};
constexpr ui::MenuItem kSetupMenu[] = {{"&I/O Setup", kIoSetup}};
constexpr ui::MenuItem kExitMenu[] = {{"E&xit", kExit}};
constexpr ui::MenuItem kAboutMenu[] = {{"&About", kAbout}};

// Only the Operation menu comes from the definition; the other six are fixed.
std::vector<ui::Menu> TessorMenu(const ShellDefinition& definition) {
  return {{.text = "&File", .items = kFileMenu},
          {.text = "&Edit", .items = kEditMenu},
          {.text = "&Device", .items = kDeviceMenu},
          {.text = "&Operation", .items = definition.operation_menu},
          {.text = "&Setup", .items = kSetupMenu},
          {.text = "E&xit", .items = kExitMenu},
          {.text = "&About", .items = kAboutMenu}};
}

ui::DialogTemplate MappingBox() {
  return {"  Checksum ", {ui::Grid({{ui::Label("Buffer Checksum :"), ui::Text(kChecksumText)}})}};
}

void About(LogicShell& shell) {
  RunAboutBox(shell.host.desktop, shell.program.roles.DescribeDriver(shell));
}

void IoSetup(LogicShell& shell) {
  RunIoSetup(shell, [&] { shell.program.roles.Reconnect(shell); });
}

void ChooseDevice(LogicShell& shell) {
  // Taken before the box opens, because device() follows the selection and the role has to compare
  // the old type with the new one.
  const DeviceRecord& previous = shell.device();
  RunMfrTypeBox(shell.host.desktop, shell.selection, shell.definition.device_lists, [&] {
    const ui::WaitCursor hourglass;
    SetDeviceParameters(shell);
    shell.program.roles.ApplyChosenDevice(shell, previous);
  });
}

void Edit(LogicShell& shell) {
  // An open editor is only raised. Another fetch would overwrite its edits with the programmer's
  // older fuses.
  if (shell.editor.is_open()) return shell.editor.Raise();
  // The editor opens even if this fails. The map is then marked stale, so leaving the editor
  // without a change sends nothing.
  ReportTransfer(shell, FetchFuseMap(shell));
  shell.editor.Open();
}

void ExitEditor(LogicShell& shell) {
  // The editor's `changed` callback clears the flag, so one edit after a failed download is enough
  // to have the map sent from here.
  if (shell.fuse_map_is_stale) {
    shell.BufferChecksum = std::nullopt;  // the programmer keeps fuses that the PC has not seen
  } else {
    ReportTransfer(shell, SendFuseMap(shell));
    shell.BufferChecksum = CalcFuseChecksum(shell.fuses());
  }
  shell.editor.Close();
  ShowChecksum(shell, shell.BufferChecksum);
}

void Exit(LogicShell& shell) {
  if (shell.editor.is_open()) shell.editor.Close();
  ExitProgram(shell);
}

void Read(LogicShell& shell) { RunRead(shell, READBOX, CollectForOpenEditor); }

constexpr LogicCommand kCommonCommands[] = {
    {kAbout, About},
    {kIoSetup, IoSetup},
    {kLoad, LoadJedec},
    {kSave, SaveJedec},
    {kExit, Exit},
    {kDevice, ChooseDevice},
    {kEdit, Edit},
    {kRead, Read},
    {kBlank, Operation<BLANKBOX>},
    {kProgram, Operation<PROGRAMBOX>},
    {kVerify, Operation<VERIFYBOX>},
    {kSecurity, Operation<SECURITYBOX>, HasSecurity},
};

}  // namespace

// Cells hold the characters '0' and '1', not the numbers, so a new map is all '0'. The editor's
// callbacks keep `this`, so the shell must stay at one address. It also refers to `program`, which
// must outlive it.
LogicShell::LogicShell(Host& host, const LogicProgram& program)
    : Shell(host, program.shell, MakeSelection(program.devices), TessorMenu(program.shell),
            MappingBox()),
      program(program),
      FuseMap(program.FuseMapSize, '0'),
      editor(host, program.editor,
             {.changed = [this] { fuse_map_is_stale = false; },
              .exit = [this] { ExitEditor(*this); }}) {}

void LogicShell::DoMenuCommand(int id) {
  // The program's own table is tried first, so an entry there replaces the common one with the
  // same id.
  if (!RunCommand(*this, program.commands, id)) RunCommand(*this, kCommonCommands, id);
}

std::unique_ptr<Shell> InitInstance(Host& host, const LogicProgram& program) {
  auto shell = std::make_unique<LogicShell>(host, program);
  // A search for a programmer that is not there takes seconds.
  std::optional<ui::WaitCursor> hourglass;
  if (program.hourglass_at_start) hourglass.emplace();
  // On failure the caller still gets a shell, not null, but its window has not been shown and
  // neither the device set-up nor StartUp has run.
  if (!BringUpLink(*shell)) return shell;

  SetDeviceParameters(*shell);
  RefreshChecksum(*shell);
  shell->window.Show();
  program.roles.StartUp(*shell);
  return shell;
}

// The monitor comes first, since filling the buffer is its work. The fill gives the programmer as
// many '0' cells as the selected type has, the same as the new FuseMap. A failed driver load does
// not stop the start; it stays in DriverLoadFailed for Reconnect.
void StartUp(LogicShell& shell) {
  LoadMonitor(shell);
  LoadSelectedDriver(shell);
  if (shell.link.OfflineMode) return;
  korvane::ReportTransfer(shell.host.desktop,
                          FillProgrammerBuffer(shell.link, shell.fuses().size(), '0'));
}

// One driver serves all the types. The same fuses under another name need no transfer.
void ApplyChosenDevice(LogicShell& shell, const DeviceRecord& previous) {
  if (FuseCount(previous.geometry) == FuseCount(shell.device().geometry)) return;
  shell.editor.GoToFirstFuse();
  // The selection has already changed, so this fetches as many cells as the new type has.
  ShowFetched(shell, FetchFuseMap(shell, "Loading Driver File"));
}

void Reconnect(LogicShell& shell) {
  if (shell.DriverLoadFailed) LoadSelectedDriver(shell);
}

Transfer DownloadBuffer(LogicShell& shell, Progress& progress) {
  return DownloadWhole(shell.link, shell.program.roles.SendTransferSetup, shell.fuses(), progress);
}

Transfer UploadBuffer(LogicShell& shell, Progress& progress) {
  return UploadWhole(shell.link, shell.program.roles.SendTransferSetup, shell.fuses(), progress);
}

Banners DescribeDriver(LogicShell& shell) {
  // Must come before FormatVersion, which reads the ErrorAddress that this fills.
  AskForVersion(shell);
  return {.driver = std::string(shell.definition.driver_banner) + FormatVersion(shell.link)};
}

void SetDeviceParameters(LogicShell& shell) {
  const DeviceRecord& device = shell.device();
  ShowDevice(shell, device.TypeName, device.traits.AdaptorName);
  OfferCommands(shell, kCommonCommands, device);
  OfferCommands(shell, shell.program.commands, device);
  // fuses() changes its length with the type, so the editor needs the new span together with the
  // new geometry.
  shell.editor.SetFuses(shell.fuses(), device.geometry);
}

bool LoadSelectedDriver(LogicShell& shell) {
  const Driver& own = shell.device().traits.driver;
  // A type with an empty DriverName uses the program's common driver.
  shell.DriverLoadFailed = !LoadDriver(shell, own.DriverName.empty() ? shell.program.driver : own);
  return !shell.DriverLoadFailed;
}

Transfer FetchFuseMap(LogicShell& shell, std::string_view progress_text, ui::OwnedBy owner) {
  const ui::WaitCursor hourglass;
  ui::ProceingBox progress(shell.host.desktop, progress_text, owner);
  const Transfer result = shell.program.roles.DownloadBuffer(shell, progress);
  // Offline, the PC's fuses are the only ones.
  if (!shell.link.OfflineMode) NoteFuseMap(shell, result == Transfer::kDone);
  return result;
}

Transfer SendFuseMap(LogicShell& shell) {
  const ui::WaitCursor hourglass;
  ui::ProceingBox progress(shell.host.desktop, "Upload buffer");
  return shell.program.roles.UploadBuffer(shell, progress);
}

bool ReportTransfer(LogicShell& shell, Transfer transfer) {
  if (transfer == Transfer::kDone) return true;
  shell.host.desktop.Show({std::string(shell.program.transfer_error),
                           transfer == Transfer::kDownloadFailed ? "DOWNLOAD" : "UPLOAD",
                           ui::Icon::kQuestion});
  return false;
}

void NoteFuseMap(LogicShell& shell, bool is_fresh) {
  shell.fuse_map_is_stale = !is_fresh;
  shell.editor.SetFuses(shell.fuses(), shell.device().geometry);
}

void RefreshChecksum(LogicShell& shell) {
  shell.BufferChecksum = CalcFuseChecksum(shell.fuses());
  ShowChecksum(shell, shell.BufferChecksum);
}

bool ShowFetched(LogicShell& shell, Transfer fetch) {
  // The sum is shown before the failure box opens, so the old one doesn't stand behind it.
  shell.BufferChecksum =
      fetch == Transfer::kDone ? Checksum(CalcFuseChecksum(shell.fuses())) : std::nullopt;
  ShowChecksum(shell, shell.BufferChecksum);
  return ReportTransfer(shell, fetch);
}

// BufferChecksum is bound by reference, so a good read writes straight into the shell. The job
// must not outlive the shell. The indexes are cut to a byte, the width of the registers they go
// to.
LogicJob MakeJob(LogicShell& shell) {
  return {.link = shell.link,
          .device = shell.device(),
          .dialect = shell.program.operations,
          .manufacturer_index = static_cast<std::uint8_t>(shell.selection.SelectedManufacturer),
          .type_index = static_cast<std::uint8_t>(shell.selection.selected().SelectedType),
          .BufferChecksum = shell.BufferChecksum};
}

void RunOperation(LogicShell& shell, const LogicDialog& dialog) {
  StepRunner(shell.host, dialog, MakeJob(shell), shell.masks).Run();
}

bool CollectForOpenEditor(LogicShell& shell) {
  // With the editor closed this succeeds without a transfer.
  return !shell.editor.is_open() || ReportTransfer(shell, FetchFuseMap(shell));
}

void RunRead(LogicShell& shell, const LogicDialog& dialog, bool (*collect)(LogicShell&)) {
  StepRunner(shell.host, dialog, MakeJob(shell), shell.masks,
             {.collect = [&] { return collect(shell); },
              .after_run = [&] { ShowChecksum(shell, shell.BufferChecksum); }})
      .Run();
}

std::string FormatVersion(const LinkState& link, std::string_view format, std::uint16_t otherwise) {
  const std::uint32_t value = link.ErrorAddress;
  // Both ends are excluded. 0x312 splits into 3 and 0x12 and gives " 3.12" in the default format;
  // 0x300 and 0x400 both give `otherwise`, by default " 3.00".
  const std::uint32_t version = value > 0x300 && value < 0x400 ? value : otherwise;
  return Format(format, version >> 8, version & 0xFF);
}

void AskForVersion(LogicShell& shell) {
  LogicJob job = MakeJob(shell);
  // The status is dropped. For this operation RunDeviceOperation copies the result registers to
  // ErrorAddress only when the status is kFailingFuse.
  static_cast<void>(RunDeviceOperation(job, LogicOperation::kDriverVersion));
}

}  // namespace korvane::logic
