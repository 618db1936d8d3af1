// Mordane's start and end, its drivers and its About box.
#include "framework/shell/setup_dialogs.h"
#include "tests/logic/mordane/mordane_rig.h"

namespace korvane::test {
namespace {

using logic::mordane::kDefinition;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kDriverFailedBox = "LOAD DRIVER:          ERROR !";

TEST(MordaneShell, StartsWithOnlyADriverAndKeepsItsSettingsBesideTheProgram) {
  MordaneRig rig;
  const Path settings = rig.host.places.program_directory / "MORDANE.DAT";
  // The second and third lines together pick the type. Here 1 and 23 bring up EP324; after the
  // choice of INTEL 85C224 they are written back as 2 and 7, while the first and last lines return
  // unchanged.
  WriteFile(settings, "0\r\n1\r\n23\r\n1\r\n");
  // Three bytes are short enough for the whole driver to be spelled out in the 'L' frame expected
  // below.
  WriteFile(rig.host.places.program_directory / "mordane-unpacked.bin", "abc");
  rig.Start(kDefinition);

  EXPECT_THAT(rig.TakeSent(), EndsWith(Frame('C', {0x19, 0xE2}) + Frame('g', {1, 0}) +
                                       Frame('L', {3, 1, 'a', 'b', 'c'})));
  EXPECT_THAT(rig.boxes, IsEmpty());
  EXPECT_EQ(rig.main_window().Title(), "MORDANE.EXE--( V3.00 )");
  EXPECT_EQ(rig.main_window().Text(kTypeLine), "EP324");
  EXPECT_EQ(rig.ShownChecksum(), "0000");

  rig.ChooseDevice("INTEL", "85C224");
  rig.main_window().Click(kExit);
  EXPECT_THAT(rig.TakeSent(), EndsWith(Frame('Q')));
  EXPECT_EQ(ReadFile(settings), "0\r\n2\r\n7\r\n1\r\n");
}

TEST(MordaneShell, ATypeChangeKeepsTheFusesAndSendsOnlyADriverThatIsNotThere) {
  MordaneRig rig(kUnpackedType);
  const std::string fuses = rig.LoadRandomFuses();
  rig.ChooseDevice("INTEL", "5C031");
  EXPECT_EQ(rig.TakeSent(), "");
  // 5C031 counts only the first 2720 fuses. The rest must stay in the buffer, because going back
  // to 85C220 below has to give the sum over all of them again.
  EXPECT_EQ(rig.ShownChecksum(), FuseSum(fuses.substr(0, 2720)));

  rig.ChooseDevice("INTEL", "85C220");
  EXPECT_THAT(rig.TakeSent(), StartsWith(Frame('L')));
  EXPECT_EQ(rig.ShownChecksum(), FuseSum(fuses));
}

TEST(MordaneShell, AFailedDriverDownloadIsTriedAgain) {
  // With the same type, with one that shares its driver, and with the one whose driver it replaced.
  for (const std::string_view next : {"EP610", "EP630", "EP220"}) {
    SCOPED_TRACE(next);
    MordaneRig rig("EP220");
    rig.line.faults.wrong_after_echoes = 5;
    rig.ChooseDevice("ALTERA", "EP610");
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kDriverFailedBox));

    rig.line.LiftFaults();
    rig.ChooseDevice("ALTERA", next);
    // A Blank check that passes shows that a working driver is there. After a failed download the
    // program may count neither the old driver nor the new one as loaded, or one of the three
    // choices would send nothing and fail here.
    EXPECT_THAT(rig.Run(kBlank), ElementsAre("Blank ok !"));
  }
}

TEST(MordaneShell, AMissingDriverIsReported) {
  MordaneRig rig(kUnpackedType);
  // The file goes only after the start, which used another driver, so the choice of EP220 is the
  // first to miss it.
  std::filesystem::remove(rig.host.places.program_directory / "mordane-ep220.bin");
  rig.ChooseDevice("ALTERA", "EP220");
  EXPECT_THAT(rig.boxes, ElementsAre("Programmer Status: Driver file not found !"));
  EXPECT_EQ(rig.TakeSent(), "");
}

TEST(MordaneShell, AnOfflineStartIsQuietAndEachIoSetupSendsTheDriver) {
  MordaneRig rig;
  rig.StartOffline();
  rig.ChooseDevice("ALTERA", "EP910");
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre(HasSubstr("Error Identification on hardware !")));
  EXPECT_THAT(rig.Run(kBlank), ElementsAre("Blank error !"));

  rig.GoOnLine();
  EXPECT_THAT(rig.Run(kBlank), ElementsAre("Blank ok !"));
  // The driver is already in place by now, and still the second setup has to send it again.
  rig.Forget();
  rig.GoOnLine();
  EXPECT_THAT(rig.TakeSent(), HasSubstr(Frame('L')));
}

std::string DriverBanner(Rig& rig) {
  std::string banner;
  rig.Open(kAbout, [&](Window box) { banner = box.Text(kDriverText); });
  return banner;
}

TEST(MordaneShell, AboutAsksEachKindOfDriverInItsOwnWay) {
  MordaneRig rig(kPackedType);
  const std::string banner = DriverBanner(rig);
  EXPECT_EQ(rig.line.sent(), Frame('G', {0x09, 0x80, 0x05, 0x01}) + Zeros(5));
  // The first byte received is not part of the version; the rest is compared with the banner as it
  // came over the line.
  EXPECT_EQ(banner, "PLD EPLD Diver File Version V" + rig.line.received().substr(1));

  rig.ChooseDevice("ALTERA", kUnpackedType);
  // The value is shown as hex digits with a dot after the first, so 0x3A1 gives V3.A1. 0x2FF and
  // 0x400 lie just outside 0x300 to 0x3FF, and both come out as V3.00.
  for (const auto& [value, text] :
       {std::pair(0x3A1, "V3.A1"), {0x2FF, "V3.00"}, {0x400, "V3.00"}}) {
    rig.programmer.ForceOutcome(1, value);
    EXPECT_THAT(DriverBanner(rig), EndsWith(text));
    // The unpacked driver is asked through an operation with code 16 in register 0x7D, not by the
    // 'G' frame used above.
    EXPECT_THAT(rig.TakeSent(), HasSubstr(Register(0x7D, 16) + Frame('P', {'R'})));
  }
}

}  // namespace
}  // namespace korvane::test
