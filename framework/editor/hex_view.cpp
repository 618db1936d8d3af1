/*
 * Keeps the caret and the shown part of a hex grid, and draws it through a callback that supplies
 * the bytes. It fetches nothing itself: moves that uncover rows set RefetchPending or
 * row_come_into_view, which the owner reads and clears. Columns count from the start of the row,
 * while the grid's caret counts from the first one shown. Moves may overshoot, and KeepCaretInside
 * then puts things right.
 */
#include "framework/editor/hex_view.h"

#include <algorithm>

#include "framework/buffer/transfer_cache.h"
#include "framework/formats/hex_digits.h"
#include "platform/text.h"

namespace korvane {
namespace {

constexpr std::string_view kHeading =
    " 0  1  2  3  4  5  6  7- 8  9  A  B  C  D  E  F 0123456789ABCDEF";
// Byte n has its digits at columns 3n and 3n + 1 and a separator at 3n + 2. Its character is at 48
// + n, so a row ends at column 63.
constexpr int kColumnsPerByte = 3;
constexpr int kLastDigit = kHexColumns - 2;
constexpr int kLastCharacter = kHexColumns + kBytesPerRow - 1;
constexpr int kJumpLine = 3;  // a jump shows its target with three rows above it

bool IsCharacter(int column) { return column >= kHexColumns; }
bool IsSeparator(int column) { return !IsCharacter(column) && column % kColumnsPerByte == 2; }
int ByteIn(int column) {
  return IsCharacter(column) ? column - kHexColumns : column / kColumnsPerByte;
}

std::string RowText(std::uint32_t address, const HexView::ByteAt& byte_at) {
  std::string digits;
  std::string characters;
  for (int i = 0; i < kBytesPerRow; ++i) {
    const auto byte = byte_at(address + i);
    digits += byte ? Format("%02hX", *byte) : "--";
    digits += i == 7 ? '-' : ' ';
    // An unknown byte is left blank here, so that it differs from an unprintable one, which shows
    // as a dot.
    characters += !byte ? ' ' : (*byte < 0x20 || *byte > 0x7E) ? '.' : static_cast<char>(*byte);
  }
  return digits + characters;
}

}  // namespace

void HexView::SetRowCount(int rows) {
  EditorRowCount_ = rows;
  KeepCaretInside();
}

void HexView::Resize(ui::Cell size) {
  if (manner_.resize_homes_the_caret) grid.CaretColumn = grid.CaretLine = 0;
  // The cap on rows also bounds a full refetch, which asks for as many rows as are visible.
  FitToWindow(grid, size, TransferCache::kRows);
  RefetchPending = true;
  KeepCaretInside();
}

// This only moves the caret and deletes nothing. Two steps are one byte among the digits, but two
// bytes among the characters.
void HexView::Backspace() {
  for (int i = 0; i < manner_.backspace_steps; ++i) Press(ui::Key::kLeft);
}

void HexView::Tab() {
  // Two steps right pass over the separator and keep to the same digit: column 0 goes to 1 and
  // then to 3.
  if (!manner_.shows_characters) {
    Press(ui::Key::kRight);
    Press(ui::Key::kRight);
    return;
  }
  const int byte = ByteIn(grid.caret_column());
  const int target = IsCharacter(grid.caret_column()) ? byte * kColumnsPerByte : kHexColumns + byte;
  // Scrolls until the target is in view. With 40 cells and the view at column 0, byte 5's
  // character at column 53 brings the view to column 15 and the caret to cell 38.
  if (IsCharacter(target) && target - grid.EditorFirstColumn >= grid.VisibleCells - 1) {
    do {
      LineRight();
    } while (target - grid.EditorFirstColumn >= grid.VisibleCells);
  }
  while (target < grid.EditorFirstColumn) LineLeft();
  grid.CaretColumn = target - grid.EditorFirstColumn;
}

// The click is tried on a copy, so one on a separator or past the last row leaves the caret alone.
void HexView::Click(ui::Cell cell) {
  const auto clicked = ClickedView(grid, cell);
  if (clicked && clicked->caret_row() < EditorRowCount_ &&
      clicked->caret_column() <= LastColumn() && !IsSeparator(clicked->caret_column())) {
    grid = *clicked;
  }
}

void HexView::JumpTo(std::uint32_t address) {
  const int row = static_cast<int>(address / kBytesPerRow);
  grid.CaretLine = row > kJumpLine && grid.VisibleRows > kJumpLine ? kJumpLine : 0;
  grid.EditorTopRow = row - grid.CaretLine;
  grid.EditorFirstColumn = 0;
  grid.CaretColumn = static_cast<int>(address % kBytesPerRow) * kColumnsPerByte;
  RefetchPending = true;
  KeepCaretInside();
}

void HexView::ShowFirstColumn() {
  grid.EditorFirstColumn = 0;
  // The caret's column changes with the view: cell 2 was column 51 in a view from 49, and is now
  // the blank at column 2.
  LeaveSeparator();
}

std::optional<std::uint32_t> HexView::CaretAddress() const {
  if (EditorRowCount_ == 0) return std::nullopt;
  return grid.caret_row() * kBytesPerRow + ByteIn(grid.caret_column());
}

// Among the characters any code is taken, control codes too, so a caller must pick out its own
// keys first.
bool HexView::Takes(std::uint8_t character) const {
  return EditorRowCount_ != 0 && (IsCharacter(grid.caret_column()) || HexDigit(character));
}

std::uint8_t HexView::Typed(std::uint8_t character, std::uint8_t byte) const {
  if (IsCharacter(grid.caret_column())) return character;
  const std::uint8_t digit = HexDigit(character).value_or(0);
  const bool high = grid.caret_column() % kColumnsPerByte == 0;
  // With 0x3C under the caret, typing A gives 0xAC on the high digit and 0x3A on the low one.
  return high ? digit << 4 | (byte & 0x0F) : (byte & 0xF0) | digit;
}

ui::CellPicture HexView::Draw(const ByteAt& byte_at) const {
  ui::CellPicture picture = EmptyPicture(grid, EditorRowCount_ - 1, LastFirstColumn());
  const auto add = [&](std::string_view label, std::string_view row) {
    picture.lines.push_back(ShownLine(grid, label, row.substr(0, LastColumn() + 1)));
  };
  add(kAddressHeading, kHeading);
  const int end = std::min(grid.EditorTopRow + grid.VisibleRows, EditorRowCount_);
  for (int row = grid.EditorTopRow; row < end; ++row) {
    add(Format("%06lX  ", row * kBytesPerRow), RowText(row * kBytesPerRow, byte_at));
  }
  return picture;
}

int HexView::LastColumn() const { return manner_.shows_characters ? kLastCharacter : kLastDigit; }

int HexView::LastFirstColumn() const {
  return manner_.shows_characters ? kLastCharacter : kHexColumns - kColumnsPerByte;
}

void HexView::ScrollRows(ui::Scroll action, int thumb) {
  const int top = grid.EditorTopRow;
  // This is negative when the buffer has fewer rows than the window, and show_from raises it to 0.
  const int last_page = EditorRowCount_ - grid.VisibleRows;
  const auto show_from = [this](int row) {
    grid.EditorTopRow = std::max(row, 0);
    grid.CaretLine = 0;
    RefetchPending = true;
  };
  switch (action) {
    case ui::Scroll::kLineBack:
      if (top == 0) break;
      ScrollOneRowUp(grid);
      row_come_into_view = grid.EditorTopRow;
      break;
    case ui::Scroll::kLineForward:
      if (top >= EditorRowCount_ - 1) break;
      // A row comes into view only while there are more below the window: with 256 rows and 20
      // visible, that ends at top row 236. Line steps go on until the last row is at the top.
      if (top < last_page) row_come_into_view = top + grid.VisibleRows;
      ScrollOneRowDown(grid);
      break;
    case ui::Scroll::kPageBack: show_from(top - grid.VisibleRows); break;
    case ui::Scroll::kPageForward: show_from(std::min(top + grid.VisibleRows, last_page)); break;
    case ui::Scroll::kStart: show_from(0); break;
    case ui::Scroll::kEnd: show_from(last_page); break;
    case ui::Scroll::kThumb: show_from(thumb); break;
  }
}

void HexView::ScrollColumns(ui::Scroll action, int thumb) {
  if (action == ui::Scroll::kThumb) {
    grid.CaretColumn = 0;
    grid.EditorFirstColumn = std::clamp(thumb, 0, LastFirstColumn());
    // Stepping back from a separator begins the view on the low digit of the same byte.
    if (manner_.thumb_avoids_separators && IsSeparator(grid.EditorFirstColumn)) {
      --grid.EditorFirstColumn;
    }
    return;
  }
  const int steps = SidewaysSteps(action, manner_.pages_sideways);
  for (int i = 0; i < std::abs(steps); ++i) steps < 0 ? LineLeft() : LineRight();
}

// A step is one byte: three columns among the digits, one among the characters.
void HexView::LineLeft() {
  // From column 48 a step left is still three columns, to the last byte's digits at 45. LineRight
  // from 48 already moves by one, so the two tests differ.
  const int first = grid.EditorFirstColumn;
  ScrollToColumn(grid, std::max(first - (first > kHexColumns ? 1 : kColumnsPerByte), 0));
}

void HexView::LineRight() {
  const int first = grid.EditorFirstColumn;
  ScrollToColumn(grid,
                 std::min(first + (IsCharacter(first) ? 1 : kColumnsPerByte), LastFirstColumn()));
}

void HexView::StepLeft() {
  // The separator is stepped over: column 9 goes to 7. The caret may then be left of the view, and
  // the loop scrolls until it is not.
  grid.CaretColumn -= IsSeparator(grid.caret_column() - 1) ? 2 : 1;
  while (grid.CaretColumn < 0) LineLeft();
}

void HexView::StepRight() {
  grid.CaretColumn += IsSeparator(grid.caret_column() + 1) ? 2 : 1;
  // One cell is kept free after the caret. In a view of 65 cells, the last character at 63 doesn't
  // scroll.
  if (grid.CaretColumn >= grid.VisibleCells - 1) LineRight();
}

// At the edge of the digits or of the characters, the caret wraps within that part.
void HexView::Left() {
  // The column is saved because the loop changes it and must still know which part of the row it
  // began in. It goes along the row by single steps, so that the view scrolls with the caret.
  const int column = grid.caret_column();
  if (column != 0 && column != kHexColumns) return StepLeft();
  if (grid.caret_row() == 0) return;
  while (grid.caret_column() < (column == 0 ? kLastDigit : kLastCharacter)) StepRight();
  Up();
}

void HexView::Right() {
  const int column = grid.caret_column();
  if (column != kLastDigit && column != kLastCharacter) return StepRight();
  // On the last row there is nowhere to wrap to, so the caret stays. Elsewhere column 46 of row 4
  // leads to column 0 of row 5.
  if (grid.caret_row() >= EditorRowCount_ - 1) return;
  while (grid.caret_column() > (column == kLastDigit ? 0 : kHexColumns)) StepLeft();
  Down();
}

void HexView::Up() {
  const int line = grid.CaretLine;
  if (line == 0) ScrollRows(ui::Scroll::kLineBack, 0);
  grid.CaretLine = std::max(line - 1, 0);
}

void HexView::Down() {
  if (grid.caret_row() >= EditorRowCount_ - 1) return;
  const int line = grid.CaretLine;
  if (line == grid.VisibleRows - 1) ScrollRows(ui::Scroll::kLineForward, 0);
  grid.CaretLine = std::min(line + 1, grid.VisibleRows - 1);
}

void HexView::LeaveSeparator() {
  // The caret goes back to the digit before, except in the first cell, where that would be out of
  // view.
  if (IsSeparator(grid.caret_column())) grid.CaretColumn += grid.CaretColumn > 0 ? -1 : 1;
}

void HexView::KeepCaretInside() {
  const int last_row = std::max(EditorRowCount_ - 1, 0);
  // A smaller buffer can leave the view past its end. Going from 256 rows to 128 with top row 240
  // shows row 127 alone.
  if (grid.EditorTopRow > last_row) {
    grid.EditorTopRow = last_row;
    RefetchPending = true;
  }
  grid.CaretLine = std::min({grid.CaretLine, grid.VisibleRows - 1, last_row - grid.EditorTopRow});
  grid.CaretColumn = std::min(grid.CaretColumn, LastColumn() - grid.EditorFirstColumn);
  // Where the view may begin on a separator, the caret goes on to the digit after it: a digit
  // typed on the blank would change the byte before it.
  LeaveSeparator();
}

}  // namespace korvane
