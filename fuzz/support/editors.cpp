/*
 * Drives an editor through its real window and checks what that window shows. MoveAbout and
 * TypeHex draw their choices from Input and act on the widgets, while ShownRows, FindCaret and
 * ExpectHexScreen read the screen back. TypeHex also makes the expected change to a model of the
 * bytes, and ExpectHexScreen compares the screen with such a model, so both need the same bytes.
 */
#include "fuzz/support/editors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <cctype>

#include "framework/editor/grid_view.h"
#include "framework/editor/hex_view.h"

namespace korvane::fuzz {
namespace {

constexpr std::size_t kFirstCharacterColumn = kHexColumns;  // the characters follow the digits
constexpr std::string_view kDigits = "0123456789ABCDEF";

// The order of the two bars is not relied on: the first is taken if its orientation fits the axis,
// otherwise the second. Both must be direct children of the editor.
QScrollBar& ScrollBar(test::Window editor, ui::Axis axis) {
  const auto bars = editor.widget().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
  const bool first = (bars[0]->orientation() == Qt::Vertical) == (axis == ui::Axis::kVertical);
  return *bars[first ? 0 : 1];
}

void Scroll(Input& input, test::Window editor) {
  const auto axis = static_cast<ui::Axis>(input.Below(2));
  const auto action =
      static_cast<ui::Scroll>(input.Below(static_cast<int>(ui::Scroll::kThumb) + 1));
  editor.Scroll(axis, action, input.Below(ScrollBar(editor, axis).maximum() + 1));
}

bool IsSeparator(std::size_t column) { return column < kFirstCharacterColumn && column % 3 == 2; }

// Each byte takes three digit columns (high, low, separator) and later one character column:
// column 4 is the low digit of byte 1, and kFirstCharacterColumn + 5 is the character of byte 5.
std::size_t ByteIn(std::size_t column) {
  return column < kFirstCharacterColumn ? column / 3 : column - kFirstCharacterColumn;
}

char ShownFor(std::uint8_t byte, std::size_t column) {
  // std::isprint follows the C locale, which may count bytes from 0x80 up as printable; the second
  // test turns them into '.' all the same.
  if (column >= kFirstCharacterColumn) return std::isprint(byte) != 0 && byte < 0x80 ? byte : '.';
  return kDigits[column % 3 == 0 ? byte >> 4 : byte & 0x0F];
}

}  // namespace

void MoveAbout(Input& input, test::Window editor) {
  constexpr std::string_view kKeys[] = {"Left", "Right",  "Up",   "Down",
                                        "PgUp", "PgDown", "Home", "End"};
  const int action = input.Below(16);
  if (action < 7) {
    editor.Press(input.Pick(kKeys), input.OneIn(8) ? input.Below(70) : 1);
  } else if (action < 12) {
    Scroll(input, editor);
  } else if (action < 15) {
    editor.ClickCell({input.Below(100), input.Below(30)});
  } else {
    // Now and then it is taller than the rows that the buffer editor can keep.
    editor.ResizeToCells({input.Below(100), input.OneIn(32) ? 270 : input.Below(30)});
  }
}

std::uint8_t PickCharacter(Input& input, std::string_view likely) {
  const std::uint8_t character = input.OneIn(4) ? input.Byte() : input.Pick(likely);
  return character == ui::kEscape ? ' ' : character;
}

void TypeCharacter(test::Window editor, std::uint8_t character) {
  QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
  QApplication::sendEvent(editor.widget().focusWidget(), &event);
}

std::vector<ShownRow> ShownRows(test::Window editor, int label_base) {
  const test::Lines lines = editor.Cells();
  const std::size_t first_column = ScrollBar(editor, ui::Axis::kHorizontal).value();
  std::vector<ShownRow> rows;
  for (const std::string& line : std::span(lines).subspan(1)) {
    rows.push_back(
        {std::stoul(line, nullptr, label_base), first_column, line.substr(kLabelColumns)});
  }
  return rows;
}

CaretPlace FindCaret(test::Window editor, int label_base) {
  const std::vector<ShownRow> rows = ShownRows(editor, label_base);
  const std::size_t line = editor.Caret().line - 1;
  const std::size_t column = editor.Caret().column - kLabelColumns;
  EXPECT_LT(line, rows.size());
  EXPECT_LT(column, rows[line].text.size());
  return {rows[line].label, rows[line].first_column + column};
}

void TypeHex(Input& input, test::Window editor, std::span<std::uint8_t> bytes) {
  const std::uint8_t character = PickCharacter(input, "09afAF\b\t");
  if (!bytes.empty() && character != ui::kBackspace && character != ui::kTab) {
    // Read before the key is sent, because typing may move the caret.
    const auto [row, column] = FindCaret(editor, 16);
    std::uint8_t& byte = bytes[row + ByteIn(column)];
    const std::size_t digit = kDigits.find(static_cast<char>(std::toupper(character)));
    if (column >= kFirstCharacterColumn) {
      byte = character;
    } else if (digit != std::string_view::npos) {
      // With 0x3C under the caret, 'a' makes 0xAC on the high digit and 0x3A on the low one. A
      // character that is no digit changes nothing here but is still sent.
      byte = column % 3 == 0 ? digit << 4 | (byte & 0x0F) : (byte & 0xF0) | digit;
    }
  }
  TypeCharacter(editor, character);
}

void ExpectHexScreen(test::Window editor, std::span<const std::uint8_t> bytes, Allowed allowed) {
  if (!bytes.empty()) EXPECT_FALSE(IsSeparator(FindCaret(editor, 16).column));
  for (const ShownRow& row : ShownRows(editor, 16)) {
    EXPECT_LT(row.label, bytes.size());
    // Starts as a copy of the row, so that skipped cells equal themselves and only the overwritten
    // ones can differ.
    std::string wanted = row.text;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      const std::size_t column = row.first_column + i;
      if (IsSeparator(column) || (allowed.unknown_bytes && (wanted[i] == '-' || wanted[i] == ' ')))
        continue;
      wanted[i] = ShownFor(bytes[row.label + ByteIn(column)], column);
    }
    EXPECT_EQ(row.text, wanted) << "in the row at " << row.label;
  }
}

}  // namespace korvane::fuzz
