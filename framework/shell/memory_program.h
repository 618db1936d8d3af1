// A memory-device program is this table. The defaults are what most programs do.
#pragma once

#include <span>
#include <string_view>

#include "framework/buffer/buffer.h"
#include "framework/editor/hex_editor.h"
#include "framework/operations/workers.h"
#include "framework/shell/shell.h"

namespace korvane {

struct MemoryShell;

using MemoryCommand = CommandEntry<MemoryShell, DeviceRecord>;

enum class FileFormat { kBinary, kIntelHex, kMotorola, kJedec };

struct FormatChoice {
  FileFormat format;
  std::string_view name;
  std::string_view progress_text;
};

inline constexpr FormatChoice kBinaryFormat{FileFormat::kBinary, "Binary", "Loading BINARY file"};
inline constexpr FormatChoice kIntelHexFormat{FileFormat::kIntelHex, "Intel HEX",
                                              "Loading Intel HEX file"};
inline constexpr FormatChoice kMotorolaFormat{FileFormat::kMotorola, "MOTOROLA S Record",
                                              "Loading MOTOROLA HEX file"};
inline constexpr FormatChoice kFormats[] = {kBinaryFormat, kIntelHexFormat, kMotorolaFormat};

inline constexpr ui::FileFilter kAllFiles{"All Files(*.*)", "*.*"};
inline constexpr ui::FileFilter kBinFiles{"*.BIN", "*.bin"};
inline constexpr ui::FileFilter kHexFiles{"*.HEX", "*.hex"};
inline constexpr ui::FileFilter kFilters[] = {kAllFiles, kBinFiles, kHexFiles};

// A key whose command a program lacks does nothing there.
inline constexpr ui::Accelerator WDovrexACC[] = {
    {'A', kAuto},    {'B', kBlank}, {'D', kDisplay},  {'E', kErase},    {'N', kEncryption},
    {'P', kProgram}, {'R', kRead},  {'S', kSecurity}, {'L', kLockBits}, {'V', kVerify},
};

// The Operation menu with every command of the edition.
inline constexpr ui::MenuItem kFullOperationMenu[] = {
    {"&Blank", kBlank},       {"&Display", kDisplay},     {"&Program", kProgram},
    {"&Read", kRead},         {"&Verify", kVerify},       {"&Erase", kErase},
    {"&Security", kSecurity}, {"&Lockbit(s)", kLockBits}, {"e&Ncryption", kEncryption},
    ui::kSeparator,           {"&Auto", kAuto},
};

// The usual ways to fill the roles.
void StartUp(MemoryShell& shell);
void SetDeviceParameters(MemoryShell& shell);
void ApplyChosenDevice(MemoryShell& shell);
void Reconnect(MemoryShell& shell);
Checksum SumInProgrammer(MemoryShell& shell, AddressRange range);

struct MemoryRoles {
  // All of the start that follows the link's bring-up.
  void (*StartUp)(MemoryShell&) = korvane::StartUp;
  // Applies the selected type to the mapping, the commands and the programmer.
  void (*SetDeviceParameters)(MemoryShell&) = korvane::SetDeviceParameters;
  // After OK in the device dialog.
  void (*ApplyChosenDevice)(MemoryShell&) = korvane::ApplyChosenDevice;
  // After a passed link test in the I/O set-up.
  void (*Reconnect)(MemoryShell&) = korvane::Reconnect;
  Checksum (*QueryBufferChecksum)(MemoryShell&, AddressRange) = SumInProgrammer;
};

struct MemoryProgram {
  ShellDefinition shell;
  DeviceTable<DeviceRecord> devices;
  // Its operations, and any common command that it serves in a way of its own.
  std::span<const MemoryCommand> commands;
  Workers workers;
  MemoryRoles roles;

  int ProgrammerMemoryKB = 0;  // until the programmer has answered
  std::string_view memory_warning = "Pelmix-96 memory size not enough";
  bool offers_commands_before_warning = false;  // else after it
  bool device_end_can_grow = true;              // in the mapping dialog, back to the whole device
  std::span<const FormatChoice> formats = kFormats;
  bool load_dialog_names_the_file = true;
  EditorManner editor;
};

// Starts the program. Unless the user has quit already, its main window is up afterwards.
std::unique_ptr<Shell> InitInstance(Host& host, const MemoryProgram& program);

}  // namespace korvane
