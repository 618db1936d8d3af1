// Files on their way through the image, to the chip and back.
#include "framework/shell/load_dialog.h"
#include "memory/eskel/program.h"
#include "tests/memory/common/image/image_rig.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ImageFiles = ImageTest;

// Loads files into the image through the load dialog, and checks what reaches the simulated
// programmer and chip and what a save writes back. A load changes the image first and then uploads
// it, so a failed upload still leaves the data here for the editor to send. A save normally writes
// the image without any traffic, but fetches first when a read has left the programmer with newer
// bytes. Placed supplies the file window and buffer start that a load dialog is given.
Rig::Script Placed(const char* file_start, const char* file_end, const char* buffer_start) {
  return [=](Window box) {
    box.Enter(kFileStartField, file_start);
    box.Enter(kFileEndField, file_end);
    box.Enter(kBufferStartField, buffer_start);
  };
}

TEST(ImageFormats, EachReachesTheChip) {
  const Bytes data = RandomBytes(0x2000);
  // A JEDEC fuse takes one byte, holding the character 0 or 1. F1 sets the whole chip to 1 and L2
  // 010 writes cells 2 to 4, so 11010 is followed by 0x2000 - 5 = 0x1FFB ones.
  const struct {
    std::string_view format;
    std::string command;
    Bytes chip;
  } cases[] = {
      {"Binary", "cp data.bin code.in", data},
      {"Intel HEX", "objcopy -I binary -O ihex data.bin code.in", data},
      {"MOTOROLA S Record", "srec_cat data.bin -binary -o code.in -motorola", data},
      {"JEDEC", "echo '*F1*L2 010*' >code.in", ToBytes("11010" + std::string(0x1FFB, '1'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // A new rig for each format keeps one case's image from passing for the next one's.
    Rig rig;
    rig.Start(memory::eskel::kDefinition);
    const Path directory = rig.MakeFile("data.bin", ToText(data)).parent_path();
    RunTool(directory, c.command);

    rig.LoadData(directory / "code.in", c.format);
    EXPECT_THAT(rig.Run(kProgram), ElementsAre("OK !"));
    EXPECT_EQ(rig.programmer.chip().contents, c.chip);
    EXPECT_EQ(rig.main_window().Title(), "ESKEL.EXE--code.in");
    EXPECT_THAT(rig.boxes, IsEmpty());
  }
}

TEST_F(ImageFiles, ReadThenSaveGivesTheChip) {
  rig.programmer.InsertChip(data);
  EXPECT_THAT(rig.Run(kRead), ElementsAre("OK !"));
  rig.Forget();
  EXPECT_EQ(Saved(), data);
  EXPECT_EQ(rig.TakeSent(), "");
}

TEST_F(ImageFiles, SaveFetchesWhatAReadCouldNot) {
  rig.programmer.InsertChip(data);
  const Window editor = Edit();
  // The read of the chip succeeds and only the download behind it fails, which leaves the image
  // older than the programmer's buffer.
  rig.line.on_send = [&](std::size_t) {
    if (rig.line.sent().ends_with(Frame('D'))) rig.line.faults.silence_after_bytes = 0;
  };
  rig.Run(kRead);
  rig.line.on_send = nullptr;

  const Path old = rig.MakeFile("old.bin", "old");
  rig.RunFileCommand(kSave, old);
  // One box is from the read and one from the save, which tries the fetch again and gives up
  // before it touches the old file.
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kFetchFailed, kFetchFailed));
  EXPECT_EQ(ReadFile(old), "old");

  rig.line.LiftFaults();
  EXPECT_EQ(Saved(), data);
  // The save's fetch also refreshes the open editor; columns 8 and 9 hold the first byte.
  EXPECT_EQ(std::stoi(editor.Cells().at(1).substr(8, 2), nullptr, 16), data[0]);
}

TEST_F(ImageFiles, AFailedFetchForTheEditorLeavesTheCopyToBeSavedAsItStands) {
  SetProgrammerBytes(data);
  // This round trip brings the data into the image. No read follows, so when the next fetch fails
  // the copy is still current and a save may use it without asking the programmer.
  Edit().Click(kEditorExit);
  rig.line.faults.silence_after_bytes = 0;
  Edit().CloseByFrame();
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kFetchFailed));
  rig.Forget();

  EXPECT_EQ(Saved(), data);
  EXPECT_EQ(rig.TakeSent(), "");
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST_F(ImageFiles, AHexWindowLandsAtTheBufferStartAndABinaryOneBehindIt) {
  const Path binary = rig.MakeFile("a.bin", "ABCDEFGH");
  RunTool(binary.parent_path(), "srec_cat a.bin -binary -offset 0x80100 -o a.hex -intel");
  RunTool(binary.parent_path(), "srec_cat a.bin -binary -offset 0x80100 -o a.s28 -motorola");

  rig.LoadData(binary.parent_path() / "a.hex", "Intel HEX", [](Window box) {
    // A lies at 80100, so the window holds C, D and E, and they land at 1 to 3. The ones fill sets
    // the rest of the image to FF.
    Placed("80102", "80104", "1")(box);
    box.Click(kOnesFillButton);
  });
  EXPECT_EQ(Saved("0", "4"), (Bytes{0xFF, 'C', 'D', 'E', 0xFF}));
  EXPECT_THAT(Saved("1FFFF", "1FFFF"), ElementsAre(0xFF));

  rig.LoadData(binary.parent_path() / "a.s28", "MOTOROLA S Record", Placed("80106", "80107", "0"));
  // A binary file keeps its offset: byte 2 goes to 1 + 2 = 3. G and H from the load before stay at
  // 0 and 1, since this load clears nothing around it.
  rig.LoadData(binary, "Binary", Placed("2", "3", "1"));
  EXPECT_EQ(Saved("0", "5"), (Bytes{'G', 'H', 0, 'C', 'D', 0}));
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST_F(ImageFiles, WhatDoesNotFitOrParseIsReportedAndTheRestIsLoaded) {
  // Only two bytes are left from 1FFFE on, so A and B are stored and C is reported.
  rig.LoadData(rig.MakeFile("a.bin", "ABC"), "Binary", Placed("0", "FFFFFFFF", "1FFFE"));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Some BIN code out of range !"));
  EXPECT_EQ(Saved("1FFFE", "1FFFF"), ToBytes("AB"));

  rig.LoadData(rig.MakeFile("a.hex", ":0300000058595AF2\n:01\n"), "Intel HEX",
               Placed("0", "FFFFFFFF", "1FFFE"));
  EXPECT_THAT(rig.TakeBoxes(),
              ElementsAre("Some HEX code out of range !", "LOAD: Bad record at line 2 !"));
  EXPECT_EQ(Saved("1FFFE", "1FFFF"), ToBytes("XY"));
}

TEST_F(ImageFiles, AFileThatCannotBeReadChangesNothing) {
  rig.LoadData(rig.MakeFile("good.bin", ToText(data)), "Binary");
  for (const char* format : {"JEDEC", "Intel HEX"}) {
    rig.Forget();
    const Path path = rig.MakeFile(format, "");
    // It opens, and its first read fails.
    rig.LoadData(path, format, [&](Window) {
      // The swap waits for the dialog, so that the file is an ordinary one when it is chosen.
      // Address 0 of a process is normally not mapped, hence the read error after a successful
      // open.
      std::filesystem::remove(path);
      std::filesystem::create_symlink("/proc/self/mem", path);
    });
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre(HasSubstr(" reading ")));
    EXPECT_THAT(rig.TakeSent(), Not(HasSubstr("ATU")));
    EXPECT_EQ(Saved(), data);
    EXPECT_EQ(rig.main_window().Title(), "GORVATH.EXE--good.bin");
  }
}

TEST_F(ImageFiles, AFailedUploadIsReportedAndMadeUpForByTheEditor) {
  rig.line.faults.refuse_after_frames = 0;
  rig.LoadData(rig.MakeFile("code.bin", ToText(data)), "Binary");
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("UPLOAD RS232 ERROR: Error message NO. 4"));
  EXPECT_EQ(rig.main_window().Title(), "GORVATH.EXE--(Untitled)");

  // The image took the file although the programmer refused it. The editor must not fetch here, or
  // the old buffer would replace the data.
  Edit().Click(kEditorExit);
  EXPECT_EQ(ProgrammerBytes(), data);
}

TEST_F(ImageFiles, SaveChecksItsRangeRemembersItAndAsksBeforeOverwriting) {
  rig.LoadData(rig.MakeFile("code.bin", ToText(data)), "Binary");
  const Path refused = rig.host.places.current_directory / "refused.bin";
  // The image ends at 1FFFF. The first range starts beyond it, the second ends before its start
  // and the third ends one byte too far.
  rig.SaveData(refused, Range("20000", "20000"));
  rig.SaveData(refused, Range("10", "F"));
  rig.SaveData(refused, Range("10", "20000"));
  EXPECT_FALSE(FileExists(refused));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("SAVE: START ADDRESS ERROR", "SAVE: END ADDRESS ERROR",
                                           "SAVE: END ADDRESS ERROR"));
  EXPECT_EQ(Saved("10", "12"), Slice(data, 0x10, 3));

  const Path old = rig.MakeFile("old.bin", "old");
  rig.agrees = false;
  // No range is typed, so the 10 to 12 of the last save still holds. Empty fields, as in the save
  // further down, keep it too: three bytes are written.
  rig.SaveData(old);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Save File:  old.bin is existed ! Overwrite ?"));
  EXPECT_EQ(ReadFile(old), "old");

  rig.agrees = true;
  rig.SaveData(old, Range("", ""));
  EXPECT_EQ(ToBytes(ReadFile(old)), Slice(data, 0x10, 3));
}

}  // namespace
}  // namespace korvane::test
