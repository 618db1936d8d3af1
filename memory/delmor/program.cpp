// Delmor: flash memories and large EEPROMs.
#include "memory/delmor/program.h"

#include "memory/common/eprom_program.h"
#include "memory/common/long_addresses.h"
#include "memory/delmor/devices.h"

namespace korvane::memory::delmor {
namespace {

constexpr ui::MenuItem kOperationMenu[] = {
    {"&Erase", kErase},   {"&Blank", kBlank},           {"&Program", kProgram}, {"&Read", kRead},
    {"&Verify", kVerify}, {"[&U]Protect", kProtection}, ui::kSeparator,         kAutoMenuItem,
};

constexpr ui::ButtonPlace kButtons[] = {
    {kRead, "&Read", 0, 0},       {kVerify, "&Verify", 0, 1},
    {kErase, "&Erase", 0, 2},     {kBlank, "&Blank check", 0, 3},
    {kProgram, "&Program", 0, 4}, {kProtection, "[&U]Protect", 0, 5},
    {kAuto, "&Auto", 0, 6},
};

constexpr ui::Accelerator DelmorACC[] = {
    {'A', kAuto}, {'B', kBlank},      {'E', kErase},  {'P', kProgram},
    {'R', kRead}, {'U', kProtection}, {'V', kVerify},
};

// Erasing has the handshake of a verify, and one page may take half a minute.
constexpr PageWorker EraseDevicePages = Vary(kLongVerifyWorker, [](PageWorker& worker) {
  worker.letter = protocol::kErase;
  worker.page_ticks = worker.status_ticks = 555;
});

template <std::uint8_t kLetter>
Status ProtectDevice(MemoryJob& job) {
  static constexpr SingleCommand SendProtectCommand{
      .letter = kLetter, .ticks = 255, .failure_bits = 0xFF};
  return RunWorker(job, Single<SendProtectCommand>);
}

constexpr MemoryStep kPagedEraseAlone = Vary(kLongVerifyAlone, [](MemoryStep& step) {
  step.run = EraseDevice;
  step.running = "Erase now...           ";
});
constexpr MemoryDialog ERASEBOX = CounterDialog("Erase Device", kPagedEraseAlone);

constexpr MemoryStep ProtectionStep(int button, Worker run, std::string_view running) {
  return {.button = button,
          .run = run,
          .running = running,
          .ok = "OK !                           ",
          .failed = kErrorAtLongAddress,
          .counter_ok = kLongAddress,
          .counter_ok_length = 4};
}

constexpr MemoryStep kProtectionSteps[] = {
    ProtectionStep(kProtectButton, ProtectDevice<protocol::kProtect>, "Protect now...           "),
    ProtectionStep(kUnprotectButton, ProtectDevice<protocol::kUnprotect>,
                   "UnProtect now...         "),
};
constexpr DialogButton kProtectionButtons[] = {
    {kProtectButton, "PROTECT", true}, {ui::kCancel, "Cancel"}, {kUnprotectButton, "UnPROTECT"}};
constexpr MemoryDialog PROTECTBOX{
    .box = {.caption = "Protect Device",
            .counter_label = "Counter:",
            .message_label = "Message:",
            .buttons = kProtectionButtons},
    .steps = kProtectionSteps,
    .explain = ExplainByErrorCode,
};

// A part that can be protected is always unprotected first, so that step has no box.
constexpr MemoryStep kAutoSteps[] = {
    {.run = ProtectDevice<protocol::kUnprotect>,
     .offered = HasProtection,
     .running = "UnProtect now...",
     .ok = "UnProtect OK !       ",
     .failed = "UnProtect Error "},
    {.box = {kEraseBox.id, "Erase Device"},
     .run = EraseDevice,
     .offered = IsErasable,
     .running = "Erase now...",
     .ok = "Erase OK!    ",
     .failed = "Error at %06lX! ",
     .aborted = kUserTerminated,
     .counter_ok = kLongAddress},
    Vary(WithLabel(kLongBlankStep, "Blank check"),
         [](MemoryStep& step) { step.offered = IsErasable; }),
    kLongProgramStep,
    kLongVerifyStep,
    {.box = {kSecurityBox.id, "Protect"},
     .run = ProtectDevice<protocol::kProtect>,
     .offered = HasProtection,
     .running = "Protect now...",
     .ok = "Protect OK !       ",
     .failed = "Protect Error "},
};
constexpr MemoryDialog AUTOBOX =
    Vary(EpromAutoDialog("AUTO (E/B/P/V)", kAutoSteps),
         [](MemoryDialog& dialog) { dialog.remembers_grey_as_checked = true; });

constexpr MemoryCommand kOwnCommands[] = {
    {kAuto, Operation<AUTOBOX>},
    {kErase, Operation<ERASEBOX>, IsErasable},
    {kProtection, Operation<PROTECTBOX>, HasProtection},
};
constexpr auto kCommands = Plus(kLongPageCommands, kOwnCommands);

}  // namespace

constexpr MemoryProgram kDefinition = [] {
  MemoryProgram program = EpromProgram("DELMOR.EXE", "Flash Driver File Version V", kDeviceTable);
  program.shell.operation_menu = kOperationMenu;
  program.shell.buttons = kButtons;
  program.shell.accelerators = DelmorACC;
  program.commands = kCommands;
  program.workers = kLongWorkers;
  program.workers.SendEraseCommand = Paged<EraseDevicePages>;
  program.roles.Reconnect = Reconnect;  // which keeps the driver
  program.ProgrammerMemoryKB = 128;
  return program;
}();

}  // namespace korvane::memory::delmor
