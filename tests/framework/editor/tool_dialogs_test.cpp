// The tools in the editor's menu.
#include "framework/editor/tool_controls.h"
#include "tests/framework/alvern_fixture.h"

namespace korvane::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

// Opens the editor's tools, fills in their dialogs and checks the buffer, the caret's row, the
// boxes and the frames sent. Use opens a tool and hands its dialog to Submit, which takes the
// fields in Tab order, so a case lists them in that order and may leave out the last ones. Where a
// field is empty or left out, the tool falls back on the value it remembers, if it has one. Tests
// that look into an open dialog call rig.Open themselves.
class AlvernTools : public AlvernFixture {
 protected:
  // Types the fields in their Tab order and presses OK.
  static void Submit(Window box, const Lines& fields) {
    for (const std::string& text : fields) {
      box.Enter(box.FocusedControl(), text);
      box.Press("Tab");
    }
    box.Click(ui::kOk);
  }

  void Use(int tool, const Lines& fields) {
    rig.Open(editor, tool, [&](Window box) { Submit(box, fields); });
  }

  std::string CaretRow() const { return editor.Cells().at(editor.Caret().line); }

  Window editor = OpenEditor();
};

TEST_F(AlvernTools, FillWritesItsRangeAndRemembersIt) {
  Use(kFill, {"100", "11FF", "5a"});
  // Both ends belong to the range: 100 to 11FF is 0x1100 bytes. The bytes at FF and 1200 must not
  // be touched.
  EXPECT_THAT(InBuffer(0x100, 0x1100), Each(0x5A));
  EXPECT_NE(InBuffer(0xFF, 1), Bytes{0x5A});
  EXPECT_NE(InBuffer(0x1200, 1), Bytes{0x5A});
  EXPECT_EQ(editor.Caret(), (ui::Cell{8, 4}));
  EXPECT_THAT(CaretRow(), StartsWith("000100  5A"));

  Use(kFill, {"", "101", "00"});
  // The empty start means the 100 of the run before, so 100 and 101 are cleared and 102 keeps its
  // 5A.
  EXPECT_THAT(CaretRow(), StartsWith("000100  00 00 5A"));
}

TEST_F(AlvernTools, MoveSwapAndJumpShowTheirPlace) {
  const Bytes data = RandomBytes(0x2000);
  PutInBuffer(0, data);
  // The target, 800 to 27FF, overlaps the source. A copy from the low end upwards would overwrite
  // 800 to 1FFF before reading it.
  Use(kMove, {"0", "1FFF", "800"});
  EXPECT_EQ(InBuffer(0x800, 0x2000), data);
  EXPECT_THAT(CaretRow(), StartsWith("000800"));

  PutInBuffer(0x20, {0x12, 0x34, 0x56});
  Use(kSwap, {"20", "21"});
  // The two digits of a byte change places, 12 to 21; the 56 at 22 lies outside the range.
  EXPECT_THAT(CaretRow(), StartsWith("000020  21 43 56"));

  Use(kJump, {"123"});
  EXPECT_THAT(CaretRow(), StartsWith("000120"));
  EXPECT_EQ(editor.Caret(), (ui::Cell{8 + 9, 4}));
}

TEST_F(AlvernTools, CalcSumAsksTheProgrammerAndNothingElse) {
  Use(kCalcSum, {"10", "12"});
  // 10 to 12 is three bytes, and three times FF is 02FD.
  EXPECT_EQ(rig.TakeSent(), Frame('S', {0x00, 0x10, 0x00, 3, 1, 1}) + Zeros(1));
  rig.line.faults.refuse_after_frames = 0;
  // No fields are given, so the remembered range is used again; the refusal shows as dashes in
  // place of a sum.
  Use(kCalcSum, {});
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("CHECKSUM:     Checksum = 02FD    ",
                                           "CHECKSUM:     Checksum = ----    "));
  EXPECT_EQ(rig.main_window().Text(kChecksumText), "F000");
}

TEST_F(AlvernTools, RefusedValuesTransferNothing) {
  // 20000 is one past the end of 128K. The move fails by one byte too: 1A001 + 5FFF = 20000. The
  // euro sign has no Latin-1 code. For a range that ends before it starts, the ASCII search names
  // the end address, but the binary search, given a lone 5, names its data.
  const struct {
    int tool;
    Lines fields;
    std::string_view box;
  } kCases[] = {
      {kCalcSum, {"20000"}, "CHECKSUM: START ADDRESS ERROR"},
      {kFill, {"0", "20000"}, "FULL: END ADDRESS ERROR"},
      {kFill, {"0", "1", ""}, "FULL: DATA ERROR"},
      {kJump, {"20000"}, "JUMP ADDRESS: START ADDRESS ERROR"},
      {kSwap, {"1000", ""}, "SWAP: END ADDRESS ERROR"},
      {kMove, {"0", "5FFF", "1A001"}, "MOVE: DESTIATION ADDRESS ERROR"},
      {kSearchAscii, {"2", "1", ""}, "SEARCH: END ADDRESS ERROR"},
      {kSearchAscii, {"0", "1", ""}, "SEARCH: SEARCH DATA ERROR"},
      {kSearchAscii, {"0", "1", "5€"}, "SEARCH: SEARCH DATA ERROR"},
      {kSearchBinary, {"2", "1", "5"}, "SEARCH: SEARCH DATA ERROR"},
  };
  for (const auto& each : kCases) {
    rig.Open(editor, each.tool, [&](Window box) {
      rig.Forget();
      Submit(box, each.fields);
      EXPECT_THAT(rig.TakeBoxes(), ElementsAre(each.box));
      EXPECT_EQ(rig.TakeSent(), "");
      EXPECT_TRUE(box.IsOpen());
    });
  }
}

TEST_F(AlvernTools, ASearchListsItsMatchesAndGoesToTheChosenOne) {
  PutInBuffer(0x200, ToBytes("AAAAaa"));
  PutInBuffer(0xFFF, ToBytes("AA"));
  rig.Open(editor, kSearchAscii, [](Window box) {
    Submit(box, {"0", "1FFF", "AA"});
    // Matches do not overlap: after 200 the search goes on at 202, so 201 is not listed. The match
    // at FFF lies across a 4K boundary.
    EXPECT_THAT(box.Items(kMatchList), ElementsAre("000200", "000202", "000FFF"));
    box.Choose(kMatchList, "000FFF");
    box.Press("Return");
    EXPECT_FALSE(box.IsOpen());
  });
  EXPECT_THAT(CaretRow(), StartsWith("000FF0"));

  rig.Open(editor, kSearchBinary, [](Window box) {
    // The binary search opens with the three matches of the ASCII search, so the two share their
    // list.
    EXPECT_THAT(box.Items(kMatchList), SizeIs(3));
    Submit(box, {"", "", "41616"});
    // An odd number of digits is accepted: 41616 finds the 41 61 61 at 203.
    EXPECT_THAT(box.Items(kMatchList), ElementsAre("000203"));
    box.Choose(kMatchList, "000203");  // it counts after Cancel too
  });
  EXPECT_THAT(CaretRow(), StartsWith("000200"));
}

TEST_F(AlvernTools, ATextIsSearchedForByItsFirstEightLatin1Codes) {
  // The eight codes end with the b, so the ? in the place of the c does not matter here; at 0x200
  // it stands in the place of the b and prevents a match.
  PutInBuffer(0x100, {'G', 'r', 0xFC, 0xDF, 'e', ' ', 'a', 'b', '?'});
  PutInBuffer(0x200, {'G', 'r', 0xFC, 0xDF, 'e', ' ', 'a', '?'});
  rig.Open(editor, kSearchAscii, [](Window box) {
    Submit(box, {"0", "FFF", "Grüße abc"});
    EXPECT_THAT(box.Items(kMatchList), ElementsAre("000100"));
  });
  rig.Open(editor, kSearchAscii, [](Window box) { EXPECT_EQ(box.Text(kDataField), "Grüße ab"); });
}

TEST_F(AlvernTools, ASearchListsAllMatchesButRemembersAHundred) {
  rig.Open(editor, kSearchBinary, [](Window box) {
    Submit(box, {"0", "FF", "ff"});
    EXPECT_THAT(box.Items(kMatchList), SizeIs(256));
  });
  rig.Open(editor, kSearchBinary,
           [](Window box) { EXPECT_THAT(box.Items(kMatchList), SizeIs(100)); });
}

TEST_F(AlvernTools, ADeadLinkStopsAToolWithOneBox) {
  const Bytes data = RandomBytes(0x3000);
  PutInBuffer(0, data);
  const std::pair<int, Lines> kUses[] = {{kFill, {"0", "2FFF", "00"}},
                                         {kSwap, {"0", "2FFF"}},
                                         {kMove, {"0", "2FFF", "10"}},
                                         {kSearchAscii, {"0", "2FFF", "x"}}};
  for (const auto& [tool, fields] : kUses) {
    rig.line.LiftFaults();
    // Fill writes without reading, so its link is dead from the first byte. The others read first
    // and lose the link within that read, before they have changed the buffer.
    rig.line.faults.silence_after_bytes = tool == kFill ? 0 : 1000;
    Use(tool, fields);
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre(tool == kFill ? "UPLOAD: ERROR" : "DOWNLOAD: ERROR"));
    EXPECT_EQ(InBuffer(0, 0x3000), data);
  }
}

}  // namespace
}  // namespace korvane::test
