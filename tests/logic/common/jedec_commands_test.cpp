// Load JEDEC and Save JEDEC.
#include "tests/logic/mordane/mordane_rig.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The random fuses loaded first show that the file clears what it does not name. The L field
// starts at fuse 8, so its three digits are bits 0 to 2 of the second checksum byte: 1 + 4 is
// 0005.
TEST(LoadJedec, ReplacesEveryFuseAndNamesTheFile) {
  MordaneRig rig(kUnpackedType);
  rig.LoadRandomFuses();
  const Path path = rig.MakeFile("short.jed", "\x02*L8 101*");
  rig.RunFileCommand(kLoad, path);
  EXPECT_EQ(rig.BufferText(), "00000000101" + std::string(kSmallFuseCount - 11, '0'));
  EXPECT_EQ(rig.ShownChecksum(), "0005");
  EXPECT_EQ(rig.main_window().Title(), "MORDANE.EXE--" + path.string());
}

TEST(LoadJedec, StopsAtAFileThatCannotBeOpenedOrRead) {
  // Both exist, so the file dialog takes them; not even root can open the one or read the other.
  for (const char* target : {"/proc/sys/vm/drop_caches", "/proc/self/mem"}) {
    SCOPED_TRACE(target);
    MordaneRig rig(kUnpackedType);
    const std::string fuses = rig.LoadRandomFuses();
    const std::string title = rig.main_window().Title();
    rig.RunFileCommand(kLoad, target);
    EXPECT_THAT(rig.boxes, ElementsAre(StartsWith("Error ")));
    // The failure comes before any transfer, so the programmer's buffer keeps the old fuses as
    // well.
    EXPECT_EQ(rig.TakeSent(), "");
    EXPECT_EQ(rig.main_window().Title(), title);
    EXPECT_EQ(rig.ShownChecksum(), FuseSum(fuses));
  }
}

TEST(SaveJedec, WritesTheProgrammersFusesWithTheirOwnChecksum) {
  MordaneRig rig(kUnpackedType);
  rig.LoadRandomFuses();
  // This goes into the programmer's buffer behind the PC's back, so the saved fuses prove that
  // saving downloads first. A '1' counts as one and the dot and 0xFF as zero: 1001, or 1 + 8 in
  // the checksum. The literal is split because "\xFF1" would be read as one longer hex number.
  rig.PutInBuffer(std::string("1.\xFF"
                              "1") +
                  Zeros(kSmallFuseCount));
  const SavedJedec saved = rig.Save();
  EXPECT_EQ(saved.fuses, "1001" + std::string(kSmallFuseCount - 4, '0'));
  EXPECT_EQ(saved.checksum, "0009");
}

TEST(SaveJedec, LeavesTheFileAloneAfterAFailedDownload) {
  MordaneRig rig(kUnpackedType);
  const Path path = rig.MakeFile("old.jed", "the only copy");
  // The line goes dead in the middle of the download, so the file must not be opened for writing
  // until the fuses are in.
  rig.line.faults.silence_after_bytes = 1000;
  rig.RunFileCommand(kSave, path);
  EXPECT_THAT(rig.boxes, ElementsAre(kDownloadBox));
  EXPECT_EQ(ReadFile(path), "the only copy");
}

TEST(SaveJedec, ReportsAFileThatCannotBeCreated) {
  MordaneRig rig(kUnpackedType);
  rig.RunFileCommand(kSave, "/proc/saved.jed");
  EXPECT_THAT(rig.boxes, ElementsAre("Error filename specified."));
}

TEST(SaveJedec, OfflineWritesTheFuseMapWithItsEdits) {
  MordaneRig rig;
  rig.StartOffline();  // with an EP610, whose image is never packed here
  std::string fuses = rig.LoadRandomFuses(6482);
  const Window editor = rig.OpenEditor();
  editor.Type("11110000");
  editor.Press("Esc");
  // Opening the editor tries a download and leaving it an upload. Both fail offline, yet the edits
  // stay in the PC's fuse map, from which Save then writes without another box.
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kDownloadBox, kUploadBox));

  EXPECT_EQ(rig.Save().fuses, fuses.replace(0, 8, "11110000"));
  EXPECT_THAT(rig.boxes, IsEmpty());
}

// jedutil's binary form: the count in four bytes, high one first; then the fuses, lowest bit first.
std::string FusesOfJedutil(const Bytes& binary) {
  // The two low bytes of the count are enough up to 65535, and the largest type here has 47493
  // fuses.
  std::string fuses(binary.at(2) << 8 | binary.at(3), '0');
  // The shift binds tighter than the &, so fuse 10 is bit 2 of byte 5.
  for (std::size_t i = 0; i < fuses.size(); ++i) fuses[i] += binary.at(4 + i / 8) >> i % 8 & 1;
  return fuses;
}

TEST(SaveJedec, JedutilFindsTheSameFusesAndARightChecksum) {
  for (const auto& [type, count] : {std::pair("EP220", 2916), {"EP610", 6482}, {"EP324", 47493}}) {
    SCOPED_TRACE(type);
    MordaneRig rig(type);
    const Path& directory = rig.host.places.current_directory;
    const std::string fuses = rig.LoadRandomFuses(count);
    rig.Save();
    // The saved text ends after its C field; jedutil is given the closing ETX and four digits as
    // well.
    std::string text = ReadFile(rig.SavedPath()) + '\x03' + "0000";
    rig.MakeFile("whole.jed", text);
    RunTool(directory, "jedutil -convert whole.jed fuses.bin >log");
    // Compared inside EXPECT_TRUE, so a mismatch does not print tens of thousands of digits.
    EXPECT_TRUE(FusesOfJedutil(ToBytes(ReadFile(directory / "fuses.bin"))) == fuses);

    // It does look at the C field.
    text[text.find("L00000 ") + 7] ^= 1;
    rig.MakeFile("damaged.jed", text);
    // The flipped digit leaves the C field as it was, and grep succeeds just when jedutil's output
    // speaks of a checksum.
    RunTool(directory, "jedutil -convert damaged.jed fuses.bin 2>&1 | grep -q checksum");
  }
}

}  // namespace
}  // namespace korvane::test
