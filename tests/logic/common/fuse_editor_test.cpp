// The fuse editor's window, and what the main window's commands do while it is open.
#include "tests/logic/mordane/mordane_rig.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using logic::kCalcSum;
using logic::kFill;
using logic::kFillWithZeros;
// A row begins with a six-digit address and two spaces, so its fuses start in column 8. Row 0 is
// the heading.
constexpr ui::Cell kFirstCell{8, 1};

// Rows hold 36 fuses for the types used with this helper; other types have other widths, as the 40
// of the EP610 shows.
std::string FirstRow(const std::string& fuses) { return "000000  " + fuses.substr(0, 36); }

TEST(FuseEditor, EditsReachTheProgrammerAtExit) {
  for (const std::string_view type : {kUnpackedType, kPackedType}) {
    SCOPED_TRACE(type);
    MordaneRig rig(type);
    std::string fuses = rig.LoadRandomFuses();
    const Window editor = rig.OpenEditor();
    EXPECT_EQ(editor.Cells().at(1), FirstRow(fuses));

    rig.Forget();
    // Fuse 33 is the third from the end of the row. The six digits fill 33 to 35 here and 36 to 38
    // in the next row. Backspace steps back to 38, the 0 replaces it, and the caret ends on 39, at
    // column 8 + 3.
    editor.ClickCell({8 + 33, 1});
    editor.Type("111001");  // over the end of the row
    editor.Press("Backspace");
    editor.Type("0");
    EXPECT_EQ(editor.Caret(), (ui::Cell{8 + 3, 2}));
    // Edits stay in the editor until it closes. Nothing goes out key by key.
    EXPECT_EQ(rig.TakeSent(), "");

    editor.Press("Esc");
    fuses.replace(33, 6, "111000");
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(rig.ShownChecksum(), FuseSum(fuses));
    EXPECT_EQ(rig.Save().fuses, fuses);
    EXPECT_THAT(rig.boxes, IsEmpty());
  }
}

TEST(FuseEditor, WrongKeysAndMissingFusesOnlyBeep) {
  MordaneRig rig(kUnpackedType);
  // The dot stands for a fuse that has no value, which cannot be typed over.
  rig.PutInBuffer("0.0");
  const Window editor = rig.OpenEditor();
  editor.Type("2p");  // in the main window, P would open the Program dialog
  editor.Press("Tab");
  editor.Type("11");
  // Three beeps come from 2, p and Tab. The first 1 is taken, and the second falls on the missing
  // fuse, beeps and leaves the caret where it is.
  EXPECT_EQ(rig.beeps, 4);
  EXPECT_EQ(editor.Cells().at(1).substr(0, 11), "000000  1.0");
  EXPECT_EQ(editor.Caret(), (ui::Cell{9, 1}));
}

TEST(FuseEditor, FillsAndSums) {
  MordaneRig rig("EP610");
  const Window editor = rig.OpenEditor();
  rig.Open(editor, kFill, [](Window box) { box.Click(ui::kOk); });
  editor.Click(kCalcSum);
  // Zeros are chosen but OK is not pressed, so the next sum must equal the one before.
  rig.Open(editor, kFill, [](Window box) { box.Click(kFillWithZeros); });  // and cancelled
  editor.Click(kCalcSum);
  EXPECT_EQ(editor.Cells().at(1), "000000  " + std::string(40, '1'));
  // The main window still shows the old sum, because the editor's map has not been uploaded.
  EXPECT_EQ(rig.ShownChecksum(), "0000");

  rig.Open(editor, kFill, [](Window box) {
    box.Click(kFillWithZeros);
    box.Click(ui::kOk);
  });
  editor.Click(kCalcSum);
  EXPECT_THAT(rig.boxes, ElementsAre("Check Sum: CheckSum = 26D9", "Check Sum: CheckSum = 26D9",
                                     "Check Sum: CheckSum = 0000"));
}

TEST(FuseEditor, ReopensWhereItWasClosedUnlessTheTypeHasChanged) {
  MordaneRig rig(kUnpackedType);
  const Window editor = rig.OpenEditor();
  editor.Press("PgDown");
  editor.ClickCell({12, 3});
  const Lines shown = editor.Cells();
  editor.CloseByFrame();
  EXPECT_EQ(rig.OpenEditor().Cells(), shown);
  // The handle from the first opening still works, so the editor is the same window shown again.
  EXPECT_EQ(editor.Caret(), (ui::Cell{12, 3}));

  editor.Click(logic::kEditorExit);
  rig.ChooseDevice("ALTERA", "EP320IPC");
  EXPECT_EQ(rig.OpenEditor().Cells().at(1), FirstRow(std::string(36, '0')));
  EXPECT_EQ(editor.Caret(), kFirstCell);
}

TEST(FuseEditor, NeitherASecondEditNorASaveDownloadsOverItsEdits) {
  MordaneRig rig(kPackedType);
  rig.LoadFuses("");
  rig.OpenEditor().Type("101");
  rig.Forget();
  EXPECT_EQ(rig.OpenEditor().Cells().at(1), FirstRow("101" + std::string(33, '0')));
  EXPECT_EQ(Rig::CountPopups("Editor"), 1);
  // Fuses 0 and 2 are set and count as bits 0 and 2: 1 + 4 = 5. The save takes the editor's own
  // map, so nothing needs to be sent.
  EXPECT_EQ(rig.Save().checksum, "0005");
  EXPECT_EQ(rig.TakeSent(), "");
}

// The caret is first driven far into a large map, a position the smaller type may not have. The
// change of type has to bring it back.
TEST(FuseEditor, FollowsATypeChangeALoadAndARead) {
  MordaneRig rig("EP324");
  const Window editor = rig.OpenEditor();
  editor.Press("End");
  editor.Press("Down", 24);
  EXPECT_EQ(editor.Cells().back(), "047400  " + std::string(93, '0'));
  editor.Press("Right", 100);

  rig.ChooseDevice("ALTERA", kUnpackedType);
  EXPECT_EQ(editor.Caret(), kFirstCell);
  const std::string loaded = rig.LoadRandomFuses();
  EXPECT_EQ(editor.Cells().at(1), FirstRow(loaded));

  // Another seed than the loaded fuses have, so a row left over from the load cannot pass for the
  // chip's.
  const std::string in_chip = RandomFuses(kSmallFuseCount, 2);
  rig.programmer.InsertChip(ToBytes(in_chip));
  rig.Run(kRead);
  EXPECT_EQ(editor.Cells().at(1), FirstRow(in_chip));
  editor.Press("Esc");
  // Closing must not put the map from before the read back into the buffer.
  EXPECT_EQ(rig.BufferText(), in_chip);
}

// After a failed download the editor holds zeros in place of the programmer's fuses. Uploading
// them unasked would destroy the only copy, so an untouched map is dropped at exit.
TEST(FuseEditor, AfterAFailedDownloadExitUploadsOnlyAChangedMap) {
  MordaneRig rig(kUnpackedType);
  const std::string only_copy = RandomFuses(kSmallFuseCount);
  rig.PutInBuffer(only_copy);
  rig.line.faults.refuse_after_frames = 0;
  rig.OpenEditor().Press("Esc");
  EXPECT_EQ(rig.BufferText(), only_copy);
  EXPECT_EQ(rig.ShownChecksum(), "----");

  rig.line.faults.refuse_after_frames = 0;
  const Window editor = rig.OpenEditor();
  editor.Type("1");
  editor.Press("Esc");
  // One typed fuse is enough to send the whole map, zeros included, over what the programmer held.
  EXPECT_EQ(rig.BufferText(), "1" + std::string(kSmallFuseCount - 1, '0'));
  EXPECT_EQ(rig.ShownChecksum(), "0001");
  EXPECT_THAT(rig.boxes, ElementsAre(kDownloadBox, kDownloadBox));
}

// Nothing is typed, yet the map must be sent: it was loaded offline, so the programmer has never
// had it. This is the opposite of an untouched map after a failed download.
TEST(FuseEditor, OpenedOfflineItUploadsOnceTheProgrammerIsFound) {
  MordaneRig rig;
  rig.StartOffline();
  rig.ChooseDevice("ALTERA", kUnpackedType);
  const std::string fuses = rig.LoadRandomFuses();
  const Window editor = rig.OpenEditor();
  rig.GoOnLine();
  editor.Press("Esc");
  EXPECT_EQ(rig.BufferText(), fuses);
}

}  // namespace
}  // namespace korvane::test
