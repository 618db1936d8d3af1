// A logic-device program is this table. The defaults are what Orrin and its sisters do.
#pragma once

#include <span>
#include <string_view>

#include "framework/shell/setup_dialogs.h"
#include "framework/shell/shell.h"
#include "logic/common/fuse_editor.h"
#include "logic/common/operations.h"
#include "logic/common/transfers.h"

namespace korvane::logic {

struct LogicShell;

using LogicCommand = CommandEntry<LogicShell, DeviceRecord>;

// This edition's Erase has an id of its own.
inline constexpr int kEraseFuses = 1061;

// The usual ways to fill the roles.
void StartUp(LogicShell& shell);
void ApplyChosenDevice(LogicShell& shell, const DeviceRecord& previous);
void Reconnect(LogicShell& shell);
Transfer DownloadBuffer(LogicShell& shell, Progress& progress);
Transfer UploadBuffer(LogicShell& shell, Progress& progress);
Banners DescribeDriver(LogicShell& shell);

struct LogicRoles {
  // All of the start that follows the link's bring-up and the device's set-up.
  void (*StartUp)(LogicShell&) = logic::StartUp;
  // After OK in the device dialog, whether or not the choice is a new one.
  void (*ApplyChosenDevice)(LogicShell&, const DeviceRecord& previous) = logic::ApplyChosenDevice;
  // After a passed link test in the I/O set-up.
  void (*Reconnect)(LogicShell&) = logic::Reconnect;
  TransferSetup SendTransferSetup = SetUpAsRange;
  // Between the fuse map and the programmer's buffer.
  Transfer (*DownloadBuffer)(LogicShell&, Progress&) = logic::DownloadBuffer;
  Transfer (*UploadBuffer)(LogicShell&, Progress&) = logic::UploadBuffer;
  // For the About box.
  Banners (*DescribeDriver)(LogicShell&) = logic::DescribeDriver;
};

struct LogicProgram {
  ShellDefinition shell;
  DeviceTable<DeviceRecord> devices;
  int FuseMapSize = 0;
  Driver driver;  // for the types that name none
  // Auto, Erase, and any common command that it serves in a way of its own.
  std::span<const LogicCommand> commands;
  OperationDialect operations;
  LogicRoles roles;

  bool hourglass_at_start = true;  // from the search for the programmer on
  std::string_view transfer_error = "RS232 ERROR !";
  std::string_view file_missing;  // none: the system's error code and the path
  FuseEditorManner editor;
};

// Starts the program. Unless the user has quit already, its main window is up afterwards.
std::unique_ptr<Shell> InitInstance(Host& host, const LogicProgram& program);

}  // namespace korvane::logic
