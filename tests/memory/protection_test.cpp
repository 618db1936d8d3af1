// Software data protection, in Delmor and in Farrin.
#include <gmock/gmock.h>

#include "memory/common/dialogs.h"
#include "memory/delmor/program.h"
#include "memory/farrin/program.h"
#include "tests/support/memory_programs.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;

constexpr int kDelmorProtection = memory::delmor::kProtection;
constexpr int kFarrinProtection = memory::farrin::kProtection;
using memory::kProtectBox;
using memory::delmor::kProtectButton;
using memory::delmor::kUnprotectButton;
using memory::farrin::kUnprotectBox;

TEST(Protection, IsSetByTheStartKeyAndByTheTwoButtons) {
  const struct {
    const MemoryProgram& program;
    int command;
    int protect_button;
    int unprotect_button;
    std::string protect;
    std::string unprotect;
  } cases[] = {
      {memory::delmor::kDefinition, kDelmorProtection, kProtectButton, kUnprotectButton,
       Operate({'U'}), Operate({'u'})},
      {memory::farrin::kDefinition, kFarrinProtection, kProtectBox.id, kUnprotectBox.id,
       Operate({'O', '1'}), Operate({'O', '2'})},
  };
  for (const auto& test : cases) {
    Rig rig;
    rig.Start(test.program, "ATMEL", "AT29C512");
    rig.Open(test.command, [&](Window box) {
      EXPECT_EQ(rig.TakeSent(), Frame('T', {0x06}));
      box.Click(test.protect_button);
      EXPECT_EQ(rig.TakeSent(), Passed(test.protect));
      EXPECT_TRUE(rig.programmer.chip().write_protected);

      box.Click(test.unprotect_button);
      EXPECT_EQ(rig.TakeSent(), Passed(test.unprotect));
      EXPECT_FALSE(rig.programmer.chip().write_protected);

      rig.programmer.PressStartKey();
      box.FireTimer();
      EXPECT_EQ(rig.TakeSent(), Frame('J') + Passed(test.protect));
      EXPECT_THAT(box.Area(kMessageArea), ElementsAre("OK !"));
    });
  }
}

TEST(Protection, FailsInFarrinOnlyWithoutAReply) {
  Rig rig;
  rig.Start(memory::farrin::kDefinition, "ATMEL", "AT29C512");
  for (const int button : {kProtectBox.id, kUnprotectBox.id}) {
    rig.programmer.ForceOutcome(1);
    EXPECT_THAT(RunOnce(rig, kFarrinProtection, {}, button).messages, ElementsAre("OK !"));

    // The three frames are answered, and so is the adapter query.
    const auto mute = [&](Window) { rig.line.faults.mute_after_replies = 4; };
    const RunResult run = RunOnce(rig, kFarrinProtection, mute, button);
    EXPECT_EQ(run.sent, Frame('V') + Operate({'O', button == kProtectBox.id ? '1' : '2'}));
    EXPECT_THAT(run.messages, ElementsAre("ERROR !"));
    rig.line.LiftFaults();
  }
}

TEST(Protection, FailsInDelmorOnAnyReplyButZero) {
  Rig rig;
  rig.Start(memory::delmor::kDefinition, "ATMEL", "AT29C010");
  rig.Run(kVerify);
  EXPECT_EQ(RunOnce(rig, kDelmorProtection, {}, kProtectButton).counter, "01FF");

  rig.programmer.ForceOutcome(2);
  EXPECT_THAT(RunOnce(rig, kDelmorProtection, {}, kUnprotectButton).messages,
              ElementsAre("Error at 01FFFF !"));
  rig.programmer.ForceOutcome(2);
  EXPECT_THAT(rig.Run(kAuto), ElementsAre("UnProtect now...", "UnProtect Error"));
}

TEST(Protection, BarsDelmorsEraseUntilAutoHasLiftedIt) {
  Rig rig;
  rig.Start(memory::delmor::kDefinition, "AMD", "AM29F010 ");
  Bytes used(128 * 1024, 0xFF);
  used[0x12345] = 0x00;
  rig.programmer.InsertChip(used);
  rig.programmer.chip().write_protected = true;

  // Only two bytes of the failing address are asked for.
  const RunResult erase = RunOnce(rig, kErase);
  EXPECT_EQ(erase.sent, Frame('V') + Operate({'E'}, 0x124) + AskAddress());
  EXPECT_THAT(erase.messages, ElementsAre("Error at 002345 !"));

  const RunResult run =
      RunOnce(rig, kAuto, [](Window box) { box.SetChecked(kSecurityBox.id, false); });
  EXPECT_EQ(run.messages.back(), "Verify OK !");
  EXPECT_EQ(run.counter, "01FFFF");
  EXPECT_FALSE(rig.programmer.chip().write_protected);
}

}  // namespace
}  // namespace korvane::test
