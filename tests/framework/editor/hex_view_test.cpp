// The caret and scroll rules, without a window.
#include "framework/editor/hex_view.h"

#include <gmock/gmock.h>

#include <random>

namespace korvane {
namespace {

using ui::Axis;
using ui::Key;
using ui::Scroll;

// The top row, the caret's row, the first column shown and the caret's column.
using Place = std::array<int, 4>;

// Checks the caret and scroll arithmetic on bare HexView objects: ViewAt sets up a place, a call
// moves it, and PlaceOf reads the place back. A place counts from the first row and column of the
// data, while the grid keeps the caret relative to what is shown, so the helpers convert. In a
// row, byte n has its digits at columns 3n and 3n + 1 with a blank after them, and its character
// at 48 + n. The last test makes random calls and checks the rules that must hold after each.
Place PlaceOf(const HexView& view) {
  const GridView& grid = view.grid;
  return {grid.EditorTopRow, grid.caret_row(), grid.EditorFirstColumn, grid.caret_column()};
}

// 100 rows, of which 20 are shown.
HexView ViewAt(Place place, int cells = 72, const HexManner& manner = {}) {
  HexView view(manner);
  view.SetRowCount(100);
  // The address takes 8 columns and the heading one line, on top of the cells and the 20 rows.
  view.Resize({8 + cells, 21});
  // The place is set after Resize, which can itself move the caret, as it does with
  // resize_homes_the_caret.
  view.grid.EditorTopRow = place[0];
  view.grid.CaretLine = place[1] - place[0];
  view.grid.EditorFirstColumn = place[2];
  view.grid.CaretColumn = place[3] - place[2];
  return view;
}

TEST(HexView, Keys) {
  // Right steps over the blank from 1 to 3, goes from 46, a row's last digit, to column 0 of the
  // next row, and from 63, the last character, to 48. PageDown from top row 70 is held at 80, the
  // last that fills the view with 20 of 100 rows. The page keys, Home and End leave the caret on
  // the top row shown.
  const struct {
    Place from;
    Key key;
    Place to;
  } kCases[] = {
      {{0, 0, 0, 1}, Key::kRight, {0, 0, 0, 3}},
      {{0, 0, 0, 3}, Key::kLeft, {0, 0, 0, 1}},
      {{0, 0, 0, 46}, Key::kRight, {0, 1, 0, 0}},
      {{0, 19, 0, 63}, Key::kRight, {1, 20, 0, 48}},
      {{80, 99, 0, 46}, Key::kRight, {80, 99, 0, 46}},
      {{5, 5, 0, 0}, Key::kLeft, {4, 4, 0, 46}},
      {{0, 1, 0, 48}, Key::kLeft, {0, 0, 0, 63}},
      {{0, 0, 0, 0}, Key::kLeft, {0, 0, 0, 0}},
      {{0, 0, 0, 4}, Key::kUp, {0, 0, 0, 4}},
      {{90, 99, 0, 4}, Key::kDown, {90, 99, 0, 4}},
      {{5, 9, 0, 4}, Key::kPageUp, {0, 0, 0, 4}},
      {{5, 9, 0, 4}, Key::kPageDown, {25, 25, 0, 4}},
      {{70, 75, 0, 4}, Key::kPageDown, {80, 80, 0, 4}},
      {{50, 55, 0, 4}, Key::kHome, {0, 0, 0, 4}},
      {{50, 55, 0, 4}, Key::kEnd, {80, 80, 0, 4}},
  };
  for (const auto& each : kCases) {
    HexView view = ViewAt(each.from);
    view.Press(each.key);
    EXPECT_EQ(PlaceOf(view), each.to) << "from " << testing::PrintToString(each.from);
  }
}

TEST(HexView, ScrollBars) {
  // The caret keeps its place until that leaves the view: with top row 4 the last row shown is 23,
  // so a caret on 24 is pulled to 23. Unlike the keys, a scroll bar can go on to top row 99. A
  // line sideways is 3 columns, the width of a byte.
  const struct {
    Place from;
    Axis axis;
    Scroll action;
    Place to;
  } kCases[] = {
      {{5, 9, 0, 0}, Axis::kVertical, Scroll::kLineBack, {4, 9, 0, 0}},
      {{5, 24, 0, 0}, Axis::kVertical, Scroll::kLineBack, {4, 23, 0, 0}},
      {{98, 98, 0, 0}, Axis::kVertical, Scroll::kLineForward, {99, 99, 0, 0}},
      {{99, 99, 0, 0}, Axis::kVertical, Scroll::kLineForward, {99, 99, 0, 0}},
      {{5, 9, 0, 0}, Axis::kVertical, Scroll::kThumb, {11, 11, 0, 0}},
      {{0, 0, 45, 50}, Axis::kHorizontal, Scroll::kPageForward, {0, 0, 49, 50}},
      {{0, 0, 49, 50}, Axis::kHorizontal, Scroll::kPageBack, {0, 0, 45, 50}},
      {{0, 0, 0, 1}, Axis::kHorizontal, Scroll::kLineForward, {0, 0, 3, 4}},
      {{0, 0, 3, 22}, Axis::kHorizontal, Scroll::kLineBack, {0, 0, 0, 19}},
      {{0, 0, 0, 6}, Axis::kHorizontal, Scroll::kThumb, {0, 0, 10, 10}},  // 11 is a separator
  };
  for (const auto& each : kCases) {
    HexView view = ViewAt(each.from, 20);
    view.Scroll(each.axis, each.action, 11);
    EXPECT_EQ(PlaceOf(view), each.to) << "from " << testing::PrintToString(each.from);
  }
}

TEST(HexView, TabGoesToTheSameByteAndScrollsToIt) {
  HexView view = ViewAt({0, 0, 12, 28}, 20);
  view.Tab();
  // Column 28 was the second digit of byte 9, whose character is at 48 + 9 = 57. Twenty columns
  // show it from a first column of 38 on, and the view begins at 39, where a byte starts.
  EXPECT_EQ(PlaceOf(view), (Place{0, 0, 39, 57}));
  view.Tab();
  // Back among the digits, the caret is on the first one of byte 9, 27, and the view begins there.
  EXPECT_EQ(PlaceOf(view), (Place{0, 0, 27, 27}));
  view.Backspace();
  EXPECT_EQ(PlaceOf(view), (Place{0, 0, 24, 24}));
}

TEST(HexView, AJumpShowsThreeRowsAboveItsTargetIfThereAreMore) {
  HexView view = ViewAt({50, 55, 9, 12});
  view.JumpTo(0x123);
  // 0x123 is byte 3 of row 0x12, so the column is 9 and the top row 0x12 - 3 = 0x0F.
  EXPECT_EQ(PlaceOf(view), (Place{0x0F, 0x12, 0, 9}));
  view.JumpTo(0x30);
  // Row 3 has exactly three rows above it, not more, and so becomes the top row itself.
  EXPECT_EQ(PlaceOf(view), (Place{3, 3, 0, 0}));
}

TEST(HexView, OnlyAClickOnAByteMovesTheCaret) {
  HexView view = ViewAt({90, 90, 0, 0});
  // These are, in turn, on the address, on the heading, on the blank after byte 0, past the last
  // character, and on row 100, one past the end.
  for (const ui::Cell beside : {ui::Cell{7, 2}, {11, 0}, {10, 2}, {72, 2}, {11, 11}}) {
    view.Click(beside);
    EXPECT_EQ(PlaceOf(view), (Place{90, 90, 0, 0})) << beside.column << ", " << beside.line;
  }
  view.Click({71, 10});
  EXPECT_EQ(view.CaretAddress(), 99 * 16 + 15U);
}

// A resize that puts the caret at the first column shown, where the view begins on a blank.
TEST(HexView, AResizeThatHomesTheCaretPutsItOnTheNextDigit) {
  HexView view =
      ViewAt({5, 9, 0, 7}, 20, {.thumb_avoids_separators = false, .resize_homes_the_caret = true});
  // Column 11 is the blank after byte 3, and this manner lets the view begin there.
  view.Scroll(Axis::kHorizontal, Scroll::kThumb, 11);
  // The caret leaves the place where the scroll put it, so the resize has something to bring back.
  view.Press(Key::kRight);
  view.Resize({8 + 24, 12});
  EXPECT_EQ(PlaceOf(view), (Place{5, 5, 11, 12}));
}

void DoAnything(HexView& view, std::mt19937& random) {
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  // Half of the twelve numbers press a key and two scroll; the others have one each.
  switch (below(12)) {
    // A size may be zero, or too narrow for the 8 columns of the address.
    case 0: return view.Resize({below(90), below(12)});
    case 1: return view.Tab();
    case 2: return view.Click({below(90), below(12)});
    case 3: return view.JumpTo(below(8 * 16));
    case 4:
    case 5: return view.Scroll(Axis(below(2)), Scroll(below(7)), below(64));
    default: return view.Press(Key(below(8)));
  }
}

TEST(HexView, TheCaretIsAlwaysOnAByteInAWindowOfAnySize) {
  const HexManner kManners[] = {
      {},
      {.shows_characters = false},
      {.backspace_steps = 1, .pages_sideways = false, .thumb_avoids_separators = false},
      {.backspace_steps = 1,
       .pages_sideways = false,
       .thumb_avoids_separators = false,
       .resize_homes_the_caret = true},
  };
  for (const HexManner& manner : kManners) {
    const bool characters = manner.shows_characters;
    HexView view(manner);
    view.SetRowCount(8);
    // The fixed seed restarts the same series for each manner, so the step printed on a failure
    // can be reached again.
    std::mt19937 random(1);
    for (int step = 0; step < 100'000; ++step) {
      DoAnything(view, random);
      const int column = view.grid.caret_column();
      ASSERT_LT(view.CaretAddress().value(), 8U * 16) << step;
      // This also demands that VisibleRows is at least 1, even after a resize to no lines.
      ASSERT_TRUE(view.grid.CaretLine >= 0 && view.grid.CaretLine < view.grid.VisibleRows) << step;
      ASSERT_TRUE(column < 48 ? column >= 0 && column % 3 != 2 : characters && column < 64) << step;
    }
  }
}

}  // namespace
}  // namespace korvane
