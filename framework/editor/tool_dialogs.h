// The tools in the menu of the editor on the programmer's buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/buffer/buffer.h"
#include "framework/editor/hex_editor.h"

namespace korvane {

// What the dialogs show when they open.
struct ToolState {
  AddressRange CalcSumRange;
  AddressRange FillRange;
  std::uint8_t FillValue = 0xFF;
  std::uint32_t JumpTarget = 0;
  AddressRange SwapRange;
  AddressRange MoveRange;
  std::uint32_t move_destination = 0;
  AddressRange SearchRange;
  std::string SearchPattern = "000000";
  std::vector<std::uint32_t> MatchList;
};

void ResetEditorRanges(ToolState& tools, AddressRange buffer_range);

struct Workbench {
  ui::Desktop& desktop;
  Buffer& buffer;
  HexEditor& editor;
  ToolState& tools;
  std::function<Checksum(AddressRange)> QueryBufferChecksum;
};

// Runs the tool's dialog and brings the editor up to date.
void RunEditorTool(const Workbench& bench, int command);

}  // namespace korvane
