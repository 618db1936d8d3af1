// The body of Eskel and Gorvath, the programs that keep an image of the programmer's buffer on the
// PC. They use no monitor, never ask for the memory size, and send the driver with every set-up.
#pragma once

#include "framework/shell/memory_shell.h"
#include "memory/common/image/editor.h"
#include "memory/common/image/files.h"
#include "memory/common/image/mapping.h"
#include "memory/common/image/operations.h"

namespace korvane::memory::image {

// The window is shown last, when the device is set up and the mapping box has been refreshed from
// the new mapping.
void StartWithDriver(MemoryShell& shell);
// Fills two roles directly, SetDeviceParameters and ApplyChosenDevice, and serves StartUp through
// StartWithDriver, so a step added to it runs in all three.
void SetUpWithDriver(MemoryShell& shell);
// Sends no mapping itself. The mirror's transfers ensure the mapping before they move bytes.
void ReloadDriver(MemoryShell& shell);
// Asks the programmer for the sum, so it covers the programmer's buffer and not edits that are
// still only in the image.
Checksum SumWithoutHourglass(MemoryShell& shell, AddressRange range);

void ShowBanners(MemoryShell& shell);
void ReadToImage(MemoryShell& shell);
// The dialog lives in State, so the same object serves each opening, and every set-up applies the
// selected device to it.
void OpenEncryptBox(MemoryShell& shell);

// The ampersand marks the access key, and the letters must stay distinct: Encryption takes N
// because Erase already has E. No two buttons share the same pair of place numbers.
inline constexpr ui::ButtonPlace kButtons[] = {
    {kRead, "&Read", 0, 0},
    {kBlank, "&Blank check", 0, 1},
    {kProgram, "&Program", 1, 1},
    {kVerify, "&Verify", 0, 2},
    {kAuto, "&Auto", 1, 2},
    {kErase, "&Erase", 0, 3},
    {kSecurity, "&Security", 1, 3},
    {kLockBits, "&Lockbit(s)", 1, 4},
    {kEncryption, "e&Ncryption", 0, 5},
};

// Each command id in kButtons has its row here, and a new button needs one too. A third member is
// a condition on the device, as for erasing or lock bits. Read has a function of its own, as its
// bytes must also be fetched into the image.
inline constexpr MemoryCommand kCommands[] = {
    {kAbout, ShowBanners},
    {kLoad, LoadImage},
    {kSave, SaveImage},
    {kEdit, EditImage},
    {kMapping, ModifyImageMapping},
    {kRead, ReadToImage},
    {kBlank, Operation<BLANKBOX>},
    {kProgram, Operation<PROGRAMBOX>},
    {kVerify, Operation<VERIFYBOX>},
    {kAuto, Operation<AUTOBOX>},
    {kErase, Operation<kEraseNowDialog>, IsErasable},
    {kSecurity, Operation<SECURITYBOX>, HasSecurity},
    {kLockBits, Operation<LOCKBITBOX>, HasLockBit<1>},
    {kEncryption, OpenEncryptBox, HasEncryption},
};

// A program adds its name, its banner and its devices.
inline constexpr MemoryProgram kImageProgram{
    .shell = {.title_note = "(Untitled)",
              .screen_offset = 40,
              .operation_menu = kFullOperationMenu,
              .buttons = kButtons,
              .accelerators = WDovrexACC,
              .filters = kImageFilters,
              .settings = {.written_to = SettingsFile::Place::kCurrentDirectory},
              .link = {.checksum_ticks = 30, .encryption_byte_polls = 0xFFFF},
              .firmware = {.driver_missing = "BIN Driver File not found !",
                           .driver_missing_icon = ui::Icon::kQuestion,
                           .progress_text = {},
                           .echo = EchoRule::kSendToTheEnd,
                           .quiet_offline = true}},
    .commands = kCommands,
    .workers = kWorkers,
    .roles = {.StartUp = StartWithDriver,
              .SetDeviceParameters = SetUpWithDriver,
              .ApplyChosenDevice = SetUpWithDriver,
              .Reconnect = ReloadDriver,
              .QueryBufferChecksum = SumWithoutHourglass},
    .ProgrammerMemoryKB = 128,
    .formats = kImageFormats,
    .editor = kImageEditor,
};

}  // namespace korvane::memory::image
