// What the hex views and the fuse editor's view share: a heading line, a label of eight columns
// before each row, and a caret in the part of the rows that is shown.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/cell_window.h"

namespace korvane {

inline constexpr int kLabelColumns = 8;
inline constexpr int kHeadingRule = 7;
inline constexpr std::string_view kAddressHeading = " ADDR   ";

struct GridView {
  int EditorTopRow = 0;
  int EditorFirstColumn = 0;
  // Counted from the first row and the first column that are shown.
  int CaretLine = 0;
  int CaretColumn = 0;
  // However small the window, there is room for the caret to move.
  int VisibleRows = 1;
  int VisibleCells = 4;

  [[nodiscard]] int caret_row() const { return EditorTopRow + CaretLine; }
  [[nodiscard]] int caret_column() const { return EditorFirstColumn + CaretColumn; }
};

inline void FitToWindow(GridView& view, ui::Cell size, int most_rows) {
  view.VisibleRows = std::clamp(size.line - 1, 1, most_rows);
  view.VisibleCells = std::max(size.column - kLabelColumns, 4);
}

inline void GoToStart(GridView& view) {
  view = {.VisibleRows = view.VisibleRows, .VisibleCells = view.VisibleCells};
}

// Both keep the caret on its row for as long as that is shown.
inline void ScrollOneRowUp(GridView& view) {
  --view.EditorTopRow;
  view.CaretLine = std::min(view.CaretLine + 1, view.VisibleRows - 1);
}

inline void ScrollOneRowDown(GridView& view) {
  ++view.EditorTopRow;
  view.CaretLine = std::max(view.CaretLine - 1, 0);
}

// The caret stays on its column while that is shown, and otherwise keeps its place on the screen.
inline void ScrollToColumn(GridView& view, int first_column) {
  const int kept = view.caret_column() - first_column;
  const bool scrolls_left = first_column < view.EditorFirstColumn;
  if (scrolls_left ? kept < view.VisibleCells : kept >= 0) view.CaretColumn = kept;
  view.EditorFirstColumn = first_column;
}

// The place that a click gives the caret; none outside the rows that are shown.
inline std::optional<GridView> ClickedView(GridView view, ui::Cell cell) {
  view.CaretColumn = cell.column - kLabelColumns;
  view.CaretLine = cell.line - 1;
  const bool inside = view.CaretColumn >= 0 && view.CaretColumn <= view.VisibleCells &&
                      view.CaretLine >= 0 && view.CaretLine < view.VisibleRows;
  return inside ? std::optional(view) : std::nullopt;
}

// How many steps a horizontal scroll bar's action makes; to the left they are negative.
inline int SidewaysSteps(ui::Scroll action, bool pages_sideways) {
  const int page = pages_sideways ? 2 : 0;
  switch (action) {
    case ui::Scroll::kLineBack: return -1;
    case ui::Scroll::kLineForward: return 1;
    case ui::Scroll::kPageBack: return -page;
    case ui::Scroll::kPageForward: return page;
    default: return 0;
  }
}

// A label and the part of its row that is shown.
inline std::string ShownLine(const GridView& view, std::string_view label, std::string_view row) {
  row.remove_prefix(std::min<std::size_t>(view.EditorFirstColumn, row.size()));
  return std::string(label).append(row);
}

// The caret and the scroll bars; the lines are still to be added.
inline ui::CellPicture EmptyPicture(const GridView& view, int last_row, int last_column) {
  return {.caret = {view.CaretColumn + kLabelColumns, view.CaretLine + 1},
          .horizontal = {last_column, view.EditorFirstColumn},
          .vertical = {std::max(last_row, 0), view.EditorTopRow}};
}

}  // namespace korvane
