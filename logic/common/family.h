// What the definitions of the logic-device programs start from. Most are Orrin's sisters, and
// differ from it only in their devices and in whether those are erased or checked for blank.
#pragma once

#include "logic/common/logic_shell.h"

namespace korvane::logic {

inline constexpr ui::FileFilter kJedecFilters[] = {{"All Files(*.*)", "*.*"}, {"*.JED", "*.JED"}};

// Where there is no Erase command, E does nothing.
inline constexpr ui::Accelerator TessorACC[] = {
    {'R', kRead},     {'B', kBlank},      {'P', kProgram}, {'V', kVerify},
    {'S', kSecurity}, {'E', kEraseFuses}, {'A', kAuto},
};

inline constexpr ui::ButtonPlace kButtons[] = {
    {kRead, "&Read", 0, 0},        {kBlank, "&Blank check", 0, 2}, {kProgram, "&Program", 1, 2},
    {kVerify, "&Verify", 0, 3},    {kAuto, "&Auto", 1, 3},         {kSecurity, "&Security", 0, 4},
    {kEraseFuses, "&Erase", 1, 4},
};
inline constexpr auto kButtonsWithoutErase = std::span(kButtons).first(std::size(kButtons) - 1);

inline constexpr ui::MenuItem kMenuWithoutErase[] = {
    {"&Read", kRead},         {"&Blank", kBlank}, {"&Program", kProgram},    {"&Verify", kVerify},
    {"&Security", kSecurity}, ui::kSeparator,     {"&Auto(B+P+V+S)", kAuto},
};

constexpr std::array<ui::MenuItem, 8> MenuWithErase(std::string_view auto_item) {
  return {{{"&Read", kRead},
           {"&Blank", kBlank},
           {"&Program", kProgram},
           {"&Verify", kVerify},
           {"&Security", kSecurity},
           {"&Erase", kEraseFuses},
           ui::kSeparator,
           {auto_item, kAuto}}};
}
inline constexpr auto kEraseFirstMenu = MenuWithErase("&Auto(E+P+V+S)");
inline constexpr auto kBlankFirstMenu = MenuWithErase("&Auto(B+P+V+S)");

// The Auto dialog that also unchecks Security for the types that follow, when this one has none.
void AutoForgettingSecurity(LogicShell& shell);

inline constexpr LogicCommand kAllErasable[] = {
    {kAuto, Operation<kEraseAutoBox>},
    {kEraseFuses, Operation<ERASEBOX>},
};
inline constexpr LogicCommand kSomeErasable[] = {
    {kAuto, AutoForgettingSecurity},
    {kEraseFuses, Operation<ERASEBOX>, IsErasable},
};
inline constexpr LogicCommand kNoneErasable[] = {
    {kAuto, Operation<kBlankAutoBox>},
};

// Which of a program's devices can be erased.
enum class Erasing { kAll, kSome, kNone };

struct Sister {
  std::string_view ProgramFileName;
  std::string_view driver_banner;
  DeviceTable<DeviceRecord> devices;
  int FuseMapSize;
  Driver driver;
  Erasing erasing = Erasing::kAll;
  Status status_1_means = kWrongId;
  std::string_view driver_failed = "   ERROR !";
};

constexpr LogicProgram Define(const Sister& sister) {
  LogicProgram program{
      .shell = {.ProgramFileName = sister.ProgramFileName,
                .title_note = "( V3.01 )",
                .driver_banner = sister.driver_banner,
                .pack = "32/40/48-pin DIP socket",
                .operation_menu = kEraseFirstMenu,
                .buttons = kButtons,
                .accelerators = TessorACC,
                .filters = kJedecFilters,
                .settings = {.searched_for = false, .named_after_module = false},
                .link = {.clears_signal_register = true, .adapter_code_in_error_address = false},
                .firmware = {.monitor_failed = "    ERROR !",
                             .driver_missing = "Driver file not found !",
                             .driver_missing_icon = ui::Icon::kQuestion,
                             .driver_failed = sister.driver_failed}},
      .devices = sister.devices,
      .FuseMapSize = sister.FuseMapSize,
      .driver = sister.driver,
      .commands = kAllErasable,
      .operations = {.status_1_means = sister.status_1_means},
  };
  if (sister.erasing == Erasing::kSome) {
    program.shell.operation_menu = kBlankFirstMenu;
    program.commands = kSomeErasable;
  } else if (sister.erasing == Erasing::kNone) {
    program.shell.operation_menu = kMenuWithoutErase;
    program.shell.buttons = kButtonsWithoutErase;
    program.commands = kNoneErasable;
  }
  return program;
}

// Mordane and Nessel are older than the family. They load no monitor, their drivers know a type by
// a code, and their editors are plainer.
constexpr LogicProgram DefineElder(const Sister& elder) {
  LogicProgram program = Define(elder);
  program.shell.title_note = ShellDefinition{}.title_note;
  program.shell.pack = ShellDefinition{}.pack;
  program.shell.firmware.quiet_offline = true;
  program.operations.selector = Selector::kDeviceCode;
  program.roles.StartUp = [](LogicShell& shell) { LoadSelectedDriver(shell); };
  program.roles.SendTransferSetup = SetUpAsMapping;
  program.editor = {.tab_moves = false, .pages_sideways = false};
  return program;
}

}  // namespace korvane::logic
