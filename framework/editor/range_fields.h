// The address fields of the dialogs that work on a range of the buffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/buffer/buffer.h"
#include "platform/ui/dialog.h"

namespace korvane {

inline constexpr int kAddressDigits = 6;

struct RangeFields {
  int start_field;
  int end_field;
  std::string_view caption;  // of the box that refuses a value
};

void ShowRange(ui::Dialog& box, const RangeFields& fields, AddressRange range);

// Each value that passes its check is stored at once; an empty field stands for the value that is
// there. A value that is not below `limit`, or an end below the start, is refused with a box.
[[nodiscard]] bool ReadStart(ui::Dialog& box, const RangeFields& fields, std::uint64_t limit,
                             std::uint32_t& start);
[[nodiscard]] bool ReadRange(ui::Dialog& box, const RangeFields& fields, std::uint64_t limit,
                             AddressRange& range);

}  // namespace korvane
