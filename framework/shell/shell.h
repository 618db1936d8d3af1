// What every program of both editions has: a link, a chosen device, a main window with the Device
// box and a checksum, and a way to start and to end.
#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/link/firmware.h"
#include "framework/link/link_state.h"
#include "framework/link/transfers.h"
#include "framework/operations/step.h"
#include "framework/shell/commands.h"
#include "framework/shell/device_selection.h"
#include "framework/shell/settings.h"
#include "platform/ui/host.h"
#include "platform/ui/main_window.h"

namespace korvane {

inline constexpr std::string_view kProgrammerStatus = "Programmer Status";
inline constexpr int kChecksumText = 1078;

// The lines of the Device box.
inline constexpr int kManufacturerLine = 1064;
inline constexpr int kTypeLine = 1065;
inline constexpr int kAdaptorLine = 1066;
inline constexpr int kPackLine = 1067;
inline constexpr int kPortLine = 1068;
inline constexpr int kBaudRateLine = 1071;

// How a program downloads its firmware, and what it says when that fails.
struct FirmwareManner {
  std::string_view monitor_missing = " MONITOR File not found !";
  std::string_view monitor_failed = "         ERROR !";
  std::string_view driver_missing = " File not found !";
  ui::Icon driver_missing_icon = ui::Icon::kStop;
  std::string_view driver_failed = "         ERROR !";
  std::string_view progress_text = "Loading Driver File";  // none: no progress box
  EchoRule echo = EchoRule::kStopAtWrongEcho;
  bool quiet_offline = false;
};

struct ShellDefinition {
  std::string_view ProgramFileName;
  std::string_view title_note = "( V3.00 )";  // stands in the title until a file is loaded
  std::string_view driver_banner;
  std::string_view pack = "40/48-pin DIP socket";
  int screen_offset = 20;

  std::span<const ui::MenuItem> operation_menu;
  std::span<const ui::ButtonPlace> buttons;
  std::span<const ui::Accelerator> accelerators;
  std::span<const ui::FileFilter> filters;
  ListOrder device_lists = ListOrder::kByName;

  SettingsFile settings;
  LinkDialect link;
  FirmwareManner firmware;
};

struct FileDialogRecord {
  Path directory;     // where the next file dialog starts
  Path WorkFilePath;  // of the last load or save
};

// Owns the state of a running program. An edition adds its own, and serves the commands.
struct Shell {
  Shell(Host& host, const ShellDefinition& definition, DeviceSelection selection,
        std::span<const ui::Menu> menus, const ui::DialogTemplate& MappingBox);
  virtual ~Shell() = default;

  virtual void DoMenuCommand(int id) = 0;

  Host& host;
  const ShellDefinition& definition;
  LinkState link;
  DeviceSelection selection;
  FileDialogRecord files;
  StepMasks masks;
  bool exited = false;
  ui::MainWindow window;
  std::any own_state;  // see OwnState; it may hold windows, which go before their owner
};

// What one program keeps beside its edition's state. It is made at its first use. A program keeps
// one type there, whatever asks for it: asking for another throws std::bad_any_cast.
template <typename State, typename EditionShell>
State& OwnState(EditionShell& shell) {
  if (!shell.own_state.has_value()) {
    if constexpr (std::is_constructible_v<State, EditionShell&>) {
      shell.own_state = std::make_shared<State>(shell);
    } else {
      shell.own_state = std::make_shared<State>();
    }
  }
  return *std::any_cast<std::shared_ptr<State>>(shell.own_state);
}

// Reads the settings and finds the programmer. Without one the user goes on offline, or quits: then
// the exit sequence has run, and the result is false.
[[nodiscard]] bool BringUpLink(Shell& shell);

// Writes the settings, releases the programmer and ends the event loop.
void ExitProgram(Shell& shell);

void ShowDevice(Shell& shell, std::string_view type_name, std::string_view adaptor);
void ShowPort(Shell& shell);
void ShowChecksum(Shell& shell, Checksum BufferChecksum);
void ShowLoadedFile(Shell& shell, const Path& name);

// Both show their boxes, and tell whether the firmware is in place.
bool LoadMonitor(Shell& shell);
bool LoadDriver(Shell& shell, const Driver& driver);

[[nodiscard]] std::optional<Path> ChooseFileToLoad(Shell& shell, std::string_view title);
[[nodiscard]] std::optional<Path> ChooseFileToSave(Shell& shell, std::string_view title);

// Runs the first entry of that id. False when there is none.
template <typename EditionShell, typename Entries>
bool RunCommand(EditionShell& shell, const Entries& commands, int id) {
  for (const auto& entry : commands) {
    if (entry.id != id) continue;
    entry.run(shell);
    return true;
  }
  return false;
}

// Greys the commands that the type can't do, and enables those that it can.
template <typename Entries, typename Record>
void OfferCommands(Shell& shell, const Entries& commands, const Record& device) {
  for (const auto& entry : commands) {
    if (entry.offered != nullptr) shell.window.EnableCommand(entry.id, entry.offered(device));
  }
}

}  // namespace korvane
