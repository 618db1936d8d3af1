// The editor's window on the programmer's buffer.
#include "tests/framework/alvern_fixture.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

// Drives the editor through keys, clicks and scrolling and checks its cells, its caret and the
// exact transfers. Rows are fetched as they come into view and a typed digit is written at once,
// so taking the sent bytes after a step shows what that step alone caused. Download spells out one
// fetch: the setup, a 'D', count zeros and the return to the whole 4K.
std::string Download(int address, Counters length, std::size_t count) {
  return TransferSetup(0, address, length) + Frame('D') + Zeros(count) + Whole4K();
}

// Shows 20 rows.
class AlvernEditor : public AlvernFixture {
 protected:
  // The editor member is already open when this body runs, since members are initialized first.
  // Forget then drops the traffic of opening and resizing. Of the 21 lines, the first is the
  // heading.
  AlvernEditor() {
    editor.ResizeToCells({80, 21});
    rig.Forget();
  }

  Window editor = OpenEditor();
};

TEST_F(AlvernEditor, FetchesOnlyTheRowsThatComeIntoView) {
  // The literal is split because \x7F would otherwise swallow the hexadecimal digits that follow
  // it.
  PutInBuffer(0x140, ToBytes("\x1F ~\x7F"
                             "0123456789AB"));
  editor.Press("PgDown");
  // 20 rows of 16 are 320 bytes, or 0x140: the counters hold 0x40, then 1 + 1, then 0 + 1.
  EXPECT_EQ(rig.TakeSent(), Download(0x140, {0x40, 0x02, 0x01}, 320));
  ASSERT_THAT(editor.Cells(), SizeIs(21));
  EXPECT_EQ(editor.Cells()[0],
            " ADDR    0  1  2  3  4  5  6  7- 8  9  A  B  C  D  E  F 0123456789ABCDEF");
  EXPECT_EQ(editor.Cells()[1],
            "000140  1F 20 7E 7F 30 31 32 33-34 35 36 37 38 39 41 42 . ~.0123456789AB");

  // PgDown left the caret on the top row, so 19 steps reach the bottom one without scrolling; the
  // twentieth brings in row 0x280 alone.
  editor.Press("Down", 19);
  EXPECT_EQ(rig.TakeSent(), "");
  editor.Press("Down");
  EXPECT_EQ(rig.TakeSent(), Download(0x280, {0x10, 0x01, 0x01}, 16));
  editor.Scroll(ui::Axis::kVertical, ui::Scroll::kThumb, 100);
  EXPECT_THAT(editor.Cells()[1], StartsWith("000640"));
}

TEST_F(AlvernEditor, WritesEachKeyToTheBufferAtOnce) {
  editor.ClickCell({8 + 3 * 5, 17});
  editor.Type("Ga");
  EXPECT_EQ(rig.TakeSent(),
            TransferSetup(0, 0x105, {1, 1, 1}) + Frame('H', {'0', 0x00, 0xF0, 0xAF}) + Whole4K());
  // The 5 completes A5 and moves to 0x106, Tab crosses to its character, and p and the carriage
  // return are stored as codes.
  editor.Type("5\tp\r");
  EXPECT_THAT(InBuffer(0x105, 4), ElementsAre(0xA5, 'p', 0x0D, 0xFF));
  EXPECT_EQ(editor.Caret(), (ui::Cell{8 + 48 + 8, 17}));
}

TEST_F(AlvernEditor, ClosingRefreshesTheChecksumAndItReopensWhereItWas) {
  EXPECT_FALSE(rig.main_window().IsEnabled(kEdit));
  editor.Press("PgDown");
  // Keys that arrive during a wait keep their order: 00 is written, Esc closes, and the 1 after it
  // changes nothing, as byte 0x141 is still FF.
  DuringAWait([&] { Tap(editor, "0, 0, Esc, 1"); });
  Settle();
  EXPECT_FALSE(editor.IsOpen());
  // 4096 bytes of FF sum to F000 in 16 bits; one of them turned to 00 leaves F000 - FF = EF01.
  EXPECT_EQ(rig.main_window().Text(kChecksumText), "EF01");

  OpenEditor();
  EXPECT_THAT(editor.Cells().at(1), StartsWith("000140  00 FF"));
  EXPECT_EQ(editor.Caret(), (ui::Cell{11, 1}));
  editor.CloseByFrame();
  EXPECT_TRUE(rig.main_window().IsEnabled(kEdit));
}

TEST_F(AlvernEditor, AfterAFailedWriteItShowsWhatTheBufferHolds) {
  rig.line.faults.refuse_after_frames = 9;  // the 'H'
  editor.Type("1");
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("UPLOAD: ERROR"));
  EXPECT_THAT(editor.Cells().at(1), StartsWith("000000  FF"));
  editor.Type("2");
  // The caret moved on although the write failed. The 2 joins the F that the buffer holds, not the
  // 1 that was lost.
  EXPECT_THAT(InBuffer(0, 1), ElementsAre(0xF2));
}

TEST_F(AlvernEditor, NeverBuildsAByteFromANibbleThatItCouldNotFetch) {
  PutInBuffer(0x140, {0x34, 0x56});
  rig.line.faults.silence_after_bytes = 0;
  editor.Press("PgDown");
  EXPECT_THAT(editor.Cells().at(1), StartsWith("000140  -- --"));
  rig.line.LiftFaults();
  editor.Type("A");
  // The low 4 was not known when the A was typed, so it had to be fetched first; a guess would
  // have spoilt it.
  EXPECT_THAT(InBuffer(0x140, 2), ElementsAre(0xA4, 0x56));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("DOWNLOAD: ERROR"));
}

TEST_F(AlvernEditor, ShowsNoMoreRowsThanItsCacheHolds) {
  PutInBuffer(0, {0x11});
  editor.ResizeToCells({80, 300});
  EXPECT_THAT(editor.Cells(), SizeIs(1 + 256));
  EXPECT_THAT(editor.Cells().at(1), StartsWith("000000  11"));
}

TEST_F(AlvernEditor, FollowsTheMemorySizeWhenAnotherProgrammerIsFound) {
  const auto swap_for = [&](sim::Memory memory) {
    rig.programmer = sim::Programmer(memory);
    rig.programmer.set_baud_rate(115200);
    rig.Open(kIoSetup, [](Window box) { box.Click(ui::kOk); });
  };
  swap_for(sim::Memory::k512K);
  editor.Press("End");
  EXPECT_THAT(editor.Cells().back(), StartsWith("07FFF0"));
  swap_for(sim::Memory::k128K);
  // Row 07FFF0 does not exist in 128K, so the caret has to fall back to the last row, 01FFF0.
  editor.Type("77");
  EXPECT_THAT(editor.Cells().back(), StartsWith("01FFF0  77"));
  EXPECT_THAT(InBuffer(0x1FFF0, 1), ElementsAre(0x77));
}

}  // namespace
}  // namespace korvane::test
