// Editing in Qualen and Sorvin, whose editors show a small PAL inside its larger array; and how the
// editors of Nessel and the family differ.
#include <algorithm>

#include "tests/logic/sisters.h"

namespace korvane::test::sisters {
namespace {

using logic::kCalcSum;
using logic::kFill;

// The editor has a heading line, and eight columns for its labels.
constexpr ui::Cell CellAt(int row, int column) { return {column + 8, row + 1}; }

// Adds up one character over every row the editor shows; the key of a row, its first cell, plays
// no part.
int CountCells(const Window& editor, char cell) {
  int count = 0;
  for (const auto& [first, row] : EditorRows(editor)) count += std::ranges::count(row, cell);
  return count;
}

TEST(FuseLayout, AnEditReachesItsJedecFuse) {
  Rig rig;
  rig.Start(qualen::kDefinition, "RICOH", "10P8B");
  const Window editor = OpenEditor(rig);
  editor.ClickCell(CellAt(0, 6));  // no fuse
  editor.Type("1");
  EXPECT_EQ(rig.beeps, 1);

  editor.ClickCell(CellAt(8, 8));
  editor.Type("1");
  editor.Click(kCalcSum);
  // Fuse 86 is bit 6 of byte 10, counted from the lowest bit, so it alone gives 40h.
  EXPECT_THAT(rig.boxes, ElementsAre("Check Sum: CheckSum = 0040"));
  editor.Press("Esc");
  std::string fuses(664, '0');
  fuses[4 * 20 + 6] = '1';
  EXPECT_EQ(BufferedFuses(rig, 664), fuses);
}

TEST(FuseLayout, FillLeavesTheGapsAlone) {
  Rig rig;
  rig.Start(qualen::kDefinition, "RICOH", "10P8B");
  const Window editor = OpenEditor(rig);
  rig.Open(editor, kFill, [](Window box) { box.Click(ui::kOk); });
  EXPECT_EQ(CountCells(editor, '1'), 664);
  // The fill must skip 1408 of the 2072 cells; a 1 in a gap would change both counts.
  EXPECT_EQ(CountCells(editor, '.'), 1408);
}

TEST(FuseLayout, FollowsATypeWithTheSameFuseCount) {
  Rig rig;
  rig.Start(sorvin::kDefinition, "MMI PAL", "16L2/-2");
  const std::string fuses = RandomFuses(512);
  LoadFuses(rig, fuses);
  const Window editor = OpenEditor(rig);
  // Rows are keyed by their first cell, so this is row 24, where the first 32 fuses of this type
  // are shown.
  EXPECT_EQ(EditorRows(editor).at(24 * 32), fuses.substr(0, 32));
  editor.Press("End");

  rig.Forget();
  rig.ChooseDevice("TI TIBPAL", "TIBPAD16N8-7");
  // The change of type only lays the same 512 fuses out anew, now from row 0 and without gaps; the
  // upload waits for Esc.
  EXPECT_EQ(rig.TakeSent(), "");
  EXPECT_EQ(EditorRows(editor).at(0), fuses.substr(0, 32));
  EXPECT_EQ(CountCells(editor, '.'), 0);
  editor.Press("Esc");
  // Registers 10h and 11h hold 00 and 02, low byte first: 0200h = 512 fuses.
  EXPECT_THAT(rig.TakeSent(), EndsWith(Register(0x10, 0x00) + Register(0x11, 0x02) +
                                       Register(0x1B, 0x01) + Frame('U') + fuses + Zeros(1)));
}

TEST(FuseLayout, IsRightOfflineAndKeepsTheEdits) {
  Rig rig;
  rig.line.programmer_port = 1;
  rig.Start(sorvin::kDefinition);
  Window editor = OpenEditor(rig);
  EXPECT_EQ(EditorRows(editor).at(0), "000000..00..00..00..00..00..0000");
  editor.ClickCell(CellAt(8, 8));
  editor.Type("1");
  rig.Forget();
  editor.Press("Esc");
  EXPECT_THAT(rig.boxes, ElementsAre("UPLOAD: RS232 ERROR !"));

  std::string fuses(320, '0');
  fuses[2 * 20 + 6] = '1';
  // The same cell is fuse 46 in this type, bit 6 of byte 5, so the sum is 0040 again although the
  // upload failed.
  EXPECT_EQ(ShownChecksum(rig), "0040");
  EXPECT_EQ(SaveFuses(rig).fuses, fuses);

  // Fuse 46 is now in the second row of 24, which is row 9 of the array.
  rig.ChooseDevice("MMI PAL", "12L6/-2");
  editor = OpenEditor(rig);
  // Fuse 46 is number 22 of its row. Fuses 0 to 9 fill columns 0 to 9, three pairs follow, and
  // fuse 16 is at column 24, which puts 22 at column 30.
  EXPECT_EQ(EditorRows(editor).at(9 * 32), "0000000000..00..00..00..00000010");
}

TEST(PldEditors, OnlyTheFamilysKnowTabAndKeepTheirPlace) {
  for (const bool family : {true, false}) {
    Rig rig;
    rig.Start(family ? orrin::kDefinition : nessel::kDefinition);
    const Window editor = OpenEditor(rig);
    editor.Press("Down");
    editor.Press("Tab");
    EXPECT_EQ(editor.Caret(), CellAt(1, family ? 2 : 0));
    editor.Press("Esc");
    EXPECT_EQ(OpenEditor(rig).Caret(), family ? CellAt(1, 2) : CellAt(0, 0));
  }
}

}  // namespace
}  // namespace korvane::test::sisters
