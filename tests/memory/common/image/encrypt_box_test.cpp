// The encryption dialog, with a device table of the test's own: no type that we ship has a table.
#include <gmock/gmock.h>

#include "framework/shell/encryption_table.h"
#include "memory/common/image/encrypt_box.h"
#include "memory/common/image/program.h"
#include "tests/support/memory_programs.h"

namespace korvane::test {
namespace {

using memory::image::kFirstRowText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Runs the encryption dialog on types whose tables have 32 bytes, 128 bytes or none. Opening it
// fetches 256 bytes from the programmer and shows as many as the type uses. Loading a file
// replaces what is shown, programming writes that to the chip, and closing sends it back to the
// programmer. A loaded table that could not be sent is kept, and takes the place of the fetch at
// the next opening.
constexpr Driver kDriver{"test"};
constexpr DeviceRecord kTypes[] = {
    {"SHORT", 512, {.driver = kDriver, .EncryptionLength = 32}},
    {"LONG", 512, {.driver = kDriver, .EncryptionLength = 128}},
    {"PLAIN", 512, {.driver = kDriver}},
};
constexpr Manufacturer<DeviceRecord> kTable[] = {{"TEST", kTypes}};
// Only the file name and the device table differ from the shared image program, so the dialog runs
// with the settings that it has there.
constexpr MemoryProgram kProgramWithTables =
    Vary(memory::image::kImageProgram, [](MemoryProgram& program) {
      program.shell.ProgramFileName = "TEST.EXE";
      program.devices = kTable;
    });

constexpr std::string_view kBlankRow = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

class EncryptBox : public testing::Test {
 protected:
  EncryptBox() {
    // The simulator needs a driver that knows of encryption.
    rig.MakeFile("test.bin", ReadFile(rig.host.places.program_directory / "alvern-amd-87c51.bin"));
    // The driver file has to exist by now, because choosing a type at the start sends its driver.
    rig.Start(kProgramWithTables, "TEST", "SHORT");
  }

  Window Open() {
    rig.main_window().Click(kEncryption);
    return Rig::Popup("ENCRYPTION");
  }

  void LoadTable(Window box, std::string_view contents) {
    // The answer is set before the click, which opens the file dialog and needs it at once.
    rig.AnswerFileDialog(rig.MakeFile("key.bin", contents));
    box.Click(kLoadTable);
  }

  Rig rig;
};

TEST_F(EncryptBox, ShowsTheProgrammersTableAndSendsALoadedOneWhenClosed) {
  // Byte 16 is the first of the second row. A table of 32 bytes fills two rows of 16, so the third
  // stays empty.
  rig.programmer.encryption_table()[16] = 0x0A;
  const Window box = Open();
  EXPECT_EQ(rig.TakeSent(), Frame('X', {1, 0x00, 0xFF, 0, 1}) + Zeros(256));
  EXPECT_THAT(box.Area(kFirstRowText), ElementsAre(kBlankRow));
  EXPECT_THAT(box.Area(kFirstRowText + 1), ElementsAre(StartsWith("0A FF")));
  EXPECT_THAT(box.Area(kFirstRowText + 2), IsEmpty());

  LoadTable(box, "KEY");
  Open();
  EXPECT_EQ(Rig::CountPopups("ENCRYPTION"), 1);
  EXPECT_THAT(box.Area(kFirstRowText), ElementsAre(StartsWith("4B 45 59 FF")));
  // A short file is filled up with FF to the table's length, which also wipes out the 0A fetched
  // before.
  const std::string key = "KEY" + std::string(29, '\xFF');
  const Path saved = rig.host.places.current_directory / "saved.bin";
  rig.AnswerFileDialog(saved);
  box.Click(kSaveTable);
  EXPECT_EQ(ReadFile(saved), key);
  EXPECT_EQ(rig.TakeSent(), "");

  box.Press("Esc");
  std::string upload = Frame('Y', {1, 0x00, 0xFF, 0, 1});
  // The programmer takes 256 bytes, so the 32 of the table go out 8 times.
  for (int copy = 0; copy < 8; ++copy) upload += key;
  EXPECT_EQ(rig.TakeSent(), upload);
  EXPECT_FALSE(box.IsOpen());
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST_F(EncryptBox, ProgramsTheTableThatItShowsAndReportsFailures) {
  const Window box = Open();
  const Bytes key = RandomBytes(32);
  LoadTable(box, ToText(key));
  box.Click(kProgramTable);
  EXPECT_EQ(Slice(rig.programmer.chip().encryption, 0, 32), key);
  EXPECT_THAT(rig.boxes, IsEmpty());

  // The first OK still has a working line and adds no box. With the line silent, the next opening
  // fails to fetch, and closing still tries to send, which gives the last two messages.
  rig.programmer.set_adapter_code(2);
  box.Click(kProgramTable);
  box.Click(ui::kOk);
  rig.line.faults.silence_after_bytes = 0;
  Open().Click(ui::kOk);
  EXPECT_THAT(rig.boxes, ElementsAre(StartsWith("Encryption: PACK Error !"), "DOWNLOAD: ERROR",
                                     "UPLOAD: ERROR"));
}

TEST_F(EncryptBox, KeepsATableThatCouldNotBeSent) {
  LoadTable(Open(), "KEY");
  rig.line.faults.silence_after_bytes = 0;
  // The dialog is still open, so this returns the same one, and OK closes it with the upload
  // failing.
  Open().Click(ui::kOk);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("UPLOAD: ERROR"));

  rig.line.LiftFaults();
  rig.Forget();
  const Window box = Open();
  EXPECT_THAT(box.Area(kFirstRowText), ElementsAre(StartsWith("4B 45 59 FF")));
  // A fetch here would replace the kept table with the programmer's old one.
  EXPECT_THAT(rig.TakeSent(), Not(HasSubstr("ATX")));
  box.Click(ui::kOk);
  // Bytes 32 to 34 show that the second copy begins right behind the first.
  EXPECT_EQ(Slice(rig.programmer.encryption_table(), 0, 35),
            ToBytes("KEY" + std::string(29, '\xFF') + "KEY"));

  // Once the table has been sent, opening fetches again.
  Open().Click(ui::kOk);
  EXPECT_THAT(rig.TakeSent(), HasSubstr("ATX"));
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST_F(EncryptBox, GivesUpOnTheTableSoonAndOnItsProgrammingAfter511Ticks) {
  EXPECT_NEAR(TicksAwaited(rig, Frame('X', {1, 0x00, 0xFF, 0, 1}), [&] { Open(); }), 5, 0.1);

  rig.line.LiftFaults();
  // The dialog opens while the lambda is made, before the measuring starts, so its own fetch is
  // not part of the 511 ticks. The faults must be lifted first for that fetch to succeed.
  const auto program_and_close = [box = Open()] {
    box.Click(kProgramTable);
    box.Click(ui::kOk);
  };
  EXPECT_THAT(TicksAwaited(rig, Frame('P', {'E'}), program_and_close), TimesOutAfter(511));
}

TEST_F(EncryptBox, FollowsTheTypeWhileItIsOpen) {
  const Window box = Open();
  LoadTable(box, "KEY");
  rig.ChooseDevice("TEST", "LONG");
  EXPECT_THAT(box.Area(kFirstRowText), ElementsAre(kBlankRow));
  // 128 bytes make 8 rows, and this is the last. The table loaded for the shorter type is dropped,
  // not stretched.
  EXPECT_THAT(box.Area(kFirstRowText + 7), ElementsAre(kBlankRow));

  rig.ChooseDevice("TEST", "PLAIN");
  EXPECT_FALSE(box.IsOpen());
  EXPECT_FALSE(rig.main_window().IsEnabled(kEncryption));
}

}  // namespace
}  // namespace korvane::test
