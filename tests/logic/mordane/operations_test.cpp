// Mordane's operations: their bytes on the line, their texts and their signals.
#include "framework/operations/operation_box.h"
#include "tests/logic/mordane/mordane_rig.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr int kMessages = kMessageArea;
// The counter's area also shows where an operation failed.
constexpr int kErrorAddress = kCounter;

// A signal is register 42h cleared, then a frame with the letter alone.
std::string Signal(char letter) { return Register(0x42, 0) + Frame(letter); }

// The B frame comes first because the adapter is checked before any register is set. The 1 in
// register 7Fh is the manufacturer, so this fits only the ALTERA types.
std::string Operation(int device_code, int operation, char letter) {
  return Frame('B') + Register(0x7F, 1) + Register(0x7E, device_code) + Register(0x7D, operation) +
         Frame('P', {letter});
}

// Two single-byte queries; a read uses them for its checksum and a failed operation for its
// position.
std::string ValueQuery() { return Frame('I', {0x0A}) + Frame('I', {0x0B}); }

// The traffic of a dialog that is opened, run once and cancelled.
std::string InDialog(const std::string& run) {
  // V is signalled once on opening and once on cancelling, so whatever the run sends lies between
  // the two.
  return Frame('T', {0x06}) + Signal('V') + run + Signal('V');
}

TEST(MordaneOperations, EachHasItsCodeAndItsLetter) {
  const struct {
    int command;
    std::string sent;
    const char* last_line;
  } cases[] = {
      {kBlank, Operation(20, 2, 'B'), "Blank ok !"},
      {kProgram, Operation(20, 5, 'P') + Operation(20, 3, 'V'), "Verify ok"},
      {kVerify, Operation(20, 3, 'V'), "Verify ok !"},
      {kRead, Operation(20, 1, 'R') + ValueQuery(), "Read ok !"},
      {kSecurity, Operation(20, 6, 'S'), "OK !"},
  };
  // With an unpacked type a read ends after the value query; a packed one would also fetch the
  // image.
  MordaneRig rig(kUnpackedType);
  for (const auto& test : cases) {
    rig.Forget();
    EXPECT_EQ(rig.Run(test.command).back(), test.last_line);
    EXPECT_EQ(rig.TakeSent(), InDialog(test.sent + Signal('F')));
    EXPECT_EQ(rig.beeps, 1);
  }
}

// Programming is the exception for status 4: the wrong id is told in the messages, and the address
// stays 0000. A read with status 1 shows no position either.
TEST(MordaneOperations, StatusOneGivesThePositionAndStatusFourTheWrongId) {
  const struct {
    int command;
    int status;
    Lines messages;
    const char* address;
  } cases[] = {
      {kRead, 1, {"Read error"}, "0000"},
      {kRead, 4, {"Read error"}, "Idcode error !"},
      {kBlank, 1, {"Blank error !"}, "0A1B"},
      {kBlank, 4, {"Blank error !"}, "Idcode error !"},
      {kVerify, 1, {"Verify error !"}, "0A1B"},
      {kVerify, 4, {"Verify error !"}, "Idcode error !"},
      {kSecurity, 1, {"Error !"}, "0A1B"},
      {kSecurity, 4, {"Error !"}, "Idcode error !"},
      {kProgram, 1, {"Programming now...", "Program error !"}, "0A1B"},
      {kProgram, 4, {"Programming now...", "IDcode error !"}, "0000"},
      {kAuto, 1, {"Blank checking now .", "Blank error !"}, "0A1B"},
      {kAuto, 4, {"Blank checking now .", "Blank error !"}, "Idcode error !"},
  };
  MordaneRig rig(kUnpackedType);
  // The fuses give the buffer a known checksum, which the failed operations below must leave as it
  // is.
  const std::string fuses = rig.LoadRandomFuses();
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.command << ", status " << test.status);
    rig.Forget();
    rig.programmer.ForceOutcome(test.status, 0x0A1B);
    rig.Open(test.command, [&](Window box) {
      box.Click(ui::kOk);
      EXPECT_EQ(box.Area(kMessages), test.messages);
      EXPECT_THAT(box.Area(kErrorAddress), ElementsAre(test.address));
      EXPECT_EQ(box.Rgb(kErrorAddress), 0x800000U);
      // Taken while the box is still open, before the V of closing. Ending with the query also
      // proves that no F was signalled.
      EXPECT_THAT(rig.TakeSent(), EndsWith(ValueQuery()));
    });
    // A failure beeps three times, a success of a single operation once.
    EXPECT_EQ(rig.beeps, 3);
  }
  EXPECT_EQ(rig.programmer.pass_count(), 0);
  EXPECT_EQ(rig.ShownChecksum(), FuseSum(fuses));
}

TEST(MordaneOperations, AWrongAdapterStartsNothingAndALostStatusIsAFailure) {
  MordaneRig rig(kUnpackedType);
  rig.programmer.set_adapter_code(2);
  EXPECT_THAT(rig.Run(kBlank), ElementsAre("Blank error !"));
  // The check of the adapter ends the run after the B frame: no registers, no start and no closing
  // signal.
  EXPECT_EQ(rig.TakeSent(), InDialog(Frame('B')));

  rig.programmer.set_adapter_code(1);
  // The line falls silent as the start command goes out, after the adapter and the registers were
  // accepted, so only the status is missing.
  rig.line.on_send = [&](std::size_t) {
    if (rig.line.sent().ends_with("ATP")) rig.line.faults.mute_after_replies = 0;
  };
  const auto start = rig.clock.Now();
  EXPECT_THAT(rig.Run(kBlank), ElementsAre("Blank error !"));
  // The wait is measured on the rig's clock and must end by itself after about 227 seconds.
  EXPECT_NEAR((rig.clock.Now() - start) / std::chrono::seconds(1), 227, 3);
  EXPECT_EQ(rig.programmer.pass_count(), 0);
}

TEST(MordaneOperations, AutoSignalsPassOnlyAfterSecurity) {
  MordaneRig rig(kUnpackedType);
  rig.LoadRandomFuses();
  EXPECT_THAT(rig.Run(kAuto), ElementsAre("Blank checking now .", "Blank ok !",
                                          "Programming now...", "Program ok !", "Verifying now...",
                                          "Verify ok !", "Security now...", "OK !"));
  // The four operations run as 2, 5, 3, 6 and share a single F at the very end.
  EXPECT_EQ(rig.TakeSent(), InDialog(Operation(20, 2, 'B') + Operation(20, 5, 'P') +
                                     Operation(20, 3, 'V') + Operation(20, 6, 'S') + Signal('F')));
  EXPECT_EQ(rig.beeps, 4);

  // The first run left the chip programmed, and the blank check would stop the second one.
  rig.programmer.InsertBlankChip();
  rig.Open(kAuto, [&](Window box) {
    box.SetChecked(kSecurity, false);
    box.Click(ui::kOk);
    EXPECT_EQ(box.Area(kMessages).back(), "Verify ok !");
  });
  // Still the one pass of the first run: without the security step, Auto ends well but doesn't
  // signal it.
  EXPECT_EQ(rig.programmer.pass_count(), 1);
}

TEST(MordaneOperations, AutoKeepsItsChoiceUntilTheTypeChangesAndNeverSecuresAnEP324) {
  MordaneRig rig(kUnpackedType);
  rig.Open(kAuto, [](Window box) {
    box.SetChecked(kBlank, false);
    box.Click(ui::kOk);
  });
  // Choosing the type that is already set is no change, so the cleared box must stay cleared.
  rig.ChooseDevice("ALTERA", kUnpackedType);
  rig.Open(kAuto, [](Window box) { EXPECT_FALSE(box.IsChecked(kBlank)); });

  rig.programmer.InsertBlankChip();
  rig.ChooseDevice("ALTERA", "EP324");
  rig.Forget();
  rig.Run(kAuto);
  // Operation 2 is back, so the new type has reset the choice. Operation 6 is missing, and with it
  // the F.
  EXPECT_EQ(rig.TakeSent(),
            InDialog(Operation(25, 2, 'B') + Operation(25, 5, 'P') + Operation(25, 3, 'V')));
}

TEST(MordaneOperations, AReadOfAPackedTypeFetchesTheWholeImageWithoutASetUp) {
  MordaneRig rig(kPackedType);
  const std::string fuses = rig.LoadRandomFuses();
  rig.Run(kProgram);
  rig.Start(logic::mordane::kDefinition, "ALTERA", kPackedType);

  EXPECT_THAT(rig.Run(kRead), ElementsAre("Read ok !"));
  // The fetch always covers 8192 bytes, although the image of this type takes only 396, and no
  // register is set between the query and the D frame.
  EXPECT_EQ(rig.TakeSent(), InDialog(Operation(36, 1, 'R') + ValueQuery() + Frame('D') +
                                     Zeros(8192) + Signal('F')));
  EXPECT_EQ(rig.ShownChecksum(), FuseSum(fuses));
  EXPECT_THAT(rig.boxes, IsEmpty());
}

TEST(MordaneOperations, AFailedReadBackFailsTheRead) {
  MordaneRig rig(kPackedType);
  // 500 replies are enough for the operation itself but run out during the fetch of 8192 bytes, so
  // a good status alone must not count as a good read.
  rig.line.faults.late_after_replies = 500;
  EXPECT_THAT(rig.Run(kRead), ElementsAre("Read error"));
  EXPECT_THAT(rig.boxes, ElementsAre(kDownloadBox));
  EXPECT_EQ(rig.ShownChecksum(), "----");
  EXPECT_EQ(rig.programmer.pass_count(), 0);
}

TEST(MordaneOperations, AChecksumWithAByteMissingIsNoChecksum) {
  MordaneRig rig(kUnpackedType);
  rig.line.on_send = [&](std::size_t) {
    // This matches once the second query has begun: the first byte has arrived and the second
    // comes too late. Half a sum must not be shown.
    if (rig.line.sent().ends_with(Frame('I', {0x0A}) + "ATI")) {
      rig.line.faults.late_after_replies = 0;
    }
  };
  rig.Run(kRead);
  EXPECT_EQ(rig.ShownChecksum(), "----");
}

}  // namespace
}  // namespace korvane::test
