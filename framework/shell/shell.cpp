/*
 * Builds a program's main window, brings the link to the programmer up and down, and puts the
 * state of both on the screen. The functions work on one Shell and change its link, files and
 * exited flag in place. BringUpLink belongs at the start: it restores the settings, looks for the
 * programmer and, if the user won't go on offline, runs ExitProgram itself. From then on the
 * window passes command ids to DoMenuCommand until exited is set. The Device box is filled through
 * line ids, so its template and the Show functions have to agree on them.
 */
#include "framework/shell/shell.h"

#include <algorithm>
#include <utility>

#include "framework/editor/reports.h"
#include "framework/link/bring_up.h"
#include "framework/link/bytes.h"
#include "platform/text.h"
#include "platform/ui/progress_box.h"

namespace korvane {
namespace {

ui::DialogTemplate DeviceBox() {
  return {"Device",
          {ui::Grid({
              {ui::Label("Mfr.      :"), ui::Text(kManufacturerLine)},
              {ui::Label("Type     :"), ui::Text(kTypeLine)},
              {ui::Label("PACK      :"), ui::Text(kPackLine)},
              {ui::Label("Adaptor  :"), ui::Text(kAdaptorLine)},
              {ui::Label("I/O Addr. :"), ui::Text(kPortLine)},
              {ui::Label("Baudrate:"), ui::Text(kBaudRateLine)},
          })}};
}

// The choice needs both the probe's presence flags and the index from the settings, so it comes
// after the two calls.
void ChoosePort(Shell& shell) {
  LinkState& link = shell.link;
  ProbeComPorts(link);
  ParseSettings(ReadSettingsFile(shell.definition.settings, shell.host.places,
                                 shell.definition.ProgramFileName),
                link, shell.selection);
  // A saved port that is absent gives way to the lowest one present: with index 0 saved and only
  // entries 1 and 2 present, the index becomes 1, shown as COM2. With no port present the saved
  // index stays.
  const auto* first_present = std::ranges::find(link.ComPortPresent, true);
  if (!link.ComPortPresent[link.ComPortIndex] && first_present != link.ComPortPresent.end()) {
    link.ComPortIndex = static_cast<int>(first_present - link.ComPortPresent.begin());
  }
  link.CurrentBaudRate = protocol::BaudRateTable[link.BaudRateIndex];
}

// Open and save dialogs share one starting directory, so a load also decides where the next save
// begins. A cancelled dialog leaves it alone.
std::optional<Path> ChooseFile(Shell& shell, ui::FileRequest::Purpose purpose,
                               std::string_view title) {
  auto ChosenPath = shell.host.desktop.ChooseFile(
      {purpose, title, shell.definition.filters, shell.files.directory});
  if (ChosenPath) shell.files.directory = ChosenPath->parent_path();
  return ChosenPath;
}

}  // namespace

// The definition is kept by reference and has to outlive the shell. The window's callback reads
// exited, which is declared before window and so is already set when the window is built.
Shell::Shell(Host& host, const ShellDefinition& definition, DeviceSelection selection,
             std::span<const ui::Menu> menus, const ui::DialogTemplate& MappingBox)
    : host(host),
      definition(definition),
      link{.line = host.line, .clock = host.clock, .dialect = definition.link},
      selection(std::move(selection)),
      files{.directory = host.places.current_directory},
      window(host.desktop,
             {.menus = menus,
              .buttons = definition.buttons,
              .accelerators = definition.accelerators,
              .upper_box = DeviceBox(),
              .lower_box = MappingBox,
              .screen_offset = definition.screen_offset,
              .close_command = kExit},
             [this](int id) {
               // Once ExitProgram has begun, the programmer is being released, so commands that
               // still arrive are dropped.
               if (!exited) DoMenuCommand(id);
             }) {
  window.SetTitle(Format("%s--%s", definition.ProgramFileName, definition.title_note));
  window.upper_box().SetText(kPackLine, definition.pack);
}

// A false result means that ExitProgram has already run, so the caller must not go on to use the
// link.
bool BringUpLink(Shell& shell) {
  ChoosePort(shell);
  // Both results are stored before they are tested, so identification runs even after a failed
  // detection, and ShowPort shows the port and rate in either case.
  const bool detected = DetectBaudRate(shell.link);
  const bool identified = IdentifyProgrammer(shell.link);
  ShowPort(shell);
  if (detected && identified) {
    SendInitialSetup(shell.link);
    return true;
  }
  // The answer itself becomes the offline flag: OK sets it and the program starts, Cancel clears
  // it and leads to the exit.
  shell.link.OfflineMode = shell.host.desktop.Ask(
      {"Error Identification on hardware !\n\nPress <OK> to continue testing...\n"
       "or press <Cancel> to Quit ",
       kProgrammerStatus, ui::Icon::kQuestion},
      ui::Choice::kOkOrCancel);
  if (!shell.link.OfflineMode) ExitProgram(shell);
  return shell.link.OfflineMode;
}

// The flag goes up first, so that a command arriving during the remaining steps finds the shell
// closed.
void ExitProgram(Shell& shell) {
  shell.exited = true;
  WriteSettingsFile(shell.definition.settings, shell.host.places, shell.definition.ProgramFileName,
                    FormatSettings(shell.link, shell.selection));
  ReleaseProgrammer(shell.link);
  shell.window.Hide();
  shell.host.desktop.Quit();
}

// The manufacturer is read from the selection, the other two lines from the caller. The selection
// must therefore be changed first, or the box mixes two devices.
void ShowDevice(Shell& shell, std::string_view type_name, std::string_view adaptor) {
  ui::Panel& box = shell.window.upper_box();
  box.SetText(kManufacturerLine, shell.selection.selected().ManufacturerName);
  box.SetText(kTypeLine, type_name);
  box.SetText(kAdaptorLine, adaptor);
}

void ShowPort(Shell& shell) {
  ui::Panel& box = shell.window.upper_box();
  // The index counts from 0 and the number is hexadecimal: index 0 gives COM1, index 9 gives COMA.
  box.SetText(kPortLine, Format("COM%X", shell.link.ComPortIndex + 1));
  box.SetText(kBaudRateLine, Format("%ld", shell.link.CurrentBaudRate));
}

void ShowChecksum(Shell& shell, Checksum BufferChecksum) {
  shell.window.lower_box().SetText(kChecksumText, FormatChecksum(BufferChecksum));
}

void ShowLoadedFile(Shell& shell, const Path& name) {
  shell.window.SetTitle(Format("%s--%s", shell.host.places.module_name, name.string()));
}

bool LoadMonitor(Shell& shell) {
  const FirmwareManner& manner = shell.definition.firmware;
  const FirmwareResult result = LoadMonitorFile(shell.link, shell.host.places);
  if (result == FirmwareResult::kLoaded) return true;
  // Every result other than kLoaded and kNotFound gets the general failure text.
  const bool missing = result == FirmwareResult::kNotFound;
  shell.host.desktop.Show(
      {.text = std::string(missing ? manner.monitor_missing : manner.monitor_failed),
       .caption = "LOAD MONITOR",
       .owner = ui::OwnedBy::kMainWindow});
  return false;
}

bool LoadDriver(Shell& shell, const Driver& driver) {
  const FirmwareManner& manner = shell.definition.firmware;
  // Nothing is sent and no box appears here; the answer is whether the link already holds this
  // driver. Without quiet_offline the download is tried even offline.
  if (shell.link.OfflineMode && manner.quiet_offline) return HoldsDriver(shell.link, driver);

  // After a failed download the box stays up behind the error box, and goes after it. Both belong
  // to the main window, so that the dialog that asked for the driver stays behind them.
  ui::ProceingBox box(shell.host.desktop, manner.progress_text, ui::OwnedBy::kMainWindow);
  NoProgress none;
  // An empty text sends the progress to an object that shows none. The cast gives both branches
  // the common type Progress&, which the conditional needs.
  Progress& progress = manner.progress_text.empty() ? static_cast<Progress&>(none) : box;
  const FirmwareResult result =
      LoadDriverFile(shell.link, shell.host.places, driver, manner.echo, progress);
  if (result == FirmwareResult::kNotFound) {
    shell.host.desktop.Show(
        {std::string(manner.driver_missing), kProgrammerStatus, manner.driver_missing_icon});
  } else if (result == FirmwareResult::kFailed) {
    shell.host.desktop.Show({.text = std::string(manner.driver_failed),
                             .caption = "LOAD DRIVER",
                             .owner = ui::OwnedBy::kMainWindow});
  }
  return result == FirmwareResult::kLoaded;
}

std::optional<Path> ChooseFileToLoad(Shell& shell, std::string_view title) {
  return ChooseFile(shell, ui::FileRequest::Purpose::kOpen, title);
}

std::optional<Path> ChooseFileToSave(Shell& shell, std::string_view title) {
  return ChooseFile(shell, ui::FileRequest::Purpose::kSave, title);
}

}  // namespace korvane
