// The window of the encryption table.
#include "framework/shell/encryption_table.h"

#include <set>

#include "tests/framework/alvern_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Drives the table's window with keys and buttons and checks the cells it shows, the boxes it
// raises and the frames that reach the programmer. Opening fetches the table, unless edits that
// could not be sent are still kept. Typed edits stay in the window until it closes or programs the
// chip, while a loaded file is sent at once. A write covers 256 bytes: a loaded 64-byte table goes
// out as the four copies that FourTimes builds.
std::string FourTimes(const std::string& table) { return table + table + table + table; }

class AlvernEncryption : public AlvernFixture {
 protected:
  Window Open() {
    rig.main_window().Click(kEncryption);
    return Rig::Popup("Encryption");
  }

  void LoadTable(Window window, const std::string& contents) {
    rig.AnswerFileDialog(rig.MakeFile("key.bin", contents));
    window.Click(kLoadTable);
  }
};

TEST_F(AlvernEncryption, ShowsTheProgrammersTableAndSendsTheEditsOnClosing) {
  rig.programmer.encryption_table()[0] = 0x3F;
  const Window window = Open();
  EXPECT_EQ(rig.TakeSent(),
            Frame('X', {0x01, 0x00, 0xFF, 0x00, 0x01}) + Zeros(256) + Frame('T', {0x06}));
  EXPECT_FALSE(rig.main_window().IsEnabled(kEncryption));

  window.Press("Right");
  // The x is no hexadecimal digit and is ignored. The a turns 3F into 3A and moves on to byte 1,
  // Tab steps to byte 2, and the 1 makes that 1F.
  window.Type("xa\t1");
  window.Press("Down", 3);
  // Down has stopped at the second and last row, and Right stops at its last digit. There the 0
  // gives F0 and the 7 replaces it: F7.
  window.Press("Right", 40);
  window.Type("07");  // the caret stays on the last digit
  EXPECT_THAT(window.Cells(),
              ElementsAre(" ADDR    0  1  2  3  4  5  6  7- 8  9  A  B  C  D  E  F",
                          "000000  3A FF 1F FF FF FF FF FF-FF FF FF FF FF FF FF FF",
                          "000010  FF FF FF FF FF FF FF FF-FF FF FF FF FF FF FF F7"));
  EXPECT_EQ(rig.TakeSent(), "");

  window.Press("Esc");
  // The 32 bytes shown are 3 + 28 + 1; the other 224 of the 256 go out as FF, not as copies of the
  // edits.
  EXPECT_EQ(rig.TakeSent(), WriteTable(Raw({0x3A, 0xFF, 0x1F}) + std::string(28, '\xFF') + "\xF7" +
                                       std::string(224, '\xFF')));
  EXPECT_FALSE(window.IsOpen());
  EXPECT_TRUE(rig.main_window().IsEnabled(kEncryption));
}

TEST_F(AlvernEncryption, AFileIsCutOrFilledToTheTablesLengthAndRepeated) {
  Choose("INTEL", "87C51FA");  // 64 bytes
  const Window window = Open();
  // Of 300 bytes the first 64 are used, and 32 bytes are followed by 32 of FF. The saved file has
  // the 64 bytes once, not the 256 sent.
  for (const std::size_t size : {300, 32}) {
    std::string table = ToText(RandomBytes(size));
    rig.Forget();
    LoadTable(window, table);
    table.resize(64, '\xFF');
    EXPECT_EQ(rig.TakeSent(), WriteTable(FourTimes(table)));

    rig.AnswerFileDialog(Here("saved.bin"));
    window.Click(kSaveTable);
    EXPECT_EQ(ReadFile(Here("saved.bin")), table);
  }
}

TEST_F(AlvernEncryption, LoadAndSaveShowTheHourglassWhileTheyReadOrWrite) {
  const Window window = Open();
  // The watch starts after Open, so an hourglass shown for the opening cannot count for the load.
  HourglassWatch hourglass;
  LoadTable(window, "key");
  EXPECT_TRUE(hourglass.TakeShown());
  rig.AnswerFileDialog(Here("saved.bin"));
  window.Click(kSaveTable);
  EXPECT_TRUE(hourglass.TakeShown());
  EXPECT_FALSE(HourglassIsUp());
}

// The hourglass stays up until the loaded table has reached the programmer.
TEST_F(AlvernEncryption, LoadShowsTheHourglassWhileItSendsTheTable) {
  const Window window = Open();
  const std::string write = Frame('Y', {0x01, 0x00, 0xFF, 0x00, 0x01});
  std::vector<bool> up_while_writing;
  rig.line.on_send = [&](std::size_t) {
    // What was sent ends with this frame just once per write, so the single true below also means
    // a single write.
    if (rig.line.sent().ends_with(write)) up_while_writing.push_back(HourglassIsUp());
  };
  LoadTable(window, "key");
  EXPECT_THAT(up_while_writing, ElementsAre(true));
  EXPECT_FALSE(HourglassIsUp());
}

TEST_F(AlvernEncryption, ASaveThatFailsLeavesNothingInTheFolderWhileItTellsSo) {
  const Window window = Open();
  const Path folder = rig.host.places.current_directory;
  const auto list = [&] {
    // A directory_iterator gives the names in no fixed order; the set makes two listings
    // comparable.
    std::set<Path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.insert(entry.path());
    }
    return names;
  };
  const std::set<Path> before = list();
  std::set<Path> while_told;
  // The folder is listed while the box is up, so a partial file that was removed only after the
  // box closed would be found.
  rig.on_box = [&](Window) { while_told = list(); };
  rig.AnswerFileDialog(folder / "saved.bin");
  {
    const FullDisk disk(16);  // less than the table's 32 bytes
    window.Click(kSaveTable);
  }
  EXPECT_THAT(rig.TakeBoxes(),
              ElementsAre("Cannot write to " + (folder / "saved.bin").string() + "."));
  EXPECT_EQ(while_told, before);
}

TEST_F(AlvernEncryption, ProgramBurnsTheTableAsItIsShown) {
  const Window window = Open();
  window.Type("12");
  window.Click(kProgramTable);
  EXPECT_THAT(rig.TakeSent(), EndsWith(Frame('B') + Frame('P', {'E'})));
  // The 0x12 can be on the chip only if the edit was sent before the burn.
  EXPECT_THAT(Slice(rig.programmer.chip().encryption, 0, 2), ElementsAre(0x12, 0xFF));
}

TEST_F(AlvernEncryption, TellsOfEveryFailure) {
  rig.line.faults.refuse_after_frames = 0;
  const Window window = Open();
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("DOWNLOAD: ERROR"));

  // A refusal is used up by the frame it hits, so it is set again for the upload. The next click
  // needs no lifting of faults: it gets past the upload and fails at the adapter.
  rig.line.faults.refuse_after_frames = 0;
  window.Click(kProgramTable);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("UPLOAD: ERROR"));
  EXPECT_THAT(rig.programmer.TakeLog(), IsEmpty());  // the old table is not burnt instead

  rig.programmer.set_adapter_code(2);
  window.Click(kProgramTable);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(HasSubstr("PACK Error !")));
  EXPECT_EQ(rig.beeps, 3);

  // On Linux this device can be opened, but writing to it fails for lack of space.
  rig.AnswerFileDialog("/dev/full");
  window.Click(kSaveTable);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Cannot write to /dev/full."));
}

TEST_F(AlvernEncryption, KeepsTheEditsThatCouldNotBeSentOnClosing) {
  const Window window = Open();
  window.Type("12");
  rig.line.faults.refuse_after_frames = 0;
  window.Press("Esc");
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("UPLOAD: ERROR"));

  rig.line.LiftFaults();
  rig.Forget();
  const Window again = Open();
  EXPECT_THAT(again.Cells().at(1), StartsWith("000000  12 FF"));
  // No 'X' frame goes out: a fetch here would replace the kept 12 with the programmer's old byte.
  EXPECT_EQ(rig.TakeSent(), Frame('T', {0x06}));
  again.Press("Esc");
  EXPECT_EQ(rig.programmer.encryption_table()[0], 0x12);

  // Once the edits have been sent they are no longer kept, so the next opening fetches again and
  // shows this 34.
  rig.programmer.encryption_table()[0] = 0x34;
  EXPECT_THAT(Open().Cells().at(1), StartsWith("000000  34 FF"));
}

TEST_F(AlvernEncryption, FollowsTheTypeAndClosesForOneWithoutATable) {
  const Window window = Open();
  window.Type("12");
  Choose("INTEL", "87C251SB");
  EXPECT_FALSE(rig.main_window().IsEnabled(kEncryption));
  // The window stays open for the new type, but the 12 typed for the old one is gone.
  EXPECT_THAT(window.Cells().at(1), StartsWith("000000  FF"));
  window.Press("End");
  // The last row is 000070, so this table has 0x80 bytes, where the first type had 32.
  EXPECT_THAT(window.Cells().back(), StartsWith("000070"));

  Choose("ATMEL", "AT89C51");
  EXPECT_FALSE(window.IsOpen());
  EXPECT_FALSE(rig.main_window().IsEnabled(kEncryption));
}

}  // namespace
}  // namespace korvane::test
