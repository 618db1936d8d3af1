// What the user can do in a window of character cells.
#pragma once

namespace korvane::ui {

enum class Key { kLeft, kRight, kUp, kDown, kPageUp, kPageDown, kHome, kEnd };

// Keys that arrive as characters.
inline constexpr char kBackspace = 0x08;
inline constexpr char kTab = 0x09;
inline constexpr char kEscape = 0x1B;

enum class Axis { kHorizontal, kVertical };

enum class Scroll { kLineBack, kLineForward, kPageBack, kPageForward, kStart, kEnd, kThumb };

// A place or a size, in cells.
struct Cell {
  int column = 0;
  int line = 0;

  bool operator==(const Cell&) const = default;
};

}  // namespace korvane::ui
