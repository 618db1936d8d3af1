// Working an editor's real window, and reading from its screen where the caret is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "fuzz/support/fuzz.h"
#include "tests/support/window.h"

namespace korvane::fuzz {

inline constexpr int kMostEditorActions = 200;

// A key that moves, a click, a scroll or a new size. None may change the data.
void MoveAbout(Input& input, test::Window editor);

// Mostly one of `likely`; never Escape, which may close the editor.
std::uint8_t PickCharacter(Input& input, std::string_view likely);
void TypeCharacter(test::Window editor, std::uint8_t character);

// A row that is shown. Its label is the number of its first byte or fuse.
struct ShownRow {
  std::size_t label;
  std::size_t first_column;
  std::string text;
};
std::vector<ShownRow> ShownRows(test::Window editor, int label_base);

struct CaretPlace {
  std::size_t label;
  std::size_t column;  // counted from the start of the row, shown or not
};
// Expects the caret on a cell that shows something.
CaretPlace FindCaret(test::Window editor, int label_base);

// Types into a hexadecimal view, and makes the change to `bytes` that this should make.
void TypeHex(Input& input, test::Window editor, std::span<std::uint8_t> bytes);

struct Allowed {
  bool unknown_bytes = false;  // shown as "--"
};
// Expects the caret on a digit or a character, and the rows to show `bytes`.
void ExpectHexScreen(test::Window editor, std::span<const std::uint8_t> bytes,
                     Allowed allowed = {});

}  // namespace korvane::fuzz
