// What the tool dialogs of every hex editor are made of.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/dialog.h"

namespace korvane {

inline constexpr int kStartField = 1184;
inline constexpr int kEndField = 1185;
inline constexpr int kDestinationField = 1186;
inline constexpr int kDataField = 1187;
inline constexpr int kMatchList = 1188;

inline constexpr int kPatternFieldLength = 16;
inline constexpr int kAsciiPatternLength = 8;

ui::Control AddressField(int id);
ui::DialogTemplate ToolTemplate(std::string_view caption, std::vector<ui::Controls> rows);
ui::DialogTemplate SearchTemplate(std::string_view caption, std::vector<ui::Controls> rows);

// The bytes that a search field asks for: up to eight characters, or pairs of digits. There are
// none for a text with a character that no byte stands for.
std::vector<std::uint8_t> AsciiPattern(std::string_view text);
std::vector<std::uint8_t> BinaryPattern(std::string_view text);

void ShowMatches(ui::Dialog& box, std::span<const std::uint32_t> matches);

}  // namespace korvane
