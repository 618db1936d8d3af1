// What the programs that leave their buffer in the programmer have in common, a row for each.
#include <gmock/gmock.h>

#include <algorithm>

#include "all_programs.h"
#include "framework/shell/load_dialog.h"
#include "framework/shell/mapping_dialog.h"
#include "memory/common/dialogs.h"
#include "tests/support/memory_programs.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using namespace memory;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Part {
  const MemoryProgram& program;
  std::string_view manufacturer;
  std::string_view type;
};

const Part kPic{brusk::kDefinition, "MICROCHIP", "PIC16C54"};
const Part kMcs48{cardow::kDefinition, "8748-series", "8742AH"};
const Part kFlash{delmor::kDefinition, "AMD", "AM29F010 "};
const Part kEeprom{farrin::kDefinition, "XICOR", "X(M)28C010/I"};
const Part kTms77{hestor::kDefinition, "TI", "TMS77C82"};
const Part kProm{istrel::kDefinition, "CYPRESS", "CY7C243"};
const Part kEprom{jessom::kDefinition, "TI", "TMS27C32"};
const Part kEpld{kestin::kDefinition, "XILINX", "XC7336 (PLCC 44)"};
const Part kMegabit{lurrow::kDefinition, "AMD", "Am27C010"};

void Start(Rig& rig, const Part& part) { rig.Start(part.program, part.manufacturer, part.type); }

TEST(MemoryPrograms, TakeAFileToTheChipAndBack) {
  const struct {
    Part part;
    std::size_t bytes;
    std::string_view end_of_read;
    std::uint8_t high_bits = 0xFF;  // of each second byte
  } cases[] = {
      {kPic, 1024, "0001FF", 0x0F}, {kMcs48, 2048, "0007FF"}, {kFlash, 131072, "01FFFF"},
      {kEeprom, 131072, "01FFFF"},  {kTms77, 8192, "001FFF"}, {kProm, 4096, "000FFF"},
      {kEprom, 4096, "000FFF"},     {kEpld, 16384, "000000"}, {kMegabit, 131072, "01FFFF"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.part.type);
    Rig rig;
    Start(rig, test.part);
    Bytes data = RandomBytes(test.bytes);
    for (std::size_t i = 1; i < data.size(); i += 2) data[i] &= test.high_bits;

    rig.LoadData(rig.MakeFile("code.bin", ToText(data)), "Binary",
                 [](Window box) { EXPECT_FALSE(box.Has(kFileNameText)) << "the file's name"; });
    EXPECT_THAT(rig.Run(kBlank), ElementsAre("OK !"));
    EXPECT_THAT(rig.Run(kProgram), testing::Contains("Program OK!"));
    EXPECT_TRUE(rig.programmer.chip().contents == data);
    EXPECT_THAT(rig.Run(kVerify).back(), HasSubstr("OK !"));
    EXPECT_THAT(rig.Run(kBlank), ElementsAre(HasSubstr("Error")));

    std::ranges::fill(rig.programmer.buffer(), 0);
    EXPECT_EQ(RunOnce(rig, kRead).counter, test.end_of_read);
    const Path dump = rig.host.places.current_directory / "dump.bin";
    rig.SaveData(dump);
    EXPECT_TRUE(ToBytes(ReadFile(dump)) == data);
    EXPECT_EQ(rig.programmer.pass_count(), 4);
    EXPECT_THAT(rig.boxes, IsEmpty());
  }
}

TEST(MemoryPrograms, AutoRunsTheStepsThatTheTypeCanDoInOrder) {
  const auto pages = [](std::string_view letters, std::size_t count) {
    std::string sent;
    for (const char letter : letters) sent += Operate({letter}, count);
    return sent;
  };
  const struct {
    Part part;
    std::string sent;
    Lines messages;
  } cases[] = {
      {kMcs48,
       pages("BPV", 8) + Operate({'L'}),
       {"Blank check OK!", "Program OK!", "Verify OK !", "Program OK!"}},
      {{cardow::kDefinition, "8748-series", "8742"},
       pages("BPV", 8),
       {"Blank check OK!", "Program OK!", "Verify OK !"}},
      {kFlash,
       Operate({'u'}) + pages("EBPV", 512) + Operate({'U'}),
       {"UnProtect OK !", "Erase OK!", "Blank check OK!", "Program OK!", "Verify OK !",
        "Protect OK !"}},
      {{delmor::kDefinition, "ATMEL", "AT29C512"},
       Operate({'u'}) + pages("PV", 256) + Operate({'U'}),
       {"UnProtect OK !", "Program OK!", "Verify OK !", "Protect OK !"}},
      {{delmor::kDefinition, "AMD", "AM28F256A"},
       pages("EBPV", 128),
       {"Erase OK!", "Blank check OK!", "Program OK!", "Verify OK !"}},
      {kEeprom,
       Operate({'O', '2'}) + Operate({'E'}) + pages("BPV", 512) + Operate({'O', '1'}),
       {"Unprotect OK!", "Erase OK!", "Blank check OK!", "Program OK!", "Verify OK !",
        "Protect OK !"}},
      {{farrin::kDefinition, "DALLAS", "DS1286"},
       pages("BPV", 0),
       {"Blank check OK!", "Program OK!", "Verify OK !"}},
      {kTms77,
       pages("BPV", 32) + Operate({'L'}),
       {"Blank check OK!", "Program OK!", "Verify OK !", "Security OK !"}},
      {kProm, pages("BPV", 16), {"Blank check OK!", "Program OK!", "Verify OK !"}},
      {kEprom,  // two passes
       pages("B", 16) + pages("P", 32) + pages("V", 16),
       {"Blank check OK!", "Program OK!", "Verify OK !"}},
      {kEpld, pages("BPV", 0), {"Blank check OK!", "Program OK!", "Verify OK !"}},
      {kMegabit, pages("BPV", 512), {"Blank check OK!", "Program OK!", "Verify OK !"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.part.type);
    Rig rig;
    Start(rig, test.part);
    const RunResult run = RunOnce(rig, kAuto);
    EXPECT_EQ(run.sent, Passed(test.sent));
    EXPECT_EQ(run.messages, test.messages);
  }
}

TEST(MemoryPrograms, WaitAsLongAsTheirChipsNeedAndThenFail) {
  constexpr int kPageAndStatus = 185 + 1 + 55;
  const struct {
    Part part;
    int command;
    std::string request;
    int ticks;
  } cases[] = {
      {kPic, kProgram, Frame('P', {'P', 0x00, 0}), kPageAndStatus},
      {kPic, kSecurity, Frame('P', {'L', 0x00}), 100},
      {kMcs48, kBlank, Frame('P', {'B', 0}), 55},
      {kMcs48, kSecurity, Frame('P', {'L'}), 55},
      {kFlash, kErase, Frame('P', {'E', 0}), 555},
      {kFlash, kAuto, Frame('P', {'u'}), 255},
      {kEeprom, kErase, Frame('P', {'E'}), 55},
      {kEeprom, kAuto, Frame('P', {'O', '2'}), 55},
      {kEeprom, kProgram, Frame('P', {'P', 0}), kPageAndStatus},
      {kProm, kVerify, Frame('I', {0x0A}), 55},
      {kEpld, kProgram, Frame('P', {'P'}), 4095},
      {kEpld, kRead, Frame('P', {'R'}), 4095},
      {kEpld, kSecurity, Frame('I', {0x0A}), 55},
      {kMegabit, kProgram, Frame('P', {'P', 0}), kPageAndStatus},
      {kMegabit, kVerify, Frame('I', {0x0A}), 15},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.part.type << ", command " << test.command);
    Rig rig;
    Start(rig, test.part);
    rig.programmer.ForceOutcome(1);
    EXPECT_THAT(TicksAwaited(rig, test.request, [&] { rig.Run(test.command); }),
                TimesOutAfter(test.ticks));
    EXPECT_EQ(rig.beeps, 3);
    EXPECT_EQ(rig.programmer.pass_count(), 0);
  }
}

TEST(MemoryPrograms, NameAWrongAdapterAndShowNoAddressForIt) {
  for (const Part& part : {kPic, kMcs48, kFlash, kEeprom, kTms77, kEprom, kEpld, kMegabit}) {
    SCOPED_TRACE(part.type);
    Rig rig;
    Start(rig, part);
    rig.programmer.set_adapter_code(2);
    for (const int command : {kProgram, kAuto}) {
      const RunResult run = RunOnce(rig, command);
      EXPECT_EQ(run.messages.back(), "PACK Error !");
      EXPECT_EQ(run.counter, "");
      EXPECT_EQ(run.sent, Frame('V') + Frame('B'));
    }
  }
}

TEST(MemoryPrograms, SendTheirOwnChoiceOfFirmwareAfterALinkTest) {
  const struct {
    Part part;
    bool monitor;
    bool driver;
  } cases[] = {
      {kPic, true, true},    {kMcs48, true, true},  {kFlash, true, false},
      {kEeprom, true, true}, {kTms77, false, true}, {kProm, true, true},
      {kEprom, true, true},  {kEpld, true, false},  {kMegabit, true, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.part.type);
    Rig rig;
    Start(rig, test.part);
    const std::string sent = TestTheLink(rig);
    EXPECT_EQ(sent.find(Frame('l')) != std::string::npos, test.monitor);
    EXPECT_EQ(sent.find(Frame('L')) != std::string::npos, test.driver);
  }
}

TEST(MemoryPrograms, StartOfflineAndWorkOnceTheProgrammerIsFound) {
  for (const Part& part : {kPic, kMcs48, kFlash, kEeprom, kTms77, kProm, kEprom, kEpld, kMegabit}) {
    SCOPED_TRACE(part.type);
    Rig rig;
    rig.line.faults.silence_after_bytes = 0;
    rig.Start(part.program);
    const bool assumes_128k =
        part.type == kPic.type || part.type == kMcs48.type || part.type == kFlash.type;
    EXPECT_EQ(std::ranges::count(rig.boxes, "Programmer Status: Pelmix-96 memory size not enough"),
              assumes_128k ? 0 : 1);
    EXPECT_EQ(ShownChecksum(rig), "----");

    rig.line.LiftFaults();
    rig.Forget();
    TestTheLink(rig);
    rig.LoadData(rig.MakeFile("code.bin", "\x12\x03"), "Binary");
    EXPECT_THAT(Slice(rig.programmer.buffer(), 0, 2), ElementsAre(0x12, 0x03));
    EXPECT_THAT(rig.Run(kBlank), ElementsAre("OK !"));
    EXPECT_THAT(rig.boxes, IsEmpty());
  }
}

TEST(MemoryPrograms, GreyTheCommandsThatTheTypeLacks) {
  const struct {
    Part part;
    std::vector<int> enabled;
    std::vector<int> grey;
  } cases[] = {
      {kMcs48, {kSecurity}, {kLockBits, kErase}},
      {{cardow::kDefinition, "8748-series", "8742"}, {}, {kSecurity}},
      {{delmor::kDefinition, "ATMEL", "AT29C010"}, {delmor::kProtection}, {kErase}},
      {{delmor::kDefinition, "AMD", "AM28F010 "}, {kErase}, {delmor::kProtection}},
      {{farrin::kDefinition, "AMD", "Am28C256"}, {farrin::kProtection}, {kErase}},
      {{farrin::kDefinition, "INTEL", "2816"}, {kErase}, {farrin::kProtection}},
      {{hestor::kDefinition, "NEC", "uPD77P25D"}, {}, {kSecurity}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.part.type);
    Rig rig;
    Start(rig, test.part);
    const auto is_enabled = [&](int id) { return rig.main_window().IsEnabled(id); };
    EXPECT_THAT(test.enabled, Each(testing::ResultOf(is_enabled, true)));
    EXPECT_THAT(test.grey, Each(testing::ResultOf(is_enabled, false)));
  }
}

TEST(Farrin, OffersTheNewTypesCommandsBeforeItWarnsOfTheMemory) {
  Rig rig(sim::Memory::k128K);
  rig.Start(farrin::kDefinition, "INTEL", "2816");
  std::vector<bool> enabled;
  rig.on_box = [&](Window) {
    enabled = {rig.main_window().IsEnabled(kErase),
               rig.main_window().IsEnabled(farrin::kProtection)};
  };
  rig.ChooseDevice("DALLAS", "DS1650Y/AB");
  EXPECT_THAT(rig.boxes, ElementsAre("Programmer Status: Pelmix-96 memory size not enough"));
  EXPECT_THAT(enabled, ElementsAre(false, true));
}

TEST(MemoryPrograms, OpenTheirOwnDialogsByKey) {
  const struct {
    Part part;
    std::string_view key;
    std::string_view caption;
  } cases[] = {
      {kPic, "C", "Configuration & ID code"},
      {kPic, "O", "Protect"},
      {kFlash, "U", "Protect Device"},
      {kEeprom, "O", "Device Protection"},
      {kTms77, "S", "Security"},
      {kEpld, "S", "Security Device"},
  };
  for (const auto& test : cases) {
    Rig rig;
    Start(rig, test.part);
    rig.WithDialog([&] { rig.main_window().Press(test.key); },
                   [&](Window box) { EXPECT_EQ(box.Title(), test.caption); });
  }
}

// Their editor steps back once, pages nothing sideways, lets its thumb stop on the blank between
// two bytes, and opens again at the first column.
TEST(MemoryPrograms, EditWithTheirOwnSidewaysRules) {
  for (const Part& part : {kPic, kMcs48, kFlash, kEeprom, kTms77, kProm, kEprom, kEpld, kMegabit}) {
    SCOPED_TRACE(part.type);
    Rig rig;
    Start(rig, part);
    rig.main_window().Click(kEdit);
    const Window editor = Rig::Popup("Editor");
    const auto heading = [&] { return editor.Cells().at(0).substr(8, 9); };
    editor.ResizeToCells({8 + 20, 11});

    editor.Scroll(ui::Axis::kHorizontal, ui::Scroll::kThumb, 11);
    EXPECT_EQ(heading(), "  4  5  6");
    EXPECT_EQ(editor.Caret(), (ui::Cell{9, 1})) << "on the high digit of byte 4";
    editor.Scroll(ui::Axis::kHorizontal, ui::Scroll::kPageForward);
    editor.Press("Right");
    editor.Press("Backspace");
    EXPECT_EQ(heading(), "  4  5  6");
    EXPECT_EQ(editor.Caret(), (ui::Cell{9, 1}));

    editor.Press("Esc");
    rig.main_window().Click(kEdit);
    EXPECT_EQ(heading(), " 0  1  2 ");
    EXPECT_EQ(editor.Caret(), (ui::Cell{9, 1})) << "on the low digit of byte 0";
    EXPECT_THAT(rig.boxes, IsEmpty());
  }
}

// A step that was grey in one run comes back unticked in Farrin, and ticked in Delmor and Hestor.
TEST(MemoryPrograms, RememberAGreyAutoStepEachInItsOwnWay) {
  const struct {
    Part lacking;
    Part able;
    int box;
    bool ticked;
  } cases[] = {
      {{farrin::kDefinition, "AMD", "Am2817A"}, kEeprom, kProtectBox.id, false},
      {{delmor::kDefinition, "AMD", "AM28F256A"}, kFlash, kSecurityBox.id, true},
      {{hestor::kDefinition, "NEC", "uPD77P25D"}, kTms77, kSecurityBox.id, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.able.type);
    Rig rig;
    Start(rig, test.lacking);
    RunOnce(rig, kAuto, [&](Window box) { EXPECT_TRUE(box.IsGrey(test.box)); });
    rig.ChooseDevice(test.able.manufacturer, test.able.type);
    rig.Open(kAuto, [&](Window box) {
      EXPECT_FALSE(box.IsGrey(test.box));
      EXPECT_EQ(box.IsChecked(test.box), test.ticked);
    });
  }
}

TEST(Delmor, NamesAndSelectsThePlaceholderOfAManufacturerWithoutTypes) {
  Rig rig;
  rig.Start(delmor::kDefinition);
  rig.Open(kDevice, [](Window box) {
    box.Choose(kManufacturerList, "HITACHI");
    EXPECT_THAT(box.Items(kTypeList), IsEmpty());
    EXPECT_EQ(box.Text(kTypeText), "---------");
    box.Click(ui::kOk);
  });
  EXPECT_EQ(rig.main_window().Text(kTypeLine), "---------");
  EXPECT_EQ(rig.main_window().Text(kDeviceEndLine), "01FFFF");
}

TEST(Hestor, ProgramsTheTms77C82FromTheTopOfTheBuffer) {
  Rig rig;
  Start(rig, kTms77);
  EXPECT_EQ(rig.main_window().Text(kBufferStartLine), "00E000");
  EXPECT_EQ(rig.main_window().Text(kBufferEndLine), "00FFFF");
  rig.programmer.buffer()[0xE001] = 0x5A;
  rig.Run(kProgram);
  EXPECT_EQ(rig.programmer.chip().contents.at(1), 0x5A);
}

TEST(Jessom, EndsAfterAFailedFirstPass) {
  Rig rig;
  Start(rig, kEprom);
  Bytes used(4096, 0xFF);
  used[0x234] = 0x00;
  rig.programmer.InsertChip(used);
  const RunResult run = RunOnce(rig, kProgram);
  EXPECT_EQ(run.sent, Frame('V') + Operate({'P'}, 3) + AskAddress());
  EXPECT_THAT(run.messages, ElementsAre("Programming now...", "Error at 000234!"));
}

TEST(Lurrow, ShowsAFailureAboveFfffInFull) {
  Rig rig;
  rig.Start(lurrow::kDefinition, "AMD", "Am27C040");
  Bytes used(512 * 1024, 0xFF);
  used[0x54321] = 0x00;
  rig.programmer.InsertChip(used);
  const struct {
    int command;
    char letter;
    std::string_view message;
  } cases[] = {{kBlank, 'B', "Error at 054321 !"},
               {kVerify, 'V', "Error at 054321 !"},
               {kProgram, 'P', "Error at 054321!"},
               {kAuto, 'B', "Error at 054321!"}};
  for (const auto& test : cases) {
    const RunResult run = RunOnce(rig, test.command);
    EXPECT_EQ(run.sent,
              Frame('V') + Operate({test.letter}, 0x544) + AskAddress() + Frame('I', {0x18}));
    EXPECT_EQ(run.messages.back(), test.message);
    EXPECT_EQ(run.counter, "054321");
  }
}

TEST(MemoryPrograms, WarnOfAPartThatIsLargerThanTheProgrammersMemory) {
  const struct {
    Part fitting;
    Part large;
  } cases[] = {
      {kMegabit, {lurrow::kDefinition, "AMD", "Am27C040"}},
      {kFlash, {delmor::kDefinition, "ATMEL", "AT28C040 "}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.large.type);
    Rig rig(sim::Memory::k128K);
    Start(rig, test.fitting);
    rig.ChooseDevice(test.large.manufacturer, test.large.type);
    EXPECT_THAT(rig.boxes, ElementsAre("Programmer Status: Pelmix-96 memory size not enough"));
    EXPECT_THAT(rig.TakeSent(), HasSubstr(Mapping(0, 0, {0x00, 0x00, 0x08})));
    EXPECT_EQ(rig.main_window().Text(kDeviceEndLine), "07FFFF");
  }
}

// Types that share a key share the driver that the programmer holds, whatever the file's name.
TEST(MemoryPrograms, DownloadADriverOnlyForAnotherKey) {
  const struct {
    Part from;
    std::string_view manufacturer;
    std::string_view type;
    bool downloads;
  } cases[] = {
      {kPic, "MICROCHIP", "PIC16C54", false},
      {kPic, "MICROCHIP", "PIC16C54-RC", true},
      {kMcs48, "8748-series", "8749AH", false},
      {{cardow::kDefinition, "8748-series", "8741AH"}, "8748-series", "8748AH", false},
      {{cardow::kDefinition, "8748-series", "8742H"}, "8748-series", "8742", true},
      {{delmor::kDefinition, "ATMEL", "AT28C010 "}, "ATMEL", "AT28MC020", false},
      {{delmor::kDefinition, "ATMEL", "AT28C020 "}, "ATMEL", "AT28C040 ", true},
      {{delmor::kDefinition, "AMD", "AM28F256A"}, "INTEL", "A28F512A", false},
      {{delmor::kDefinition, "AMD", "AM28F256A"}, "INTEL", "A28F512", true},
      {{delmor::kDefinition, "FUJITSU", "28F010"}, "CATALYST", "CAT28F010I  ", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.from.type << " to " << test.type);
    Rig rig;
    Start(rig, test.from);
    rig.ChooseDevice(test.manufacturer, test.type);
    EXPECT_EQ(rig.TakeSent().find(Frame('L')) != std::string::npos, test.downloads);
  }
}

// In one Auto dialog, the chip after a good one fails. The counter shows the failing address or
// nothing, never the end address that the good chip left there.
TEST(EpromPrograms, AnAutoFailureShowsNothingOfTheChipBeforeIt) {
  constexpr unsigned kNavy = 0x000080;
  constexpr unsigned kDarkRed = 0x800000;
  constexpr int kBlankBox = 1167;
  constexpr int kProgramBox = 1168;
  enum class Failure { kBlank, kProgram, kVerify, kEscapeAtOnce };
  const struct {
    Part part;
    Failure failure;
    Lines messages;
    std::string_view counter;  // after the failure
    unsigned counter_ink;
  } cases[] = {
      // Kestin's steps draw no running address, and a failed blank check draws none at all.
      {kEpld, Failure::kBlank, {"Blanking check...", "Error at 000030!"}, "", kNavy},
      {kEpld, Failure::kProgram, {"Programming now...", "Error at 000030!"}, "000030", kDarkRed},
      {kEpld, Failure::kVerify, {"Verifying now...", "Error at 000030!"}, "000030", kDarkRed},
      // The page workers draw the address as they go, and the failing one at the end.
      {kProm, Failure::kBlank, {"Blanking check...", "Error at 000030!"}, "000030", kNavy},
      {kEprom, Failure::kProgram, {"Programming now...", "Error at 000030!"}, "000030", kDarkRed},
      {kMegabit, Failure::kVerify, {"Verifying now...", "Error at 000030!"}, "000030", kDarkRed},
      // But an Escape that comes before the first page ends a blank check before it draws one.
      {kProm, Failure::kEscapeAtOnce, {"Blanking check...", "USER Terminated"}, "", kNavy},
      {kEprom, Failure::kEscapeAtOnce, {"Blanking check...", "USER Terminated"}, "", kNavy},
      {kMegabit, Failure::kEscapeAtOnce, {"Blanking check...", "USER Terminated"}, "", kNavy},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.part.type << ", failure " << int(test.failure));
    Rig rig;
    Start(rig, test.part);
    rig.Open(kAuto, [&](Window box) {
      box.Click(ui::kOk);
      ASSERT_EQ(rig.programmer.pass_count(), 1);
      ASSERT_THAT(box.Area(kCounter), ElementsAre(rig.main_window().Text(kDeviceEndLine)));

      if (test.failure == Failure::kEscapeAtOnce) {
        rig.line.on_send = [&, done = false](std::size_t) mutable {
          if (!done && rig.line.sent().ends_with(Frame('B'))) {
            done = true;
            DuringAWait([box] { Tap(box, "Esc"); });
          }
        };
      } else {
        rig.programmer.ForceOutcome(1, 0x30);  // of the first step that runs
      }
      if (test.failure == Failure::kProgram || test.failure == Failure::kVerify) {
        box.SetChecked(kBlankBox, false);
      }
      if (test.failure == Failure::kVerify) box.SetChecked(kProgramBox, false);
      rig.beeps = 0;
      box.Click(ui::kOk);
      rig.line.on_send = nullptr;
      EXPECT_EQ(box.Area(kMessageArea), test.messages);
      EXPECT_EQ(box.Rgb(kMessageArea, 1), kDarkRed);
      if (test.counter.empty()) {
        EXPECT_THAT(box.Area(kCounter), IsEmpty());
      } else {
        EXPECT_THAT(box.Area(kCounter), ElementsAre(test.counter));
      }
      EXPECT_EQ(box.Rgb(kCounter), test.counter_ink);
      EXPECT_EQ(rig.beeps, 3);
    });
    EXPECT_EQ(rig.programmer.pass_count(), 1);
  }
}

}  // namespace
}  // namespace korvane::test
