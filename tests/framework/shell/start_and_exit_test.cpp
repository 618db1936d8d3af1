// From the start of the program to its end, with a programmer and without.
#include "tests/framework/alvern_fixture.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Compared as a whole, so the line breaks and the space at the end count.
constexpr std::string_view kNotIdentified =
    "Programmer Status: Error Identification on hardware !\n\n"
    "Press <OK> to continue testing...\nor press <Cancel> to Quit ";

// Manufacturer, type, adaptor, port and rate.
std::string DeviceBox(const Rig& rig) {
  std::string texts = rig.main_window().Text(kManufacturerLine);
  for (const int id : {kTypeLine, kAdaptorLine, kPortLine, kBaudRateLine})
    texts += " " + rig.main_window().Text(id);
  return texts;
}

std::string Settings(const Rig& rig) {
  return ReadFile(rig.host.places.current_directory / "ALVERN.DAT");
}

// Two size bytes, then the file.
std::string Firmware(const Rig& rig, std::string_view name) {
  const std::string file = ReadFile(rig.host.places.program_directory / name);
  const int size = static_cast<int>(file.size());
  // The second byte counts the 256-byte pages begun, not those filled. A file of 300 bytes gives
  // 44 and 2, and one of 512 gives 0 and 2.
  return Raw({size % 256, (size + 255) / 256}) + file;
}

// The order is part of what is checked: the programmer is identified, the device is set up, the
// monitor and then the driver are downloaded, and only then is the buffer filled and summed.
TEST(AlvernStartUp, SetsUpTheProgrammerByteForByte) {
  Rig rig;
  rig.Start(alvern::kDefinition);

  // The identification is five exchanges, each with its own pair of bytes. The pairs and their
  // order are fixed.
  const std::string identification = Frame('C', {0x56, 0x35}) + Frame('C', {0xA5, 0x0F}) +
                                     Frame('C', {0x3C, 0x81}) + Frame('C', {0x7E, 0x24}) +
                                     Frame('C', {0x19, 0xE2});
  const std::string device = WriteTable(std::string(256, '\xFF')) + Whole4K() + Checksum4K();
  const std::string firmware = Frame('l', {0x00, 0xF0}) + Firmware(rig, "MON.BIN") + Frame('L') +
                               Firmware(rig, "alvern-amd-87c51.bin");
  const std::string fill =
      TransferSetup(0, 0, {0x00, 0x10, 0x01}) + Frame('H', {'1', 0x00, 0xF0, 0xFF}) + Whole4K();
  EXPECT_EQ(rig.TakeSent(), Frame('T', {0}) + identification + Frame('g', {0x01, 0x00}) +
                                Frame('e') + device + firmware + fill + Checksum4K());

  EXPECT_THAT(rig.boxes, IsEmpty());
  EXPECT_EQ(rig.main_window().Title(), "ALVERN.EXE--( V3.00 )");
  EXPECT_EQ(DeviceBox(rig), "AMD 87C51 NONE COM1 115200");  // there is no COM4
  // The sum of the fresh fill: 4096 * FFh = FF000h, of which 16 bits are shown.
  EXPECT_EQ(rig.main_window().Text(kChecksumText), "F000");
  EXPECT_EQ(rig.main_window().Text(kMemorySizeText), "512K");
}

TEST(AlvernStartUp, TakesTheSettingsAndExitWritesThemBack) {
  Rig rig;
  rig.line.ports = {0, 3};
  rig.line.programmer_port = 3;
  // Read as COM4, INTEL, 87L58 and 38400, the numbers counting from 0.
  rig.MakeFile("ALVERN.DAT", "3\r\n1\r\n27\r\n2\r\n");
  rig.Start(alvern::kDefinition);
  EXPECT_EQ(DeviceBox(rig), "INTEL 87L58 NONE COM4 38400");

  rig.ChooseDevice("ATMEL", "AT89C55");
  rig.Forget();
  rig.main_window().Click(kExit);
  EXPECT_EQ(rig.TakeSent(), Frame('Q'));
  EXPECT_FALSE(rig.line.dtr_and_rts());
  EXPECT_FALSE(rig.main_window().IsOpen());
  // ATMEL is 5 here though it is second in the dialog's sorted list. The file has its own
  // numbering, which must not change with the way the dialog sorts.
  EXPECT_EQ(Settings(rig), "3\r\n5\r\n6\r\n2\r\n");
}

// A saved port that does not exist is normally replaced by one that does. With none to choose
// from, COM3 stays on show and goes back into the file unchanged.
TEST(AlvernStartUp, WithNoPortAtAllKeepsTheSavedOne) {
  Rig rig;
  rig.line.ports = {};
  rig.MakeFile("ALVERN.DAT", "2\r\n0\r\n0\r\n1\r\n");
  rig.Start(alvern::kDefinition);
  EXPECT_EQ(rig.boxes.at(0), kNotIdentified);
  EXPECT_EQ(DeviceBox(rig), "AMD 8751H NONE COM3 57600");
  rig.main_window().Click(kExit);
  EXPECT_EQ(Settings(rig), "2\r\n0\r\n0\r\n1\r\n");
}

TEST(AlvernStartUp, CancelWithoutAProgrammerQuitsAndStillWritesTheSettings) {
  Rig rig;
  rig.line.faults.silence_after_bytes = 0;
  // Answers the identification box with Cancel. The other tests without a programmer go on from
  // that box instead.
  rig.agrees = false;
  rig.Start(alvern::kDefinition);
  EXPECT_THAT(rig.boxes, ElementsAre(kNotIdentified));
  EXPECT_TRUE(rig.shell->exited);
  EXPECT_FALSE(rig.main_window().IsOpen());
  EXPECT_EQ(Settings(rig), "0\r\n0\r\n2\r\n0\r\n");
}

TEST(AlvernStartUp, OfflineNothingIsSentUntilTheIoSetupFindsTheProgrammer) {
  Rig rig;
  rig.line.faults.silence_after_bytes = 0;
  rig.Start(alvern::kDefinition);
  EXPECT_THAT(rig.boxes,
              ElementsAre(kNotIdentified, "Programmer Status: Pelmix-96 memory size not enough",
                          "LOAD MONITOR:          ERROR !", "LOAD DRIVER:          ERROR !"));
  EXPECT_EQ(rig.main_window().Text(kChecksumText), "----");
  EXPECT_EQ(rig.main_window().Text(kMemorySizeText), "0K");
  rig.Forget();

  // The operation reports its failure without trying the line; the check of the sent bytes below
  // covers it too.
  EXPECT_THAT(rig.Run(kBlank), ElementsAre("Error"));
  rig.main_window().Click(kEdit);
  const Window editor = Rig::Popup("Editor");
  editor.Press("Down");
  editor.Type("12");
  editor.ClickCell({11, 2});
  // Only the heading is there, as no data could be fetched. With no cells to move over or change,
  // the keys and the click leave the caret at the first position.
  EXPECT_THAT(editor.Cells(), SizeIs(1));
  EXPECT_EQ(editor.Caret(), (ui::Cell{8, 1}));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("DOWNLOAD: ERROR"));
  EXPECT_EQ(rig.TakeSent(), "");

  rig.line.LiftFaults();
  // Written straight into the programmer's memory, so the editor can show it only by fetching the
  // buffer anew. It also shows that going online does not fill the buffer again.
  rig.programmer.buffer()[0] = 0x5A;
  rig.Open(kIoSetup, [](Window box) { box.Click(ui::kOk); });
  EXPECT_EQ(rig.main_window().Text(kMemorySizeText), "512K");
  EXPECT_THAT(editor.Cells().at(1), StartsWith("000000  5A"));
  EXPECT_THAT(rig.Run(kBlank), ElementsAre("OK !"));
  EXPECT_THAT(rig.boxes, IsEmpty());
}

// Each missing file has its own box, and the fill at the start fails as an upload. A later load
// must be refused in the same way.
TEST(AlvernStartUp, NamesMissingFirmwareAndThenWritesNothing) {
  Rig rig;
  std::filesystem::remove_all(rig.host.places.program_directory);
  rig.Start(alvern::kDefinition);
  EXPECT_THAT(rig.TakeBoxes(),
              ElementsAre("LOAD MONITOR:  MONITOR File not found !",
                          "Programmer Status:  File not found !", "UPLOAD: ERROR"));
  rig.LoadData(rig.MakeFile("code.bin", std::string(3000, 'x')), "Binary");
  EXPECT_THAT(rig.boxes, ElementsAre("UPLOAD: ERROR"));
  // The H frame is the one with which the start fills the buffer. It must not go out while the
  // firmware is missing.
  EXPECT_THAT(rig.TakeSent(), Not(HasSubstr(Frame('H'))));
}

using AlvernExit = AlvernFixture;

TEST_F(AlvernExit, ByTheFrameClosesTheEditorFirst) {
  const Window editor = OpenEditor();
  rig.main_window().CloseByFrame();
  EXPECT_FALSE(editor.IsOpen());
  // The sum is asked for as the editor closes, so it must come before the Q that ends the session.
  EXPECT_EQ(rig.TakeSent(), Checksum4K() + Frame('Q'));
}

TEST_F(AlvernExit, ByASignalCancelsTheOpenDialogButNoWait) {
  rig.Open(kVerify, [&](Window box) {
    // The request to close arrives in the middle of the wait. The dialog must still be open right
    // after it, because the operation is allowed to finish.
    DuringAWait([&] { rig.host.desktop.CloseAllWindows(); });
    EXPECT_TRUE(box.IsOpen());
  });
  rig.host.desktop.Run();
  // The V frame is followed directly by Q: the verify ran, and the exit came after it.
  EXPECT_EQ(rig.TakeSent(), Frame('T', {0x06}) + Frame('V') + Frame('Q'));
}

}  // namespace
}  // namespace korvane::test
