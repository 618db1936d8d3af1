// The state of a running memory-device program, and the pieces that its roles are made of.
#pragma once

#include "framework/editor/tool_dialogs.h"
#include "framework/operations/memory_dialogs.h"
#include "framework/operations/step_runner.h"
#include "framework/shell/memory_program.h"

namespace korvane {

inline constexpr int kMemorySizeText = 1079;  // in the Mapping box, beside the checksum

// What the load dialog offered last.
struct LoadChoices {
  std::size_t LoadFormat = 0;
  std::size_t PreFillChoice = 0;
};

struct MemoryShell final : Shell {
  MemoryShell(Host& host, const MemoryProgram& program);

  void DoMenuCommand(int id) override;

  [[nodiscard]] const DeviceRecord& device() const {
    return SelectedRecord(program.devices, selection);
  }

  const MemoryProgram& program;
  BufferMapping mapping;
  ProgrammerBuffer buffer{link, mapping};
  LoadChoices load_choices;
  ToolState tools;
  HexEditor editor;
};

// The PC's side of SetDeviceParameters: the whole device is mapped, and its commands are offered.
void MapSelectedDevice(MemoryShell& shell);

bool LoadSelectedDriver(MemoryShell& shell);

// Sets up a programmer that has been found again: memory size, type, monitor and driver.
enum class Monitor { kAlways, kUnlessLoaded };
void ReloadProgrammer(MemoryShell& shell, Monitor monitor);

// The Mapping box: its addresses and memory size, its checksum, and both.
void ShowMapping(MemoryShell& shell);
void RefreshChecksum(MemoryShell& shell);
void RefreshMappingBox(MemoryShell& shell);

// The Edit command is grey while the editor is open; closing it brings the checksum up to date.
void OpenEditor(MemoryShell& shell, Buffer& buffer, std::function<void(int id)> on_command);
void CloseEditor(MemoryShell& shell);

MemoryJob MakeJob(MemoryShell& shell);
void RunOperation(MemoryShell& shell, const MemoryDialog& dialog);
// `collect` is as in ReadExtras.
void RunRead(MemoryShell& shell, const MemoryDialog& dialog, std::function<bool()> collect = {});

// For command tables.
template <const MemoryDialog& kDialog>
void Operation(MemoryShell& shell) {
  RunOperation(shell, kDialog);
}

template <const MemoryDialog& kDialog>
void ReadOperation(MemoryShell& shell) {
  RunRead(shell, kDialog);
}

}  // namespace korvane
