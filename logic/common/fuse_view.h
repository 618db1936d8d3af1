// The caret and the scrolling of the fuse editor: rows of cells, of which the last may be short.
#pragma once

#include <cstdint>
#include <span>

#include "framework/editor/grid_view.h"

namespace korvane::logic {

class FuseView {
 public:
  explicit FuseView(bool pages_sideways) : pages_sideways_(pages_sideways) {}

  GridView grid;

  // Both bring the caret back onto a cell that exists. There is at least one full row.
  void SetShape(int cell_count, int row_length);
  void Resize(ui::Cell size);

  void Press(ui::Key key);
  void Click(ui::Cell cell);
  void Scroll(ui::Axis axis, ui::Scroll action, int thumb);

  [[nodiscard]] int CaretCell() const { return CellOf(grid); }
  [[nodiscard]] ui::CellPicture Draw(std::span<const std::uint8_t> cells) const;

 private:
  [[nodiscard]] int FullRowCount() const { return cell_count_ / RowLength_; }
  [[nodiscard]] int CellOf(const GridView& view) const;
  void ScrollRows(ui::Scroll action, int thumb);
  void ScrollColumns(ui::Scroll action, int thumb);
  void MoveToColumn(int column);
  void Left();
  void Right();
  void Up();
  void Down();
  void KeepCaretInside();

  bool pages_sideways_;
  int cell_count_ = 1;
  int RowLength_ = 1;
};

}  // namespace korvane::logic
