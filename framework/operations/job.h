// What every device operation has to hand, and how it ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/link/link_state.h"

namespace korvane {

// An operation that runs whole inside the programmer passes on its status byte, so there are more
// values than these. The reason for a failure is in LastErrorCode, its place in ErrorAddress.
enum class [[nodiscard]] Status : std::uint8_t{kOk = 0, kFailed = 1};

// The dialog, as a running operation sees it.
class OperationPanel {
 public:
  virtual ~OperationPanel() = default;

  virtual void DrawCounter(std::string_view text) = 0;
  // Whether Escape was pressed since the last time this was asked.
  [[nodiscard]] virtual bool EscapePressed() = 0;
};

// In `format`, an "l" conversion ("%06lX") takes the whole address and any other its low 16 bits.
std::string FormatAddress(std::string_view format, std::uint32_t address);

inline constexpr std::string_view kShortAddress = "%06X";
inline constexpr std::string_view kLongAddress = "%06lX";

}  // namespace korvane
