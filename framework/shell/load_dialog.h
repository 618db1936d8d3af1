// Loading a data file: the format dialog, and the load into the programmer's buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/buffer/load.h"
#include "framework/shell/memory_shell.h"

namespace korvane {

struct LoadRequest {
  AddressRange window;  // of file addresses
  std::uint32_t buffer_start = 0;
  FormatChoice format = kBinaryFormat;
  std::optional<std::uint8_t> pre_fill;  // for the bytes that the file leaves out
};

struct LoadRules {
  LoadRequest first_shown;
  std::optional<std::uint32_t> window_limit;  // none: any window is taken
  // Loads WorkFilePath and shows its own boxes. True when the file was loaded.
  std::function<bool(const LoadRequest&)> LoadFileToBuffer;
  bool title_names_the_directory = true;
};

// The controls of the format dialog.
inline constexpr int kFormatList = 1121;
inline constexpr int kFileNameText = 1123;
inline constexpr int kFileStartField = 1124;
inline constexpr int kFileEndField = 1125;
inline constexpr int kBufferStartField = 1126;
// What the bytes that the file leaves out become.
inline constexpr int kDontCareButton = 1134;
inline constexpr int kZeroFillButton = 1135;
inline constexpr int kOnesFillButton = 1136;

// The file dialog, the format dialog and the load; then the checksum and the title.
void RunLoadFlow(MemoryShell& shell, const LoadRules& rules);

// Shows a box for each thing that went wrong. True unless a transfer or the reading failed.
bool ReportLoad(MemoryShell& shell, const LoadOutcome& outcome, const InputFile& file,
                const ui::Message& out_of_range);

inline constexpr std::string_view kBinaryOutOfRange = "Some BIN code out of range !";
inline constexpr std::string_view kHexOutOfRange = "Some HEX code out of range !";

// The command.
void LoadFile(MemoryShell& shell);

}  // namespace korvane
