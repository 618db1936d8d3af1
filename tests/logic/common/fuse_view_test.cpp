// The fuse editor's caret and scrolling, without a window.
#include "logic/common/fuse_view.h"

#include <gmock/gmock.h>

#include <random>

#include "logic/common/fuse_map.h"

namespace korvane::logic {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ui::Axis;
using ui::Key;
using ui::Scroll;

// An EP610 has 162 rows of 40 and one of 2. The window shows 10 rows of 16.
constexpr int kFuses = 6482;

// The address takes eight columns, six digits and two blanks, and the heading one line, so 16
// cells by 10 rows are left.
FuseView MakeView(int cells = kFuses, int row_length = 40, bool pages_sideways = false) {
  FuseView view(pages_sideways);
  view.SetShape(cells, row_length);
  view.Resize({8 + 16, 1 + 10});
  return view;
}

// The view after walking there from the first fuse.
FuseView ViewAt(int fuse) {
  FuseView view = MakeView();
  // Walking scrolls the window on the way, and the expected positions count on that: at fuse 399,
  // row 9 column 39, it already starts at column 24, and at 6003, row 150, its top row is 141.
  for (int i = 0; i < fuse; ++i) view.Press(Key::kRight);
  return view;
}

// Paging moves the top row by ten and puts the caret on the first line in its old column: from
// 6003 the top goes from 141 to 131, and 131 * 40 + 3 is 5243. The last row has two cells, so Down
// from 6445 would reach 6485 and nothing moves, while 6441 gets to 6481.
TEST(FuseView, KeysAtTheEdges) {
  const struct {
    int from;
    Key key;
    int to, top_row, first_column;
  } cases[] = {
      {0, Key::kLeft, 0, 0, 0},
      {5, Key::kUp, 5, 0, 0},
      {15, Key::kRight, 16, 0, 1},
      {39, Key::kRight, 40, 0, 0},
      {40, Key::kLeft, 39, 0, 24},
      {399, Key::kRight, 400, 1, 0},
      {363, Key::kDown, 403, 1, 0},
      {6481, Key::kRight, 6481, 153, 0},
      {6481, Key::kDown, 6481, 153, 0},
      {6445, Key::kDown, 6445, 152, 0},
      {6441, Key::kDown, 6481, 153, 0},
      {83, Key::kPageDown, 403, 10, 0},
      {6003, Key::kPageUp, 5243, 131, 0},
      {603, Key::kPageUp, 3, 0, 0},
      {6443, Key::kPageDown, 6443, 161, 0},
      {6003, Key::kHome, 3, 0, 0},
      {3, Key::kEnd, 6123, 153, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "from " << test.from << " to " << test.to);
    FuseView view = ViewAt(test.from);
    view.Press(test.key);
    EXPECT_EQ(view.CaretCell(), test.to);
    EXPECT_EQ(view.grid.EditorTopRow, test.top_row);
    EXPECT_EQ(view.grid.EditorFirstColumn, test.first_column);
  }
}

TEST(FuseView, ScrollBarsKeepTheCaretOnItsFuseWhileThatIsShown) {
  FuseView view = ViewAt(41);
  for (const int fuse : {41, 82}) {
    view.Scroll(Axis::kVertical, Scroll::kLineForward, 0);
    view.Scroll(Axis::kHorizontal, Scroll::kLineForward, 0);
    EXPECT_EQ(view.CaretCell(), fuse);
  }
  view.Scroll(Axis::kVertical, Scroll::kLineBack, 0);
  view.Scroll(Axis::kHorizontal, Scroll::kLineBack, 0);
  EXPECT_EQ(view.CaretCell(), 82);

  // The thumb's position is the new first row or column. Fuse 82 is then out of sight, so the
  // caret lands in the corner: 100 * 40 + 30.
  view.Scroll(Axis::kVertical, Scroll::kThumb, 100);
  view.Scroll(Axis::kHorizontal, Scroll::kThumb, 30);
  EXPECT_EQ(view.CaretCell(), 4030);
}

TEST(FuseView, ASidewaysPageIsTwoStepsOrNone) {
  for (const bool pages : {false, true}) {
    FuseView view = MakeView(kFuses, 40, pages);
    view.Scroll(Axis::kHorizontal, Scroll::kPageForward, 0);
    EXPECT_EQ(view.grid.EditorFirstColumn, pages ? 2 : 0);
  }
}

TEST(FuseView, TakesOnlyClicksOnCells) {
  FuseView view = MakeView(23, 10);
  view.Click({8 + 2, 3});
  EXPECT_EQ(view.CaretCell(), 22);
  // In turn: the address, the heading, the column after a full row, cell 23 just past the end, and
  // the line below the last row.
  for (const ui::Cell outside : {ui::Cell{7, 1}, {8, 0}, {8 + 10, 1}, {8 + 3, 3}, {8, 4}}) {
    view.Click(outside);
    EXPECT_EQ(view.CaretCell(), 22);
  }
}

TEST(FuseView, DrawsNumberedRowsFromTheFirstColumnShown) {
  const Cells cells = {'1', '0', '.', '1', 0x00, 'x', '1', '1', '1'};
  FuseView view = MakeView(9, 4);
  EXPECT_THAT(view.Draw(cells).lines,
              ElementsAre(" ADDR   ", "000000  10.1", "000004  0011", "000008  1"));

  // The last row has one cell, fewer than the two scrolled away, so just its address is left.
  view.Scroll(Axis::kHorizontal, Scroll::kThumb, 2);
  const ui::CellPicture picture = view.Draw(cells);
  EXPECT_THAT(picture.lines, ElementsAre(" ADDR   ", "000000  .1", "000004  11", "000008  "));
  EXPECT_THAT(picture.horizontal, FieldsAre(3, 2));
  EXPECT_THAT(picture.vertical, FieldsAre(1, 0));
}

TEST(FuseView, ShowsAtMost24Rows) {
  FuseView view = MakeView();
  view.Resize({80, 31});
  EXPECT_EQ(view.Draw(Cells(kFuses)).lines.size(), 1U + 24);
}

TEST(FuseView, NeverScrollsAboveTheFirstRowOfASmallDevice) {
  FuseView view = MakeView(23, 10);
  view.Press(Key::kEnd);
  EXPECT_EQ(view.grid.EditorTopRow, 0);
  // Three rows fit the window, so End stopped at 0. Page Down stops with the last full row on top,
  // which is row 1 for 23 cells in tens.
  view.Press(Key::kPageDown);
  EXPECT_EQ(view.grid.EditorTopRow, 1);
}

// Typing writes to the caret's cell unchecked, and the user must see which that is.
TEST(FuseView, TheCaretStaysOnACellInSightWhateverHappens) {
  // The seed is fixed, so the step number printed on a failure leads to the same action again.
  std::minstd_rand random(1);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  FuseView view = MakeView(kFuses, 40, true);
  int cells = kFuses;
  for (int i = 0; i < 100000; ++i) {
    const int action = below(20);
    if (action == 0) {
      const int row_length = 1 + below(50);
      cells = row_length + below(300);
      view.SetShape(cells, row_length);
    } else if (action == 1) {
      view.Resize({below(60), below(30)});
    } else if (action == 2) {
      view.Click({below(60), below(30)});
    } else if (action < 8) {
      view.Scroll(static_cast<Axis>(below(2)), static_cast<Scroll>(below(7)), below(50));
    } else {
      view.Press(static_cast<Key>(below(8)));
    }
    const GridView& grid = view.grid;
    ASSERT_TRUE(grid.EditorTopRow >= 0 && grid.EditorFirstColumn >= 0) << i;
    ASSERT_TRUE(grid.CaretLine >= 0 && grid.CaretLine < grid.VisibleRows) << i;
    ASSERT_TRUE(grid.CaretColumn >= 0 && grid.CaretColumn <= grid.VisibleCells) << i;
    // The limits on line and column alone would let the caret into the missing part of a short
    // last row.
    ASSERT_LT(view.CaretCell(), cells) << i;
  }
}

}  // namespace
}  // namespace korvane::logic
