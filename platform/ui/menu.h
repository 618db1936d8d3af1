// A window's menu bar. In a text, '&' marks the mnemonic.
#pragma once

#include <span>
#include <string_view>

namespace korvane::ui {

struct MenuItem {
  std::string_view text;
  int id = 0;
};

inline constexpr MenuItem kSeparator{};

// A popup with its items, or a command that stands in the bar itself.
struct Menu {
  std::string_view text;
  int id = 0;
  std::span<const MenuItem> items;
};

}  // namespace korvane::ui
