// The plainest program, one for EPROMs. The others that leave their buffer in the programmer state
// how they differ from it.
#pragma once

#include <string_view>

#include "framework/shell/memory_shell.h"
#include "memory/common/dialogs.h"
#include "memory/common/plus.h"
#include "memory/common/roles.h"
#include "memory/common/workers.h"

namespace korvane::memory {

// Leaves Auto out, so that a program can put items of its own before it, as Brusk does with Config
// and Protect.
inline constexpr ui::MenuItem kPageMenuItems[] = {
    {"&Blank", kBlank}, {"&Program", kProgram}, {"&Read", kRead}, {"&Verify", kVerify}};
inline constexpr ui::MenuItem kAutoMenuItem{"&Auto", kAuto};
inline constexpr auto kEpromMenu = Plus(kPageMenuItems, {ui::kSeparator, kAutoMenuItem});

inline constexpr ui::ButtonPlace kEpromButtons[] = {
    {kRead, "&Read", 0, 0},     {kBlank, "&Blank check", 0, 2}, {kProgram, "&Program", 1, 2},
    {kVerify, "&Verify", 0, 3}, {kAuto, "&Auto", 1, 3},
};

// Auto is missing here too: kEpromCommands adds the plain Auto dialog, while Cardow adds its own
// under the same id.
inline constexpr MemoryCommand kPageCommands[] = {
    {kRead, ReadOperation<READBOX>},
    {kBlank, Operation<BLANKBOX>},
    {kProgram, Operation<kEpromProgramDialog>},
    {kVerify, Operation<VERIFYBOX>},
};
inline constexpr auto kEpromCommands = Plus(kPageCommands, {{kAuto, Operation<kEpromAutoDialog>}});

// As Brusk and Cardow spell it.
inline constexpr std::string_view kMemoryNotEnougth = "Pelmix-96 memory size not enougth";

// Returns a complete program by value, which a caller can change before storing it: Brusk and
// Cardow do so inside a constexpr lambda. Assigning a table replaces the whole default, so a new
// commands table has to list the page commands again.
constexpr MemoryProgram EpromProgram(std::string_view ProgramFileName,
                                     std::string_view driver_banner,
                                     DeviceTable<DeviceRecord> devices) {
  // Reconnect is the one role set here; a program that needs another, as Brusk needs
  // QueryBufferChecksum, assigns it afterwards. ProgrammerMemoryKB and memory_warning keep their
  // defaults unless the caller sets them.
  return {
      .shell = {.ProgramFileName = ProgramFileName,
                .driver_banner = driver_banner,
                .operation_menu = kEpromMenu,
                .buttons = kEpromButtons,
                .accelerators = WDovrexACC,
                .filters = kFilters,
                .firmware = {.monitor_missing = " File not found !"}},
      .devices = devices,
      .commands = kEpromCommands,
      .workers = kEpromWorkers,
      .roles = {.Reconnect = ReconnectWithDriver},
      .load_dialog_names_the_file = false,
      .editor = {.view = {.backspace_steps = 1,
                          .pages_sideways = false,
                          .thumb_avoids_separators = false},
                 .reopen = Reopen::kFromFirstColumn},
  };
}

}  // namespace korvane::memory
