// Eskel's and Gorvath's start, set-up and operations.
#include "memory/eskel/program.h"
#include "framework/shell/mapping_dialog.h"
#include "framework/shell/setup_dialogs.h"
#include "tests/memory/common/image/image_rig.h"
#include "tests/support/memory_programs.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Runs both programs against a simulated programmer and compares the frames sent, the messages
// shown and the time waited for replies. Starting a program or choosing a type sends the mapping,
// the driver and a checksum request, in that order; the operations rely on that set-up and add
// frames of their own. Hooks on the line act at a chosen point of the traffic, such as an Esc in
// the middle of a frame. They are removed after the run, since they refer to a dialog that is
// about to go.
constexpr const MemoryProgram& kEskel = memory::eskel::kDefinition;
constexpr const MemoryProgram& kGorvath = memory::gorvath::kDefinition;

std::string DriverDownload(const Rig& rig, std::string_view name) {
  const std::string file = ReadFile(rig.host.places.program_directory / name);
  const int size = file.size();
  // The second number counts the pages begun, not the full ones: 0x120 bytes give 20 02, and 0x100
  // bytes give 00 01.
  return Frame('L', {size & 0xFF, (size + 0xFF) >> 8}) + file;
}

TEST(ImageProgram, StartsWithTheMappingAndTheDriverAlone) {
  Rig rig;
  rig.Start(kEskel);
  const std::string sent = rig.TakeSent();
  // The comparison runs to the end of the traffic, so an extra frame would fail it too.
  EXPECT_EQ(sent.substr(sent.find("ATg") + 5), Mapping(0, 0, {0x00, 0x20, 0x01}) +
                                                   DriverDownload(rig, "eskel-320e14.bin") +
                                                   Frame('S', {0, 0, 0, 0x00, 0x20, 0x01, 0}));

  const Window window = rig.main_window();
  EXPECT_EQ(window.Title(), "eskel.EXE--(Untitled)");
  EXPECT_EQ(window.Text(kMemorySizeText), "128K");
  EXPECT_TRUE(window.IsEnabled(kSecurity));
  for (const int id : {kErase, kLockBits, kEncryption}) EXPECT_FALSE(window.IsEnabled(id)) << id;

  rig.Open(kAbout,
           [](Window box) { EXPECT_THAT(box.Text(kDriverText), EndsWith(" section  V3.00")); });
  // The About box gets its driver text without asking the programmer.
  EXPECT_EQ(rig.TakeSent(), "");
  window.Click(kExit);
  EXPECT_EQ(ReadFile(rig.host.places.current_directory / "ESKEL.DAT"), "0\r\n0\r\n0\r\n0\r\n");
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST(ImageProgram, StaysQuietOfflineAndCatchesUpOnceConnected) {
  Rig rig;
  rig.line.faults.silence_after_bytes = 0;
  rig.Start(kEskel);
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(HasSubstr("Error Identification")));

  rig.line.LiftFaults();
  rig.Open(kIoSetup, [&](Window box) {
    // Forgetting inside the dialog leaves just the traffic that OK causes.
    rig.Forget();
    box.Click(ui::kOk);
  });
  const std::string sent = rig.TakeSent();
  // Connecting sends the driver but no mapping. The mapping is still owed, and goes out ahead of
  // the next upload, as the load below shows.
  EXPECT_EQ(sent.substr(sent.rfind("ATC") + 5), DriverDownload(rig, "eskel-320e14.bin"));

  rig.LoadData(rig.MakeFile("a.bin", "A"), "Binary");
  EXPECT_THAT(rig.TakeSent(), StartsWith(Mapping(0, 0, {0x00, 0x20, 0x01}) + Frame('U', {'A', 0})));
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST_F(ImageTest, SendsTheDriverWithEverySetUpAndReportsWhenThatFails) {
  const std::string download = DriverDownload(rig, "gorvath-z86e08.bin");
  rig.line.faults.wrong_after_echoes = 2;
  rig.ChooseDevice("ZILOG", "Z86E02");
  // A failed driver does not stop the set-up: the checksum request follows all the same.
  EXPECT_THAT(rig.TakeSent(), StartsWith(Mapping(0, 0, {0x00, 0x02, 0x01}) + download + "ATS"));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("LOAD DRIVER:          ERROR !"));

  std::filesystem::remove(rig.host.places.program_directory / "gorvath-z86e08.bin");
  rig.ChooseDevice("ZILOG", "Z86E02");
  // Without the file there is nothing to send, so not even the download command goes out.
  EXPECT_THAT(rig.TakeSent(), Not(HasSubstr("ATL")));
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Programmer Status: BIN Driver File not found !"));
}

TEST_F(ImageTest, ProgramRunsAloneAndNamesTheFailingAddress) {
  // The bytes are put straight into the programmer, so no upload shows among the frames of the
  // run.
  SetProgrammerBytes(data);
  EXPECT_THAT(rig.Run(kProgram), ElementsAre("OK !"));
  EXPECT_EQ(rig.TakeSent(), Frame('V') + Frame('T', {6}) + Frame('V') + Frame('B') +
                                Frame('P', {'P', 0, 0}) + Frame('F') + Frame('V'));
  EXPECT_EQ(rig.programmer.chip().contents, data);

  rig.programmer.ForceOutcome(1, 0x123);
  rig.Open(kProgram, [&](Window box) {
    // The key by itself starts nothing; the dialog notices it when its timer fires.
    rig.programmer.PressStartKey();
    box.FireTimer();
    EXPECT_THAT(box.Area(kMessageArea), ElementsAre("Error at 000123 !"));
    EXPECT_THAT(box.Area(kCounter), ElementsAre("000123"));
  });
  // The successful run above sent an F frame after programming. A failed one must not.
  EXPECT_THAT(rig.TakeSent(), Not(HasSubstr("ATF")));
}

TEST_F(ImageTest, AutoKeepsItsChoiceOverATypeChange) {
  EXPECT_THAT(rig.Run(kAuto),
              ElementsAre("Blank check OK", "Program OK!", "Verify OK !", "Security OK !"));
  EXPECT_TRUE(rig.programmer.chip().secured);

  rig.programmer.InsertBlankChip();
  // The box is cleared and OK runs the operation once, which uses up the chip and stores the
  // choice.
  rig.Open(kAuto, [](Window box) {
    box.SetChecked(kSecurityBox.id, false);
    box.Click(ui::kOk);
  });
  rig.ChooseDevice("ZILOG", "Z86E06");
  rig.programmer.InsertBlankChip();
  EXPECT_THAT(rig.Run(kAuto), ElementsAre("Blank check OK", "Program OK!", "Verify OK !"));
  // The cleared box belongs to Auto alone; the security command still works.
  EXPECT_THAT(rig.Run(kSecurity), ElementsAre("OK !"));
  EXPECT_TRUE(rig.programmer.chip().secured);
}

TEST(ImageProgram, OnlyGorvathAwaitsTheStatusAfterAnEscape) {
  for (const MemoryProgram* program : {&kEskel, &kGorvath}) {
    for (const int command : {kProgram, kBlank}) {
      Rig rig;
      rig.Start(*program);
      rig.Open(command, [&](Window box) {
        rig.Forget();
        rig.line.on_send = [&](std::size_t) {
          // The key comes after ATP but before the operands. The frame is completed even so, and
          // the difference between the programs lies in what they wait for afterwards.
          if (rig.line.sent().ends_with("ATP")) box.Press("Esc");
        };
        box.Click(ui::kOk);
        rig.line.on_send = nullptr;
        EXPECT_THAT(box.Area(kMessageArea), ElementsAre("USER Terminated"));
        // The 'O' of the operation's frame is the last reply, unless the status follows it.
        EXPECT_EQ(rig.line.received().ends_with('O'), program == &kEskel) << command;
      });
    }
  }
}

TEST(ImageProgram, GivesUpOnEachReplyInItsOwnTime) {
  const struct {
    int command;
    std::string request;
    int ticks;
  } cases[] = {
      {kProgram, Frame('P', {'P', 0}), 55 + 1 + 55},  // the page, and then the status
      {kBlank, Frame('P', {'B', 0}), 55},
      {kVerify, Frame('P', {'V', 0}), 55},
      {kRead, Frame('P', {'R', 0}), 55},
      {kSecurity, Frame('P', {'L'}), 55},
      {kProgram, Frame('I', {0x0A}), 55},
      {kBlank, Frame('I', {0x0A}), 55},
      {kVerify, Frame('I', {0x0A}), 55},
  };
  for (const MemoryProgram* program : {&kEskel, &kGorvath}) {
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << program->shell.ProgramFileName << ' ' << test.command);
      // The line is dead after a case, so the next one needs a rig of its own.
      Rig rig;
      rig.Start(*program);
      rig.programmer.ForceOutcome(1);
      EXPECT_THAT(TicksAwaited(rig, test.request, [&] { rig.Run(test.command); }),
                  TimesOutAfter(test.ticks));
      EXPECT_EQ(rig.beeps, 3);
      EXPECT_EQ(rig.programmer.pass_count(), 0);
    }
  }
}

TEST_F(ImageTest, GivesUpSoonOnAChecksumAndOnAFetch) {
  const auto edit = [&] { Edit().Click(kEditorExit); };
  // The request for the checksum comes after the editor's upload, so opening and leaving the
  // editor reaches both waits of this test.
  EXPECT_THAT(TicksAwaited(rig, Frame('S', {0, 0, 0, 0x00, 0x02, 0x01}), edit), TimesOutAfter(30));
  EXPECT_EQ(ShownChecksum(rig), "----");

  rig.line.LiftFaults();
  EXPECT_NEAR(TicksAwaited(rig, Frame('D', {0}), edit), 5, 0.1);
  // The only box is the fetch's: a checksum that does not arrive is shown as dashes, without a
  // message.
  EXPECT_THAT(rig.boxes, ElementsAre(kFetchFailed));
}

// A click on Cancel, or on the close box, during the pages of a Read is taken once the run is
// over, also when the fetch that follows fails and its box comes up first. The pointer has moved
// on since the click, over OK.
TEST_F(ImageTest, ACancelDuringARunOutlivesTheBoxOfAFailedFetch) {
  const std::function<void(Window)> kCancels[] = {[](Window box) {
                                                    TapButton(box, ui::kCancel);
                                                    // Judging the click by where the pointer is now, and
                                                    // not by where it was pressed, would take it for OK.
                                                    MovePointerOnto(box, ui::kOk);
                                                  },
                                                  [](Window box) { box.CloseByFrame(); }};
  for (const auto& cancel : kCancels) {
    SCOPED_TRACE(&cancel == kCancels ? "Cancel" : "close box");
    rig.Open(kRead, [&](Window box) {
      rig.line.on_send = [&](std::size_t) {
        const std::string& sent = rig.line.sent();
        // The cancel falls into the wait for the first page, while the silence starts only with
        // the download after the run. Both are thus pending when the message box appears.
        if (sent.ends_with(Frame('P', {'R', 0}))) DuringAWait([&] { cancel(box); });
        if (sent.ends_with(Frame('D'))) rig.line.faults.silence_after_bytes = 0;
      };
      box.Click(ui::kOk);
      rig.line.on_send = nullptr;
      rig.line.LiftFaults();
      EXPECT_THAT(box.Area(kMessageArea), ElementsAre("Read Error!"));
      EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kFetchFailed));
      // The dialog closes only after the run has ended, so the waiting events must be handled
      // before the check.
      Settle();
      EXPECT_FALSE(box.IsOpen());
    });
  }
}

TEST_F(ImageTest, MappingRefusesWhatTheImageCannotHold) {
  // The image ends at 1FFFF. The fourth case has a valid end, but a device span of 0x200 bytes
  // from 1FE01 would reach 20000, one byte too far; 1FE00 would just fit.
  const struct {
    std::array<std::string_view, 4> typed;
    std::string_view refusal;
  } cases[] = {
      {{"20000", "20001", "0", "1"}, "Device start out of range"},
      {{"10", "F", "0", "1FF"}, "Device end out of range"},
      {{"10", "20000", "0", "1FF"}, "Device end out of range"},
      {{"0", "1FF", "1FE01", "1FFFF"}, "Buffer start out of range"},
      {{"0", "1FF", "100", "FF"}, "Buffer end out of range"},
      {{"0", "1FF", "100", "20000"}, "Buffer end out of range"},
  };
  rig.Open(kMapping, [&](Window box) {
    for (const auto& c : cases) {
      const int fields[] = {kDeviceStartLine, kDeviceEndLine, kBufferStartLine, kBufferEndLine};
      for (int i = 0; i < 4; ++i) box.Enter(fields[i], c.typed[i]);
      box.Click(ui::kOk);
      EXPECT_THAT(rig.TakeBoxes(), ElementsAre(c.refusal));
    }
  });
  // A refused mapping leaves no trace, neither on the line nor in the main window.
  EXPECT_EQ(rig.TakeSent(), "");
  EXPECT_EQ(rig.main_window().Text(kDeviceStartLine), "000000");
  EXPECT_EQ(rig.main_window().Text(kBufferStartLine), "000000");
}

TEST_F(ImageTest, TransfersMoveTheDeviceSpanWhateverTheBufferEnd) {
  rig.Open(kMapping, [](Window box) {
    box.Enter(kDeviceStartLine, "100");
    box.Enter(kBufferStartLine, "1FF00");
    // The buffer range is 16 bytes, while the device span from 100 to 1FF is 0x100. The two differ
    // so that the frames show which one is used.
    box.Enter(kBufferEndLine, "1FF0F");
    box.Click(ui::kOk);
  });
  // The checksum covers the buffer range: the start 1FF00 goes out as top, low and middle byte, 01
  // 00 FF, and the 0x10 bytes as 10 01. The mapping behind it carries the 0x100 bytes of the
  // device span.
  const std::string checksum = Frame('S', {0x01, 0x00, 0xFF, 0x10, 0x01, 0x01, 0});
  EXPECT_THAT(rig.TakeSent(), EndsWith(checksum + Mapping(0x100, 0x1FF00, {0x00, 0x01, 0x01})));

  const Bytes page = RandomBytes(0x100);
  std::ranges::copy(page, rig.programmer.buffer().begin() + 0x1FF00);
  Edit().Click(kEditorExit);
  // Both transfers move 0x100 bytes, past the buffer end at 1FF0F. The single zero closes the
  // upload.
  EXPECT_EQ(rig.TakeSent(),
            Frame('D') + Zeros(0x100) + Frame('U') + ToText(page) + Zeros(1) + checksum);
}

}  // namespace
}  // namespace korvane::test
