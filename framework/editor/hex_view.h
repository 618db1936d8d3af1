// The caret and the scrolling of a hexadecimal view. A row shows 16 bytes as three columns each,
// and then, in the buffer editor, as 16 characters.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/editor/caret_view.h"

namespace korvane {

inline constexpr int kHexColumns = 16 * 3;  // two digits and a separator for each byte

struct HexManner {
  bool shows_characters = true;
  int backspace_steps = 2;
  bool pages_sideways = true;
  bool thumb_avoids_separators = true;
  bool resize_homes_the_caret = false;
};

class HexView final : public CaretView {
 public:
  explicit HexView(const HexManner& manner) : manner_(manner) {}

  // What scrolling has brought into view since these were last cleared: every row, or just one.
  bool RefetchPending = false;
  std::optional<int> row_come_into_view;

  // Both bring the caret back onto a row that exists and is shown.
  void SetRowCount(int rows);
  void Resize(ui::Cell size) override;

  void Backspace();
  // To the same byte in the other part of the row; without characters, on to the next byte.
  void Tab();
  void Click(ui::Cell cell) override;
  void JumpTo(std::uint32_t address);
  // The caret keeps its place on the screen.
  void ShowFirstColumn();

  // None while there are no rows.
  [[nodiscard]] std::optional<std::uint32_t> CaretAddress() const;
  // Whether the key changes the byte under the caret, and what it makes of it.
  [[nodiscard]] bool Takes(std::uint8_t character) const;
  [[nodiscard]] std::uint8_t Typed(std::uint8_t character, std::uint8_t byte) const;

  // A byte that is not known shows as "--".
  using ByteAt = std::function<std::optional<std::uint8_t>(std::uint32_t address)>;
  [[nodiscard]] ui::CellPicture Draw(const ByteAt& byte_at) const;

 private:
  [[nodiscard]] int LastColumn() const;
  [[nodiscard]] int LastFirstColumn() const;
  void ScrollRows(ui::Scroll action, int thumb) override;
  void ScrollColumns(ui::Scroll action, int thumb) override;
  void LineLeft();
  void LineRight();
  void StepLeft();
  void StepRight();
  void Left() override;
  void Right() override;
  void Up() override;
  void Down() override;
  void LeaveSeparator();
  void KeepCaretInside() override;

  HexManner manner_;
  int EditorRowCount_ = 0;
};

}  // namespace korvane
