// What Kestin does that the other memory-device programs do not: its status bytes, its checksum
// and its .PRG files.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/operations/memory_dialogs.h"
#include "memory/kestin/program.h"
#include "tests/support/memory_programs.h"

namespace korvane::test {
namespace {

using memory::kestin::kDefinition;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(Kestin, TellsEachStatusAndNeverPassesOne) {
  constexpr std::string_view kBlown = "Security is already blown !";
  const struct {
    int command;
    std::uint8_t status;
    Lines messages;
    std::string_view counter;
  } cases[] = {
      {kProgram, 1, {"Program fail"}, ""},
      {kProgram, 2, {"Programming now..."}, kBlown},  // and no Verify
      {kProgram, 3, {"Program fail"}, ""},
      {kRead, 2, {"Reading now..."}, kBlown},
      {kRead, 9, {"Read Error!"}, "000000"},
      {kBlank, 1, {"Blank check Error !"}, "Error at 1234 !"},
      {kBlank, 4, {"Blanking check now..."}, "IDcode Error !"},
      {kVerify, 0xFF, {"Verify Error !"}, "Error at 1234 !"},
      {kSecurity, 2, {"Secure now..."}, kBlown},
      {kAuto, 4, {"Blanking check...", "Error at 001234!"}, ""},
  };
  Rig rig;
  rig.Start(kDefinition, "XILINX", "XC7236 (PLCC 44)");
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.command << ", status " << int{test.status});
    rig.Forget();
    rig.programmer.ForceOutcome(test.status, 0x1234);
    const RunResult run = RunOnce(rig, test.command);
    EXPECT_EQ(run.messages, test.messages);
    EXPECT_EQ(run.counter, test.counter);
    EXPECT_EQ(rig.beeps, 3);
  }
  EXPECT_EQ(rig.programmer.pass_count(), 0);
}

// A failure writes a sentence into the counter line; the next chip that passes in the same dialog
// must show nothing of it, in any colour.
TEST(Kestin, APassLeavesNothingOfTheFailureBeforeIt) {
  constexpr unsigned kNavy = 0x000080;
  constexpr unsigned kDarkRed = 0x800000;
  constexpr std::string_view kBlown = "Security is already blown !";
  const struct {
    int command;
    std::uint8_t status;       // forced on the first run
    std::string_view failure;  // what that run shows in the counter
    std::string_view pass;     // what the next run, which passes, shows there
  } cases[] = {
      {kRead, 2, kBlown, "000000"},      {kBlank, 1, "Error at 1234 !", ""},
      {kBlank, 4, "IDcode Error !", ""}, {kVerify, 1, "Error at 1234 !", "003F"},
      {kVerify, 2, kBlown, "003F"},      {kSecurity, 2, kBlown, ""},
      {kProgram, 2, kBlown, ""},         {kProgram, 4, "IDcode Error !", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.command << ", status " << int{test.status});
    Rig rig;
    rig.Start(kDefinition, "XILINX", "XC7236 (PLCC 44)");
    rig.Open(test.command, [&](Window box) {
      rig.programmer.ForceOutcome(test.status, 0x1234);
      box.Click(ui::kOk);
      ASSERT_THAT(box.Area(kCounter), ElementsAre(test.failure));
      ASSERT_EQ(box.Rgb(kCounter), kDarkRed);

      box.Click(ui::kOk);
      if (test.pass.empty()) {
        EXPECT_THAT(box.Area(kCounter), IsEmpty());
      } else {
        EXPECT_THAT(box.Area(kCounter), ElementsAre(test.pass));
      }
      std::vector<unsigned> inks;
      for (int column = 0; column < std::ssize(kBlown); ++column) {
        inks.push_back(box.Rgb(kCounter, 0, column));
      }
      EXPECT_THAT(inks, Each(kNavy));
    });
    EXPECT_EQ(rig.programmer.pass_count(), 1);
  }
}

// A wrong adapter lets nothing run, so whatever the run before left in the counter goes, however
// long it was.
TEST(Kestin, AWrongAdapterLeavesTheCounterEmpty) {
  const struct {
    int command;
    std::optional<std::uint8_t> status;  // forced on the first run; none: it goes well
    std::string_view counter;            // what the first run leaves
  } cases[] = {
      {kBlank, 2, "Security is already blown !"},
      {kVerify, 2, "Security is already blown !"},
      {kRead, std::nullopt, "000000"},
  };
  Rig rig;
  rig.Start(kDefinition, "XILINX", "XC7236 (PLCC 44)");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.command);
    rig.programmer.set_adapter_code(protocol::SocketAdapterCode);
    rig.Open(test.command, [&](Window box) {
      if (test.status) rig.programmer.ForceOutcome(*test.status);
      box.Click(ui::kOk);
      ASSERT_THAT(box.Area(kCounter), ElementsAre(test.counter));

      rig.programmer.set_adapter_code(2);
      box.Click(ui::kOk);
      EXPECT_THAT(box.Area(kCounter), IsEmpty());
    });
  }
}

TEST(Kestin, SecuresAChipAndThenFindsItSecured) {
  Rig rig;
  rig.Start(kDefinition, "XILINX", "XC7236 (PLCC 44)");
  EXPECT_EQ(RunOnce(rig, kVerify).counter, "003F");
  EXPECT_EQ(RunOnce(rig, kSecurity).sent, Passed(Operate({'S'})));
  EXPECT_EQ(RunOnce(rig, kProgram).sent, Frame('V') + Operate({'P'}) + AskAddress());

  const RunResult verify =
      RunOnce(rig, kProgram, [](Window box) { box.SetChecked(kProgramBox.id, false); });
  EXPECT_THAT(verify.messages, ElementsAre("Verifying now...", "Verify fail!"));
}

std::string Sum(int start, Counters length) {
  return Frame('S', {start >> 16, start, start >> 8, length[0], length[1], length[2], 0x00});
}

TEST(Kestin, CorrectsTheChecksumByFamily) {
  const struct {
    std::string_view type;
    std::string sums;
    std::string_view shown;
  } cases[] = {
      {"XC7236A (PLCC 44)", Sum(0, {0, 0x40, 1}), "FE12"},  // 16 - 510
      {"XC7272 (PLCC 68)", Sum(0, {0, 0, 1}), "0010"},
      {"XC7336Q (QFP 44)", Sum(0, {0, 0x40, 1}) + Sum(0x8E0, {5, 1, 1}) + Sum(0x8E8, {4, 1, 1}),
       "0007"},
      {"XC7354 (PLCC 44)", Sum(0, {0, 0x80, 1}) + Sum(0, {0, 0x80, 1}), "0010"},
      {"XC73108 (PGA 144)", Sum(0, {0, 0, 2}), "0010"},
  };
  Rig rig;
  rig.Start(kDefinition);
  std::ranges::fill(rig.programmer.buffer(), 0);
  std::fill_n(rig.programmer.buffer().begin() + 0x8E0, 16, 1);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.type);
    rig.ChooseDevice("XILINX", test.type);
    EXPECT_THAT(rig.TakeSent(), EndsWith(Frame('P', {'M'}) + test.sums));
    EXPECT_EQ(ShownChecksum(rig), test.shown);
  }
}

TEST(Kestin, ShowsNoChecksumWhenAnyPartOfItFails) {
  Rig rig;
  rig.Start(kDefinition, "XILINX", "XC7336 (PLCC 44)");
  // Two replies for the preparation, and three for each of the three sums.
  for (std::size_t replies = 0; replies <= 11; ++replies) {
    rig.main_window().Click(kEdit);
    rig.line.faults.mute_after_replies = replies;
    Rig::Popup("Editor").CloseByFrame();
    EXPECT_EQ(ShownChecksum(rig) == "----", replies < 11) << replies;
    rig.line.LiftFaults();
  }
}

TEST(Kestin, LoadsAPrgFileAsIntelHex) {
  Rig rig;
  rig.Start(kDefinition);
  rig.LoadData(rig.MakeFile("design.prg", ":02001000A55AEF\n:00000001FF\n"), "XILINX PRG");
  EXPECT_THAT(Slice(rig.programmer.buffer(), 0x10, 2), ElementsAre(0xA5, 0x5A));
}

}  // namespace
}  // namespace korvane::test
