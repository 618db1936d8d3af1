#include "logic/common/fuse_view.h"

#include <algorithm>
#include <string>

#include "logic/common/fuse_map.h"
#include "platform/text.h"

namespace korvane::logic {
namespace {

constexpr int kMostRows = 24;

}  // namespace

void FuseView::SetShape(int cell_count, int row_length) {
  cell_count_ = cell_count;
  RowLength_ = row_length;
  KeepCaretInside();
}

void FuseView::Resize(ui::Cell size) {
  FitToWindow(grid, size, kMostRows);
  MoveToColumn(grid.caret_column());
  KeepCaretInside();
}

void FuseView::Click(ui::Cell cell) {
  const auto clicked = ClickedView(grid, cell);
  if (clicked && clicked->caret_column() < RowLength_ && CellOf(*clicked) < cell_count_) {
    grid = *clicked;
  }
}

ui::CellPicture FuseView::Draw(std::span<const std::uint8_t> cells) const {
  ui::CellPicture picture = EmptyPicture(grid, FullRowCount() - 1, RowLength_ - 1);
  picture.lines.emplace_back(kAddressHeading);
  const int end = std::min((grid.EditorTopRow + grid.VisibleRows) * RowLength_, cell_count_);
  for (int first = grid.EditorTopRow * RowLength_; first < end; first += RowLength_) {
    std::string row;
    for (const std::uint8_t cell : cells.subspan(first, std::min(RowLength_, end - first))) {
      row += cell == kNoFuse ? '.' : DigitOf(cell);
    }
    picture.lines.push_back(ShownLine(grid, Format("%06ld  ", first), row));
  }
  return picture;
}

int FuseView::CellOf(const GridView& view) const {
  return view.caret_row() * RowLength_ + view.caret_column();
}

void FuseView::ScrollRows(ui::Scroll action, int thumb) {
  const int top = grid.EditorTopRow;
  const int last_full_row = FullRowCount() - 1;
  const auto show_from = [this](int row) {
    grid.EditorTopRow = std::max(row, 0);
    grid.CaretLine = 0;
  };
  switch (action) {
    case ui::Scroll::kLineBack:
      if (top > 0) ScrollOneRowUp(grid);
      break;
    case ui::Scroll::kLineForward:
      if (top < last_full_row) ScrollOneRowDown(grid);
      break;
    case ui::Scroll::kPageBack: show_from(top - grid.VisibleRows); break;
    case ui::Scroll::kPageForward:
      show_from(std::min(top + grid.VisibleRows, last_full_row));
      break;
    case ui::Scroll::kStart: show_from(0); break;
    case ui::Scroll::kEnd: show_from(FullRowCount() - grid.VisibleRows + 1); break;
    case ui::Scroll::kThumb: show_from(thumb); break;
  }
}

void FuseView::ScrollColumns(ui::Scroll action, int thumb) {
  if (action == ui::Scroll::kThumb) {
    grid.CaretColumn = 0;
    grid.EditorFirstColumn = std::max(thumb, 0);
  }
  const int steps = SidewaysSteps(action, pages_sideways_);
  for (int i = 0; i > steps && grid.EditorFirstColumn > 0; --i) {
    ScrollToColumn(grid, grid.EditorFirstColumn - 1);
  }
  for (int i = 0; i < steps && CaretCell() + 1 < cell_count_; ++i) {
    ScrollToColumn(grid, std::min(grid.EditorFirstColumn + 1, RowLength_ - 1));
  }
}

// Scrolls no further than it takes to show that column.
void FuseView::MoveToColumn(int column) {
  grid.EditorFirstColumn =
      std::clamp(grid.EditorFirstColumn, column - grid.VisibleCells + 1, column);
  grid.CaretColumn = column - grid.EditorFirstColumn;
}

void FuseView::Left() {
  if (CaretCell() == 0) return;
  if (grid.caret_column() == 0) Up();
  MoveToColumn((grid.caret_column() + RowLength_ - 1) % RowLength_);
}

void FuseView::Right() {
  if (CaretCell() + 1 >= cell_count_) return;
  MoveToColumn((grid.caret_column() + 1) % RowLength_);
  if (grid.caret_column() == 0) Down();
}

void FuseView::Up() {
  if (grid.CaretLine > 0) {
    --grid.CaretLine;
  } else if (grid.EditorTopRow > 0) {
    --grid.EditorTopRow;
  }
}

void FuseView::Down() {
  if (CaretCell() + RowLength_ >= cell_count_) return;
  ++(grid.CaretLine < grid.VisibleRows - 1 ? grid.CaretLine : grid.EditorTopRow);
}

void FuseView::KeepCaretInside() {
  const int last_row = (cell_count_ - 1) / RowLength_;
  grid.EditorTopRow = std::min(grid.EditorTopRow, last_row);
  grid.CaretLine = std::min({grid.CaretLine, grid.VisibleRows - 1, last_row - grid.EditorTopRow});

  const int last_column = std::min(RowLength_, cell_count_ - grid.caret_row() * RowLength_) - 1;
  grid.EditorFirstColumn = std::min(grid.EditorFirstColumn, last_column);
  grid.CaretColumn = std::min(grid.CaretColumn, last_column - grid.EditorFirstColumn);
}

}  // namespace korvane::logic
