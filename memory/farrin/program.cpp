// Farrin: EEPROMs and battery-backed RAMs, some with software data protection.
#include "memory/farrin/program.h"

#include "memory/common/eprom_program.h"
#include "memory/common/long_addresses.h"
#include "memory/farrin/devices.h"

namespace korvane::memory::farrin {
namespace {

constexpr auto kOperationMenu = Plus(
    kPageMenuItems, {{"&Erase", kErase}, {"pr&Otect", kProtection}, ui::kSeparator, kAutoMenuItem});
constexpr auto kButtons =
    Plus(kEpromButtons, {{kErase, "&Erase", 0, 4}, {kProtection, "pr&Otect", 1, 4}});
constexpr auto FarrinACC = Plus(WDovrexACC, {{'O', kProtection}});

constexpr SingleCommand kQuickEraseCommand{.letter = protocol::kErase, .ticks = 55};
constexpr SingleCommand SendProtectOnCommand{protocol::kSetProtection, protocol::kProtectionOn};
constexpr SingleCommand SendProtectOffCommand{protocol::kSetProtection, protocol::kProtectionOff};

Status ProtectOn(MemoryJob& job) { return RunWorker(job, Single<SendProtectOnCommand>); }
Status ProtectOff(MemoryJob& job) { return RunWorker(job, Single<SendProtectOffCommand>); }

constexpr MemoryStep kAutoSteps[] = {
    {.box = kUnprotectBox,
     .run = ProtectOff,
     .offered = HasProtection,
     .running = "Unprotect...",
     .ok = "Unprotect OK!",
     .failed = "Unprotect error !    "},
    WithOkText(kEraseStep, "Erase OK!"),
    kLongBlankStep,
    kLongProgramStep,
    kLongVerifyStep,
    {.box = kProtectBox,
     .run = ProtectOn,
     .offered = HasProtection,
     .running = "Protect now...",
     .ok = "Protect OK !   ",
     .failed = "Protect Error    "},
};
constexpr MemoryDialog AUTOBOX = WithSteps(kAutoFrame, kAutoSteps);

constexpr MemoryStep ProtectionStep(int button, Worker run, std::string_view running) {
  return {.button = button,
          .run = run,
          .running = running,
          .ok = "OK !                       ",
          .failed = "ERROR !                "};
}

constexpr MemoryStep kProtectionSteps[] = {
    ProtectionStep(kProtectBox.id, ProtectOn, "Protect now..."),
    ProtectionStep(kUnprotectBox.id, ProtectOff, "Unprotect now..."),
};
constexpr DialogButton kProtectionButtons[] = {
    {kProtectBox.id, "PROTECT", true}, {kUnprotectBox.id, "UNPROTECT"}, {ui::kCancel, "CANCEL"}};
constexpr MemoryDialog PROTECTBOX{
    .box = {.caption = "Device Protection",
            .message_label = "Message:",
            .buttons = kProtectionButtons},
    .steps = kProtectionSteps,
    .explain = ExplainByStep,
};

constexpr MemoryCommand kOwnCommands[] = {
    {kAuto, Operation<AUTOBOX>},
    {kErase, Operation<kEraseNowDialog>, IsErasable},
    {kProtection, Operation<PROTECTBOX>, HasProtection},
};
constexpr auto kCommands = Plus(kLongPageCommands, kOwnCommands);

}  // namespace

constexpr MemoryProgram kDefinition = [] {
  MemoryProgram program = EpromProgram("FARRIN.EXE", "EEPROM Driver File Version V", kDeviceTable);
  program.shell.operation_menu = kOperationMenu;
  program.shell.buttons = kButtons;
  program.shell.accelerators = FarrinACC;
  program.shell.link.identifies_after_failed_detection = true;
  program.commands = kCommands;
  program.offers_commands_before_warning = true;
  program.workers = kLongWorkers;
  program.workers.SendEraseCommand = Single<kQuickEraseCommand>;
  return program;
}();

}  // namespace korvane::memory::farrin
