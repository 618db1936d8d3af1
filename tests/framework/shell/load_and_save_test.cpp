// The Load and Save commands with their dialogs.
#include "framework/shell/load_dialog.h"
#include "framework/shell/save_dialog.h"
#include "tests/framework/alvern_fixture.h"

namespace korvane::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The title as it stands before a load has succeeded. A successful load puts the file's path after
// the dashes, so the tests of failed loads compare with this text.
constexpr std::string_view kFirstTitle = "ALVERN.EXE--( V3.00 )";

using AlvernLoad = AlvernFixture;

// The file holds only an end record, so no data byte hides the pre-fill, and the buffer afterwards
// shows exactly what the dialog chose.
TEST_F(AlvernLoad, TheFormatChoosesThePreFillAndBothAreRemembered) {
  const Path file = rig.MakeFile("code.hex", ":00000001FF\n");
  rig.LoadData(file, "Intel HEX", [](Window box) {
    EXPECT_THAT(box.Items(kFormatList), ElementsAre("Binary", "Intel HEX", "MOTOROLA S Record"));
    EXPECT_THAT((Lines{box.Text(kFileNameText), box.Text(kFileStartField), box.Text(kFileEndField),
                       box.Text(kBufferStartField)}),
                ElementsAre("code.hex", "00000000", "0001FFFF", "000000"));
    EXPECT_TRUE(box.IsChecked(kZeroFillButton));
    box.Click(kOnesFillButton);
  });
  EXPECT_THAT(rig.programmer.buffer(), Each(0xFF));

  rig.AnswerFileDialog(file);
  rig.Open(kLoad, [](Window box) {
    EXPECT_EQ(box.Chosen(kFormatList), "Intel HEX");
    EXPECT_TRUE(box.IsChecked(kOnesFillButton));
    // A newly chosen format brings its own pre-fill even over a remembered one: FFh was checked a
    // moment ago, and Binary moves the mark to "don't care".
    box.Choose(kFormatList, "Binary");
    EXPECT_TRUE(box.IsChecked(kDontCareButton));
  });
}

// A byte at file address a lands at a - 2 + 10h. Addresses 2 and 3 (03 and 04) go to 10h and 11h.
// Addresses 4 and 5 are in the window but not in the record, so they get the zero pre-fill. The
// bytes 01 and 02 are dropped.
TEST_F(AlvernLoad, TheWindowAndItsPreFillFollowTheBufferStart) {
  const Window editor = OpenEditor();
  // The record begins below the window, and has no line end.
  rig.LoadData(rig.MakeFile("code.hex", ":0400000001020304F2"), "Intel HEX", [](Window box) {
    box.Enter(kFileStartField, "2");
    box.Enter(kFileEndField, "5");
    box.Enter(kBufferStartField, "10");
  });
  // The FF on either side of the four bytes shows that the pre-fill stays inside the window and
  // does not clear the rest of the buffer.
  EXPECT_THAT(editor.Cells().at(2), StartsWith("000010  FF FF 03 04 00 00 FF"));
  // The full sum is FEC0Bh, of which the window shows the low 16 bits.
  EXPECT_EQ(rig.main_window().Text(kChecksumText), "EC0B");  // 4092 * FFh + 3 + 4
  EXPECT_EQ(rig.main_window().Title(), "ALVERN.EXE--" + Here("code.hex").string());
}

// The callback presses OK once itself, for the start address; the second box comes from the OK
// that follows the callback. The dialog has to survive the first refusal for that. 20000h is one
// past the end of the 128K buffer.
TEST_F(AlvernLoad, ARefusedWindowLoadsNothingAndLeavesTheTitle) {
  rig.LoadData(rig.MakeFile("code.bin", "data"), "Binary", [](Window box) {
    box.Enter(kFileStartField, "20000");
    box.Click(ui::kOk);
    box.Enter(kFileStartField, "10");
    box.Enter(kFileEndField, "F");
  });
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("LOAD: START ADDRESS ERROR", "LOAD: END ADDRESS ERROR"));
  // Only the checksum is asked for again. A pre-fill or a block of data would show up here.
  EXPECT_EQ(rig.TakeSent(), Checksum4K());
  EXPECT_EQ(rig.main_window().Title(), kFirstTitle);
}

TEST_F(AlvernLoad, TellsOnceOfEachKindOfFlawInTheFile) {
  rig.LoadData(rig.MakeFile("code.hex",
                            ":0100000011EE\n"
                            ":0100010022FF\n"  // a wrong checksum
                            ":02000200330\n"   // too short
                            ":020000040001F9\n"
                            ":02FFFF00445567\n"  // the second byte has no place
                            ":020000040002F8\n"
                            ":010000006699\n"),
               "Intel HEX", [](Window box) {
                 box.Enter(kFileEndField, "1FFFF");
                 box.Enter(kBufferStartField, "1");
               });
  EXPECT_THAT(rig.TakeBoxes(),
              ElementsAre("Some HEX code out of range !", "LOAD: Bad record at line 2 !"));
  // Buffer start 1 shifts the data up by one, so address 0 stays FFh and 11h lands at 1. The 22h
  // is stored although its record's checksum is wrong, while the 33h of the short record is not,
  // which leaves the zero pre-fill at 3.
  EXPECT_THAT(InBuffer(0, 4), ElementsAre(0xFF, 0x11, 0x22, 0x00));

  // One byte more than the buffer holds: the box comes up, yet the 128K that fit are loaded.
  rig.LoadData(rig.MakeFile("big.bin", std::string(128 * 1024 + 1, 'x')), "Binary");
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Some BIN code out of range !"));
  EXPECT_THAT(rig.programmer.buffer(), Each('x'));
}

TEST_F(AlvernLoad, AFailureHasOneBoxAndLeavesTheTitle) {
  const Path file = rig.MakeFile("code.bin", std::string(4096, 'x'));
  OpenEditor();
  rig.line.faults.silence_after_bytes = 1130;  // in the set-up of the second block
  rig.LoadData(file, "Binary");
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("UPLOAD: ERROR"));
  // After an upload that broke off, the buffer's contents are unknown, so dashes replace the sum.
  EXPECT_EQ(rig.main_window().Text(kChecksumText), "----");

  rig.line.LiftFaults();
  rig.LoadData("/proc/self/mem", "Binary");  // it opens, but can't be read at its start
  // The file disappears while the dialog is open, so it is the opening after OK that fails. The
  // numbers in the boxes are errno values: 5 is EIO and 2 is ENOENT.
  rig.LoadData(file, "Binary", [&](Window) { std::filesystem::remove(file); });
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Error 5 reading /proc/self/mem.",
                                           "Error 2 opening " + file.string() + "."));
  EXPECT_EQ(rig.main_window().Title(), kFirstTitle);
}

using AlvernSave = AlvernFixture;

TEST_F(AlvernSave, WritesTheRangeUnderTheNameThatWasTyped) {
  const Bytes data = RandomBytes(4096);
  PutInBuffer(0, data);
  std::filesystem::create_directory(Here("größe"));
  rig.SaveData(Here("größe/first.bin"), [&](Window box) {
    EXPECT_EQ(box.Text(kNameField), "first.bin");
    EXPECT_EQ(box.Text(kDirectoryText), Here("größe/").string());
    box.Enter(kNameField, "zwölf.bin");
    box.Enter(kSaveStartField, "DFF");
    // With the end left empty the save runs to FFFh: 1000h - DFFh = 201h, the 513 bytes compared
    // below.
    box.Enter(kSaveEndField, "");
  });
  EXPECT_EQ(ToBytes(ReadFile(Here("größe/zwölf.bin"))), Slice(data, 0xDFF, 513));
  EXPECT_FALSE(FileExists(Here("größe/first.bin")));
  EXPECT_EQ(rig.main_window().Title(), kFirstTitle);

  // A name with a wildcard gives way to the path of the last save.
  rig.AnswerFileDialog(Here("second.bin"));
  rig.Open(kSave, [&](Window box) {
    box.Enter(kNameField, "?.bin");
    box.Click(ui::kOk);
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Wildcards not allowed."));
    EXPECT_EQ(box.Text(kNameField), Here("größe/zwölf.bin").string());
  });
}

// The cases run in one dialog, so each also shows that the refusal before it left the dialog
// usable. /dev/full can be opened, but writes to it fail for lack of space.
TEST_F(AlvernSave, StaysOpenForCorrection) {
  const Path other = rig.MakeFile("other.bin", "precious");
  const struct {
    std::string_view name, start, end, box;
  } kCases[] = {
      {"*.bin", "0", "1", "Wildcards not allowed."},
      {"", "0", "1", "No filename specified."},
      {"a.bin", "20000", "20000", "SAVE: START ADDRESS ERROR"},
      {"a.bin", "2", "1", "SAVE: END ADDRESS ERROR"},
      {"nowhere/a.bin", "0", "1", "Error filename specified."},
      {"/dev/full", "0", "1", "Cannot write to /dev/full."},
  };
  rig.AnswerFileDialog(Here("a.bin"));
  rig.Open(kSave, [&](Window box) {
    for (const auto& each : kCases) {
      box.Enter(kNameField, each.name);
      box.Enter(kSaveStartField, each.start);
      box.Enter(kSaveEndField, each.end);
      box.Click(ui::kOk);
      EXPECT_THAT(rig.TakeBoxes(), testing::Contains(each.box));
    }
    // The range 0 to 1 left by the last case is valid, so only the overwrite question stands
    // between OK and the file. Declining it must return to the dialog.
    rig.agrees = false;
    box.Enter(kNameField, "other.bin");
    box.Click(ui::kOk);
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre(HasSubstr("Overwrite")));
    EXPECT_TRUE(box.IsOpen());
  });
  EXPECT_EQ(ReadFile(other), "precious");
  EXPECT_FALSE(FileExists(Here("a.bin")));
}

TEST_F(AlvernSave, AFailedFetchLeavesTheOldFileAndNoOther) {
  const Path file = rig.MakeFile("dump.bin", "precious");
  rig.line.faults.silence_after_bytes = 1000;
  rig.SaveData(file);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("DOWNLOAD: ERROR"));
  EXPECT_EQ(ReadFile(file), "precious");
  // The scratch directory held one file before the save. A second entry would be a partly written
  // file left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

}  // namespace
}  // namespace korvane::test
