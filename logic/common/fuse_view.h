// The caret and the scrolling of the fuse editor: rows of cells, of which the last may be short.
#pragma once

#include <cstdint>
#include <span>

#include "framework/editor/caret_view.h"

namespace korvane::logic {

class FuseView final : public CaretView {
 public:
  explicit FuseView(bool pages_sideways) : pages_sideways_(pages_sideways) {}

  // Both bring the caret back onto a cell that exists. There is at least one full row.
  void SetShape(int cell_count, int row_length);
  void Resize(ui::Cell size) override;

  void Click(ui::Cell cell) override;

  [[nodiscard]] int CaretCell() const { return CellOf(grid); }
  [[nodiscard]] ui::CellPicture Draw(std::span<const std::uint8_t> cells) const;

 private:
  [[nodiscard]] int FullRowCount() const { return cell_count_ / RowLength_; }
  [[nodiscard]] int CellOf(const GridView& view) const;
  void ScrollRows(ui::Scroll action, int thumb) override;
  void ScrollColumns(ui::Scroll action, int thumb) override;
  void MoveToColumn(int column);
  void Left() override;
  void Right() override;
  void Up() override;
  void Down() override;
  void KeepCaretInside() override;

  bool pages_sideways_;
  int cell_count_ = 1;
  int RowLength_ = 1;
};

}  // namespace korvane::logic
