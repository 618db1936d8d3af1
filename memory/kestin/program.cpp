// Kestin: XC72xx and XC73xx EPLDs.
#include "memory/kestin/program.h"

#include "memory/common/eprom_program.h"
#include "memory/kestin/checksum.h"
#include "memory/kestin/devices.h"
#include "memory/kestin/dialogs.h"
#include "memory/kestin/workers.h"

namespace korvane::memory::kestin {
namespace {

// An identifier offered here needs an entry in kCommands as well, which is where kSecurity and
// kAuto get their operations.
constexpr auto kOperationMenu =
    Plus(kPageMenuItems, {{"&Security", kSecurity}, ui::kSeparator, kAutoMenuItem});

// The buttons share the first coordinate, 0, and count up in the second from 0 to 5, so a new one
// needs a free pair.
constexpr ui::ButtonPlace kButtons[] = {
    {kRead, "&Read", 0, 0},     {kBlank, "&Blank check", 0, 1}, {kProgram, "&Program", 0, 2},
    {kVerify, "&Verify", 0, 3}, {kSecurity, "&Security", 0, 4}, {kAuto, "&Auto", 0, 5},
};

// The dialog names resolve to this namespace's own, which hide those of the same name in korvane.
// kEpromAutoDialog is the exception: Kestin's dialogs do not define one.
constexpr MemoryCommand kCommands[] = {
    {kRead, ReadOperation<READBOX>},   {kBlank, Operation<BLANKBOX>},
    {kProgram, Operation<PROGRAMBOX>}, {kVerify, Operation<VERIFYBOX>},
    {kSecurity, Operation<SECURITY>},  {kAuto, Operation<kEpromAutoDialog>},
};

// A .PRG file is made of Intel HEX records.
constexpr FormatChoice kPrgFormats[] = {
    kBinaryFormat, {FileFormat::kIntelHex, "XILINX PRG", "Loading .PRG file"}, kMotorolaFormat};
constexpr ui::FileFilter kPrgFilters[] = {kAllFiles, kBinFiles, {"*.PRG", "*.prg"}};

}  // namespace

// Starts from the common EPROM program and replaces only what differs; a field not assigned here
// keeps the value EpromProgram gave it. The lambda runs at compile time.
constexpr MemoryProgram kDefinition = [] {
  MemoryProgram program = EpromProgram("KESTIN.EXE", "EPLD Driver File Version V", kDeviceTable);
  program.shell.operation_menu = kOperationMenu;
  program.shell.buttons = kButtons;
  program.shell.filters = kPrgFilters;
  program.commands = kCommands;
  program.workers = kWorkers;
  program.roles.Reconnect = Reconnect;  // which keeps the driver
  program.roles.QueryBufferChecksum = QueryBufferChecksum;
  program.formats = kPrgFormats;
  return program;
}();

}  // namespace korvane::memory::kestin
