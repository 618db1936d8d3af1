// The start, the drivers and the change of type in Nessel, Orrin and Orrin's sisters.
#include "tests/logic/sisters.h"
#include "tests/support/waits.h"

namespace korvane::test::sisters {
namespace {

// The first three registers are the start, here zero, and the last three the length. For 1842
// fuses, 0x0732, these are 0x32, then 8 for seven full blocks of 256 and one begun, then 1.
std::string Range(Counters length) {
  return Register(0x0C, 0) + Register(0x0D, 0) + Register(0x19, 0) + Register(0x10, length[0]) +
         Register(0x11, length[1]) + Register(0x1B, length[2]);
}

// The PC sends a zero for each byte that it reads back.
std::string Download(std::size_t count) { return Frame('D') + Zeros(count); }

// The size as two counters, then the file.
std::string FirmwareBytes(const Rig& rig, std::string_view name) {
  const std::string file = ReadFile(FirmwarePath(rig, name));
  const int size = static_cast<int>(file.size());
  // The second counter rounds up, so a file of 600 bytes gives 3.
  return Raw({size, (size + 255) / 256}) + file;
}

// A driver goes out under 'L' and the monitor under 'l', which lets the tests tell by the frame
// alone which of them was sent.
std::string DriverBytes(const Rig& rig, std::string_view name) {
  return Frame('L') + FirmwareBytes(rig, name);
}

// The file is away for as long as this lives.
class HiddenFile {
 public:
  // The contents must be in memory before the file is removed, as they are the one copy from then
  // on.
  explicit HiddenFile(Path path) : path_(std::move(path)), contents_(ReadFile(path_)) {
    std::filesystem::remove(path_);
  }
  // Runs at the end of the scope even when an expectation failed, so later steps find the file
  // again.
  ~HiddenFile() { WriteFile(path_, contents_); }

 private:
  // Must stay ahead of contents_: members are set up in the order of their declaration, and
  // contents_ is read by way of path_.
  Path path_;
  std::string contents_;
};

constexpr const char* kDriverMissing = "Programmer Status: Driver file not found !";

TEST(Orrin, StartsWithTheMonitorTheDriverAndAnEmptyBuffer) {
  Rig rig;
  rig.Start(orrin::kDefinition);
  // The order matters: the monitor first, then the driver, then the range of the type's 1842
  // fuses, and last the 'H' frame that fills the buffer with '0'. EndsWith passes over the search
  // for the programmer, which comes before.
  EXPECT_THAT(rig.TakeSent(), EndsWith(Frame('l', {0x00, 0xF0}) + FirmwareBytes(rig, "MON.BIN") +
                                       DriverBytes(rig, "orrin.bin") + Range({0x32, 0x08, 0x01}) +
                                       Frame('H', {'1', 0x00, 0xF0, '0'})));
  EXPECT_EQ(rig.main_window().Title(), "ORRIN.EXE--( V3.01 )");
  EXPECT_EQ(ShownChecksum(rig), "0000");
  EXPECT_THAT(rig.boxes, IsEmpty());

  const std::string fuses = RandomFuses(1842);
  LoadFuses(rig, fuses);
  // The range holds the exact count, though one zero byte follows the fuses.
  EXPECT_EQ(rig.TakeSent(), Range({0x32, 0x08, 0x01}) + Frame('U') + fuses + Zeros(1));
}

// Orrin's family shows the hourglass from the search for the programmer on; Nessel shows none.
TEST(PldPrograms, ShowTheHourglassAtTheStartEachInItsOwnWay) {
  const struct {
    const LogicProgram& program;
    bool hourglass;
  } kCases[] = {
      {nessel::kDefinition, false}, {orrin::kDefinition, true}, {zorvel::kDefinition, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.program.shell.ProgramFileName);
    Rig rig;
    bool up_at_search = false;
    rig.line.on_send = [&](std::size_t sent) {
      // The first byte sent belongs to the search for the programmer, so the hourglass is looked
      // at just there.
      if (sent == 1) up_at_search = HourglassIsUp();
    };
    HourglassWatch hourglass;
    rig.Start(c.program);
    EXPECT_EQ(up_at_search, c.hourglass);
    EXPECT_EQ(hourglass.TakeShown(), c.hourglass);
    EXPECT_FALSE(HourglassIsUp());
  }
}

TEST(Orrin, TellsThatTheBufferWasNotEmptiedWithoutTheMonitor) {
  Rig rig;
  const HiddenFile monitor(FirmwarePath(rig, "MON.BIN"));
  rig.Start(orrin::kDefinition);
  EXPECT_THAT(rig.boxes, ElementsAre("LOAD MONITOR:  MONITOR File not found !", "UPLOAD: ERROR"));
  // What was sent ends with the driver, so without the monitor neither the range nor the 'H' frame
  // goes out.
  EXPECT_THAT(rig.TakeSent(), EndsWith(DriverBytes(rig, "orrin.bin")));
}

TEST(Orrin, ReadsTheBufferOnlyForAnotherFuseCount) {
  Rig rig;
  rig.Start(orrin::kDefinition, "ICT", "PEEL22CV10");
  const std::string fuses = RandomFuses(5873);
  // Put straight into the programmer's buffer, past the PC, so that the shown checksum can change
  // only by a download.
  std::ranges::copy(fuses, rig.programmer.buffer().begin());

  // This type has 5828 fuses like the one before, so nothing is read and the checksum stays at
  // 0000. The next has 5873, 0x16F1, and the whole buffer is read anew.
  rig.ChooseDevice("PHILIPS", "PL22V10");
  EXPECT_EQ(rig.TakeSent(), "");
  EXPECT_EQ(ShownChecksum(rig), "0000");

  rig.ChooseDevice("ICT", "PEEL22CV10Z");
  EXPECT_EQ(rig.TakeSent(), Range({0xF1, 0x17, 0x01}) + Download(5873));
  EXPECT_EQ(ShownChecksum(rig), FuseSum(fuses));

  // The read breaks off after 100 replies. The PC then has no complete fuse map for the new count,
  // and dashes stand in place of a checksum.
  rig.line.faults.mute_after_replies = 100;
  rig.ChooseDevice("ICT", "PEEL153");
  EXPECT_THAT(rig.boxes, ElementsAre("DOWNLOAD: RS232 ERROR !"));
  EXPECT_EQ(ShownChecksum(rig), "----");
}

// Each program goes through four stages: the file missing at the start, a load that fails, one
// that works, and one that is no longer needed. The wording is checked to the blank, as the
// programs differ in the number of blanks before ERROR.
TEST(PldPrograms, SendAFailedDriverAgainAfterTheIoSetup) {
  struct Case {
    const LogicProgram& program;
    std::string driver;
    const char* box;
  };
  for (const Case& c : {Case{nessel::kDefinition, "nessel-array", "LOAD DRIVER:    ERROR !"},
                        {orrin::kDefinition, "orrin", "LOAD DRIVER:    ERROR !"},
                        {qualen::kDefinition, "qualen", "LOAD DRIVER:     ERROR !"},
                        {sorvin::kDefinition, "sorvin", "LOAD DRIVER:     ERROR !"},
                        {calmet::kDefinition, "calmet-pa7024", "LOAD DRIVER:     ERROR !"}}) {
    SCOPED_TRACE(c.driver);
    Rig rig;
    {
      // The inner scope ends the file's absence before the IO setup is passed for the first time.
      const HiddenFile driver(FirmwarePath(rig, c.driver + ".bin"));
      rig.Start(c.program);
      EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kDriverMissing));
      EXPECT_THAT(rig.TakeSent(), Not(HasSubstr(Frame('L'))));
    }
    rig.line.faults.wrong_after_echoes = 3;
    Lines owners;
    // The owners are noted while a box is still open, since a closed one can no longer be asked.
    rig.on_box = [&](Window box) { owners = Rig::BoxesAndOwners(box); };
    PassIoSetup(rig);
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre(c.box));
    // The progress box and the error box belong to the main window, not to the dialog.
    const std::string main = " < " + rig.main_window().Title();
    EXPECT_THAT(owners,
                ElementsAre(testing::AllOf(StartsWith("Loading Driver File"), EndsWith(main)),
                            "LOAD DRIVER" + main));

    rig.line.LiftFaults();
    // The failed load did not count as done, so the driver goes out again. After this success the
    // next pass sends nothing.
    PassIoSetup(rig);
    EXPECT_THAT(rig.TakeSent(), EndsWith(DriverBytes(rig, c.driver + ".bin")));
    PassIoSetup(rig);
    EXPECT_THAT(rig.TakeSent(), Not(HasSubstr(Frame('L'))));
    EXPECT_THAT(rig.boxes, IsEmpty());
  }
}

TEST(PldPrograms, ShowOnlyADriverVersionThatMakesSense) {
  struct Case {
    const LogicProgram& program;
    const char* otherwise;
  };
  for (const Case& c : {Case{nessel::kDefinition, "Version V 3.00"},
                        {ursel::kDefinition, "Version V 0.00"},
                        {calmet::kDefinition, "PA7024 Driver File Version V 3.00"}}) {
    Rig rig;
    rig.Start(c.program);
    // A good status reads no register, and the version is the value that the last one left.
    rig.programmer.ForceOutcome(0, 0x320);
    EXPECT_THAT(AboutDriver(rig), EndsWith(c.otherwise));
    // A status other than 0 makes the program read the version: 0x310 shows as 3.10, and its low
    // byte, 0x10 or 16, is what stays in register 0x7D.
    rig.programmer.ForceOutcome(3, 0x310);
    EXPECT_THAT(AboutDriver(rig), EndsWith(" Driver File Version V 3.10"));
    EXPECT_EQ(rig.programmer.registers()[0x7D], 16);
    // With a good status the forced 0x320 is not read, so 3.10 stays on show.
    rig.programmer.ForceOutcome(0, 0x320);
    EXPECT_THAT(AboutDriver(rig), EndsWith(" 3.10"));
    // Both values are refused, though 0x310 between them is accepted, and the program falls back
    // to its own text.
    for (const int version : {0x300, 0x400}) {
      rig.programmer.ForceOutcome(3, version);
      EXPECT_THAT(AboutDriver(rig), EndsWith(c.otherwise));
    }
  }
}

TEST(Nessel, LoadsADriverForEachKindAndAlwaysReadsTheBuffer) {
  Rig rig;
  rig.Start(nessel::kDefinition);
  // Looks at the traffic without taking it, so the next line can still check the driver.
  EXPECT_THAT(rig.line.sent(), Not(HasSubstr(Frame('l'))));
  EXPECT_THAT(rig.TakeSent(), EndsWith(DriverBytes(rig, "nessel-array.bin")));
  EXPECT_EQ(rig.main_window().Title(), "NESSEL.EXE--( V3.00 )");

  // The second choice of the same type reads the buffer again; with no editor open there is no
  // short cut.
  for (int again = 0; again < 2; ++again) {
    rig.ChooseDevice("PHILIPS", "PLS152/153/A");
    EXPECT_EQ(rig.TakeSent(), Mapping(0, 0, {0x32, 0x08, 0x01}) + Download(1842));
  }
  EXPECT_EQ(rig.main_window().Text(kAdaptorLine), "NONE");

  rig.ChooseDevice("PHILIPS", "PLS100/101");
  // A type of another kind needs its driver first, and the range and the download of 1928 bytes
  // follow. The types chosen before sent no driver, as the one from the start served them.
  EXPECT_EQ(rig.TakeSent(), DriverBytes(rig, "nessel-fpla.bin") +
                                Mapping(0, 0, {0x88, 0x08, 0x01}) + Download(1928));
  EXPECT_EQ(rig.main_window().Text(kAdaptorLine), "FPLA adapter");
}

TEST(Nessel, KeepsAnOpenEditorsChangesWhenTheSameTypeIsChosen) {
  Rig rig;
  rig.Start(nessel::kDefinition, "PHILIPS", "PLS173");
  LoadFuses(rig, std::string(2178, '0'));
  const Window editor = OpenEditor(rig);
  editor.Type("101");

  // Clears the traffic of the upload and of the editor's opening, so that an empty answer speaks
  // for the choice alone.
  rig.Forget();
  rig.ChooseDevice("PHILIPS", "PLS173");
  EXPECT_EQ(rig.TakeSent(), "");
  // Leaving the editor uploads its map: the typed 101 and the fourth fuse, still 0.
  editor.Press("Esc");
  EXPECT_EQ(BufferedFuses(rig, 4), "1010");
}

TEST(Nessel, HoldsNoDriverAfterABrokenDownload) {
  Rig rig;
  rig.Start(nessel::kDefinition, "PHILIPS", "PLS173");
  const std::string fuses = RandomFuses(2178);
  // A read from the chip gives the buffer and the shown checksum a known content before the
  // failure.
  rig.programmer.InsertChip(ToBytes(fuses));
  rig.Run(kRead);

  // A wrong echo does not stop the file, but nothing follows it.
  rig.Forget();
  rig.line.faults.wrong_after_echoes = 3;
  rig.ChooseDevice("PHILIPS", "PLC415-16");
  // The driver file goes out whole, but no range and no download follow, so the old checksum
  // stays.
  EXPECT_EQ(rig.TakeSent(), DriverBytes(rig, "nessel-sequencer.bin"));
  EXPECT_THAT(rig.boxes, ElementsAre("LOAD DRIVER:    ERROR !"));
  EXPECT_EQ(ShownChecksum(rig), FuseSum(fuses));

  // The array driver was loaded at the start, yet it is sent again: the failed load means that no
  // driver counts as held.
  rig.ChooseDevice("PHILIPS", "PLS173");
  EXPECT_THAT(rig.TakeSent(), StartsWith(DriverBytes(rig, "nessel-array.bin")));
}

TEST(Nessel, WorksOfflineAndHasItsOwnWordsForAFailedTransfer) {
  Rig rig;
  // With the programmer on another port the search fails, and the program goes on offline.
  rig.line.programmer_port = 1;
  rig.Start(nessel::kDefinition);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(HasSubstr("Error Identification")));

  const std::string fuses = RandomFuses(2600);
  LoadFuses(rig, fuses);
  OpenEditor(rig).Press("Esc");
  rig.ChooseDevice("PHILIPS", "PLS100/101");
  // The boxes come from loading the fuses, opening the editor and leaving it. The change of type
  // adds none, and it keeps the first 1928 of the 2600 fuses from the PC's own map.
  EXPECT_THAT(rig.boxes, ElementsAre("UPLOAD: ERROR !", "DOWNLOAD: ERROR !", "UPLOAD: ERROR !"));
  EXPECT_EQ(ShownChecksum(rig), FuseSum(fuses.substr(0, 1928)));
  EXPECT_EQ(SaveFuses(rig).fuses, fuses.substr(0, 1928));
}

TEST(PldPrograms, LoadNothingFromAJedecFileThatCannotBeOpened) {
  struct Case {
    const LogicProgram& program;
    // A matcher, because one program's text is compared whole and the other's by the part that
    // names the file.
    testing::Matcher<std::string> box;
  };
  // The file dialog takes it, as it exists; not even root can open it for reading.
  const Path unreadable = "/proc/sys/vm/drop_caches";
  for (const Case& c : {Case{nessel::kDefinition, "File not found !"},
                        {orrin::kDefinition, HasSubstr(" opening " + unreadable.string())}}) {
    Rig rig;
    rig.Start(c.program);
    // Without a design in place, a load that wrongly cleared the fuses could pass unseen.
    LoadFuses(rig, RandomFuses(1842));
    const std::string title = rig.main_window().Title();
    const std::string checksum = ShownChecksum(rig);
    rig.Forget();

    rig.RunFileCommand(kLoad, unreadable);
    EXPECT_THAT(rig.boxes, ElementsAre(c.box));
    EXPECT_EQ(rig.TakeSent(), "");
    EXPECT_EQ(rig.main_window().Title(), title);
    EXPECT_EQ(ShownChecksum(rig), checksum);
  }
}

TEST(Calmet, ReadsTheBufferAndThenLoadsTheDevicesOwnDriver) {
  Rig rig;
  rig.Start(calmet::kDefinition, "ICT", "PA7024");
  // Half way through the read, whose progress box is up by then, the owners are looked at.
  Lines owners;
  rig.line.on_send = [&](std::size_t) {
    // True once, when 4000 of the 8488 bytes have been asked for; with one zero more the text no
    // longer ends in this way.
    if (!rig.line.sent().ends_with(Frame('D') + Zeros(4000))) return;
    DuringAWait([&] { owners = Rig::ProgressBoxesAndOwners(); });
  };
  rig.ChooseDevice("ICT", "PA7128");
  rig.line.on_send = nullptr;
  // The buffer is read under the old driver, and the new type's own driver follows.
  EXPECT_EQ(rig.TakeSent(),
            Range({0x28, 0x22, 0x01}) + Download(8488) + DriverBytes(rig, "calmet-pa7128.bin"));
  EXPECT_THAT(owners, ElementsAre("Download buffer < " + rig.main_window().Title()));
  rig.ChooseDevice("ICT", "PA7128");
  EXPECT_EQ(rig.TakeSent(), "");
  EXPECT_THAT(AboutDriver(rig), StartsWith("PA7128 "));

  rig.line.faults.refuse_after_frames = 0;
  rig.ChooseDevice("ICT", "PA7140");
  EXPECT_THAT(rig.boxes, ElementsAre("DOWNLOAD: RS232 ERROR !"));
  EXPECT_EQ(ShownChecksum(rig), "----");
  // The failed read does not keep the new driver from being loaded.
  EXPECT_TRUE(HoldsDriverFile(rig, "calmet-pa7140"));
}

TEST(Ursel, NamesTheAdapterOfTheOneTypeThatNeedsIt) {
  Rig rig;
  rig.Start(ursel::kDefinition, "LATTICE", "GAL20VP8B");
  EXPECT_EQ(rig.main_window().Text(kAdaptorLine), "GAL20VP8B adapter");
  rig.main_window().Click(kExit);
  // Started without a type, the program comes up with the one from the last session, so the
  // adapter line must be right from the start as well.
  rig.Start(ursel::kDefinition);
  EXPECT_EQ(rig.main_window().Text(kAdaptorLine), "GAL20VP8B adapter");
  rig.ChooseDevice("LATTICE", "GAL16VP8B");
  EXPECT_EQ(rig.main_window().Text(kAdaptorLine), "NONE");
}

}  // namespace
}  // namespace korvane::test::sisters
