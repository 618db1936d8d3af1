// What Brusk does that the other memory-device programs do not: supply voltages, protection, the
// configuration word, the driver's checksum, and words of two bytes.
#include <gmock/gmock.h>

#include "framework/shell/load_dialog.h"
#include "framework/shell/mapping_dialog.h"
#include "memory/brusk/config_dialog.h"
#include "memory/brusk/operations.h"
#include "memory/brusk/program.h"
#include "tests/support/memory_programs.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using memory::kProtectBox;
using memory::brusk::kConfig;
using memory::brusk::kConfigField;
using memory::brusk::kIdFields;
using enum memory::brusk::ConfigButton;

// A byte address: word 0xFFF times two bytes. In the frames below it appears low byte first, as FE
// 1F.
constexpr std::size_t kConfigAddress = 0x1FFE;

class Brusk : public testing::Test {
 protected:
  Brusk() { rig_.Start(memory::brusk::kDefinition, "MICROCHIP", "PIC16C54"); }

  Rig rig_;
};

std::vector<int> CheckedRadios(Window box) {
  std::vector<int> checked;
  // Relies on the ids running without a gap from the first button to the last. The result is in
  // ascending order, with one entry each for oscillator, watchdog and protection when every group
  // has its choice.
  for (int id = kLpButton; id <= kProtectDisableButton; ++id) {
    if (box.IsChecked(id)) checked.push_back(id);
  }
  return checked;
}

std::string IdDigits(Window box) {
  return box.Text(kIdFields[0]) + box.Text(kIdFields[1]) + box.Text(kIdFields[2]) +
         box.Text(kIdFields[3]);
}

// Two reads: one byte of configuration, then eight bytes for the four ID words. The count in each
// frame matches the zeros sent after it. The ID address goes low byte first, so 0x400 is sent as
// 00 04.
std::string ReadConfig(int id_address) {
  return Frame('X', {0x00, 0xFE, 0x1F, 0x01, 0x01}) + Zeros(1) +
         Frame('X', {0x00, id_address, id_address >> 8, 0x08, 0x01}) + Zeros(8);
}

// These three frames follow whatever may change the buffer or the mapping, here a Read, the Config
// dialog and a new type.
std::string AskChecksum() {
  return Frame('P', {'S', 0x00}) + Frame('I', {0x14}) + Frame('I', {0x1D});
}

TEST_F(Brusk, SendsTheVddCodesOfTheTypeAndTheDialog) {
  // For three types auto_min is min with the top bit set, as 0x0D and 0x8D. HS breaks the pattern
  // with 0x3C and 0xBF, so the value has a column of its own.
  const struct {
    std::string_view type;
    int blank;
    int min;
    int auto_min;
  } cases[] = {{"PIC16C54-RC", 0xE0, 0x20, 0xA0},
               {"PIC16C54-HS", 0xBF, 0x3C, 0xBF},
               {"PIC16C54-XT", 0x60, 0x20, 0xA0},
               {"PIC16C54-LP", 0x0D, 0x0D, 0x8D}};
  const auto at = [](char letter, int code) { return Operate({letter, code}, 2); };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.type);
    rig_.ChooseDevice("MICROCHIP", test.type);
    // Two passes, the first at the type's lower voltage and the second at 0x46 for all four types.
    // Program on its own runs them too.
    const std::string verify = at('V', test.min) + at('V', 0x46);
    EXPECT_EQ(RunOnce(rig_, kBlank).sent, Passed(at('B', test.blank)));
    EXPECT_EQ(RunOnce(rig_, kProgram).sent, Passed(at('P', 0x00) + verify));
    EXPECT_EQ(RunOnce(rig_, kVerify).sent, Passed(verify));
    // Inside Auto the codes differ from those of the single commands: Program sends 0x01 in place
    // of 0x00, and the second verify 0xC6 in place of 0x46.
    EXPECT_EQ(RunOnce(rig_, kAuto).sent,
              Passed(at('B', test.blank) + at('P', 0x01) + at('V', test.auto_min) + at('V', 0xC6)));
    EXPECT_EQ(RunOnce(rig_, kRead).sent, Passed(at('R', 0x00)) + AskChecksum());
  }
}

TEST_F(Brusk, VerifiesAtTheChosenVoltagesUpToTheFirstFailure) {
  // Changes the low byte of word 0x123, which is byte 0x246. The error names the word, not the
  // byte, and the pass at VDDmax is not tried after it.
  rig_.programmer.buffer()[2 * 0x123] = 0x00;
  EXPECT_THAT(rig_.Run(kVerify), ElementsAre("Verifying now (VDDmin)...", "Error at 000123!"));
  EXPECT_THAT(rig_.TakeSent(), testing::StartsWith(Frame('V') + Frame('T', {0x06})));

  // The unchecked box is remembered for the later Verify, but Program still checks at both
  // voltages. Program also writes the changed byte to the chip, which is why the last Verify can
  // succeed.
  RunOnce(rig_, kVerify,
          [](Window box) { box.SetChecked(memory::brusk::kVerifyMinBox.id, false); });
  EXPECT_THAT(rig_.Run(kProgram),
              ElementsAre("Programming now...", "Program OK!", "Verifying now(VDDmin)...",
                          "Verify OK !", "Verifying now(VDDmax)...", "Verify OK !"));
  EXPECT_THAT(rig_.Run(kVerify), ElementsAre("Verifying now (VDDmax)...", "Verify OK !"));
}

TEST_F(Brusk, ProtectGoesByTheLowestBitOfItsReply) {
  // 0x02 is not zero but its lowest bit is clear, so it counts as success, while 0x01 is a
  // failure.
  rig_.programmer.ForceOutcome(0x02);
  EXPECT_EQ(RunOnce(rig_, kSecurity).sent, Passed(Operate({'L', 0x00})));
  rig_.programmer.ForceOutcome(0x01);
  EXPECT_THAT(rig_.Run(kSecurity), ElementsAre("ERROR !"));
}

// The protect button's text marks two letters. Only the last one counts, and as the menu bar has
// Alt+O, the button has no Alt+letter: Alt+P stays Program's alone.
TEST_F(Brusk, ProtectButtonKeepsOnlyTheLastOfItsMarks) {
  const Window main = rig_.main_window();
  EXPECT_EQ(main.Text(kSecurity), "pr&Otect");
  EXPECT_EQ(main.Shortcut(kSecurity), "");
  EXPECT_EQ(main.Shortcut(kProgram), "Alt+P");
}

TEST_F(Brusk, ShowsAndBurnsWhatTheAssemblerAsksFor) {
  const Path source = rig_.MakeFile("blink.asm", R"(
        processor 16c54
        include "p16c5x.inc"
        __config _HS_OSC & _WDT_OFF & _CP_ON
        __idlocs 0x1A2B
        org 0
start   movlw 0x5A
        goto start
        end
)");
  // Needs gpasm on the machine. It runs in the folder of the source, where the hex file is then
  // looked for.
  RunTool(source.parent_path(), "gpasm -q blink.asm");
  rig_.LoadData(source.parent_path() / "blink.hex", "Intel HEX",
                [](Window box) { box.Click(kOnesFillButton); });  // unused bytes are FFh
  rig_.Open(kConfig, [](Window box) {
    EXPECT_EQ(IdDigits(box), "1A2B");
    // The two low bits are the oscillator, 2 for HS. Bits 2 and 3 stay clear because the watchdog
    // is off and the protection on.
    EXPECT_EQ(box.Text(kConfigField), "02");
    EXPECT_THAT(CheckedRadios(box),
                ElementsAre(kHsButton, kWatchdogDisableButton, kProtectEnableButton));
  });

  EXPECT_EQ(rig_.Run(kAuto).back(), "Protect OK !");
  const sim::Chip& chip = rig_.programmer.chip();
  // Words are stored low byte first: movlw 0x5A is 0x0C5A and goto 0 is 0x0A00. The third word is
  // unused, and its FF FF comes back as FF 0F because a word has only 12 bits.
  EXPECT_THAT(Slice(chip.contents, 0, 6), ElementsAre(0x5A, 0x0C, 0x00, 0x0A, 0xFF, 0x0F));
  EXPECT_EQ(chip.config_word & 0x0F, 0x02);
  EXPECT_EQ(chip.id_words[3] & 0x0F, 0x0B);
  EXPECT_TRUE(chip.secured);
  EXPECT_THAT(rig_.boxes, IsEmpty());
}

TEST_F(Brusk, KeepsTheConfigFieldAndItsButtonsInStepAndWritesThem) {
  rig_.Open(kConfig, [&](Window box) {
    box.Enter(kConfigField, "09");
    EXPECT_THAT(CheckedRadios(box),
                ElementsAre(kXtButton, kWatchdogDisableButton, kProtectDisableButton));
    // Each click builds on the one before. RC sets both low bits (09 to 0B), the watchdog adds 4
    // (0F), and enabling the protection clears 8 (07).
    for (const auto& [button, shown] :
         {std::pair(kRcButton, "0B"), std::pair(kWatchdogEnableButton, "0F"),
          std::pair(kProtectEnableButton, "07")}) {
      box.Click(button);
      EXPECT_EQ(box.Text(kConfigField), shown);
    }
    // A small letter is accepted and sent as 0C, and an emptied field is sent as 00. The two
    // fields left alone keep their F.
    box.Enter(kIdFields[0], "c");
    box.Enter(kIdFields[2], "");
    // Drops the reads made on opening, so that only the two writes and the checksum remain to be
    // compared.
    rig_.Forget();
    box.Click(ui::kOk);
  });
  EXPECT_EQ(rig_.TakeSent(),
            Frame('Y', {0x00, 0xFE, 0x1F, 0x01, 0x01, 0x07}) +
                Frame('Y', {0x00, 0x00, 0x04, 0x08, 0x01, 0x0C, 0, 0x0F, 0, 0x00, 0, 0x0F, 0}) +
                AskChecksum());
}

TEST_F(Brusk, FindsTheIdBehindTheMappedRange) {
  const auto opening = [&] {
    rig_.Forget();
    rig_.Open(kConfig, [](Window) {});
    return rig_.TakeSent();
  };
  for (const auto& [type, address] : {std::pair("PIC16C52", 0x400), std::pair("PIC16C56", 0x800),
                                      std::pair("PIC16C57", 0x1000)}) {
    rig_.ChooseDevice("MICROCHIP", type);
    EXPECT_EQ(opening(), ReadConfig(address) + AskChecksum()) << type;
  }
  // The ID follows the mapping and not the type: on the PIC16C57, words up to 3FF are 0x400 words
  // or 0x800 bytes, so the ID moves from 0x1000 to 0x800.
  rig_.Open(kMapping, [](Window box) {
    box.Enter(kDeviceEndLine, "3FF");
    box.Click(ui::kOk);
  });
  EXPECT_EQ(opening(), ReadConfig(0x800) + AskChecksum());
}

TEST_F(Brusk, AnOpenEditorFetchesItsRowsAgainAfterConfig) {
  rig_.main_window().Click(kEdit);
  // Written straight into the programmer's buffer, so the open editor can show it only by fetching
  // the row again.
  rig_.programmer.buffer()[0] = 0x42;
  rig_.Open(kConfig, [](Window box) { box.Click(ui::kOk); });
  EXPECT_THAT(Rig::Popup("Editor").Cells().at(1), HasSubstr("42 FF"));
}

TEST_F(Brusk, NeverActsOnStaleConfigurationBits) {
  // Bit 3 is clear, which means protection on, so Auto opens with the box checked. The value stays
  // in the buffer for the rest of the test.
  rig_.programmer.buffer()[kConfigAddress] = 0x03;
  rig_.Open(kAuto, [](Window box) { EXPECT_TRUE(box.IsChecked(kProtectBox.id)); });

  // For Config, 0 refuses the read of the configuration byte and 1 the read of the ID.
  for (const std::size_t frames : {0, 1}) {
    rig_.line.faults.refuse_after_frames = frames;
    rig_.main_window().Click(kConfig);  // a dialog would fail the test
    EXPECT_THAT(rig_.TakeBoxes(), ElementsAre("DOWNLOAD: ERROR"));

    rig_.line.faults.refuse_after_frames = frames;
    // The bits read earlier would check this box. After a failed read they may not be used, as
    // Auto could then protect a chip on old data.
    rig_.Open(kAuto, [](Window box) { EXPECT_FALSE(box.IsChecked(kProtectBox.id)); });
    EXPECT_THAT(rig_.TakeBoxes(), ElementsAre("DOWNLOAD: ERROR"));
  }
}

TEST_F(Brusk, ReportsAFailedConfigWriteButIsQuietOffline) {
  for (const std::size_t frames : {0, 1}) {
    rig_.Open(kConfig, [&](Window box) {
      // Set inside the open dialog, so the reads of its opening succeed and the fault meets the
      // first or the second write.
      rig_.line.faults.refuse_after_frames = frames;
      box.Click(ui::kOk);
    });
    EXPECT_THAT(rig_.TakeBoxes(), ElementsAre("UPLOAD: ERROR"));
  }

  rig_.line.faults.silence_after_bytes = 0;
  // The program has to notice the silent line before Config opens; from then on it works offline
  // and shows no boxes.
  TestTheLink(rig_);
  rig_.Open(kConfig, [](Window box) {
    box.Enter(kIdFields[0], "7");
    box.Click(ui::kOk);
  });
  // Offline the digit was still kept: the first field holds the 7 and the others their F.
  rig_.Open(kConfig, [](Window box) { EXPECT_EQ(IdDigits(box), "7FFF"); });
  EXPECT_THAT(rig_.boxes, IsEmpty());
}

TEST_F(Brusk, ShowsTheDriversChecksumOrNone) {
  // Each of the three frames is answered, and has a reply.
  for (std::size_t replies = 0; replies <= 6; ++replies) {
    rig_.programmer.ForceOutcome(0, 0xBEEF);
    // The fault is set after the dialog has read its fields, so it counts only the replies to the
    // checksum that is asked for when the dialog closes. Six replies let all of it through.
    rig_.Open(kConfig, [&](Window) { rig_.line.faults.mute_after_replies = replies; });
    EXPECT_EQ(ShownChecksum(rig_), replies < 6 ? "----" : "BEEF") << replies;
    rig_.line.LiftFaults();
    TestTheLink(rig_);  // or the next checksum would begin by sending the mapping again
  }
}

TEST_F(Brusk, MapsTwoBytesToAWordAndTellsTheNewDriverAgain) {
  rig_.ChooseDevice("MICROCHIP", "PIC16C57");
  const std::string mapping = Mapping(0, 0, {0x00, 0x08, 0x01});
  // The mapping goes out before the new driver is loaded and once more after it, just ahead of the
  // checksum.
  EXPECT_THAT(rig_.line.sent(), testing::StartsWith(mapping + Frame('L')));
  EXPECT_THAT(rig_.line.sent(), EndsWith(mapping + AskChecksum()));
  EXPECT_EQ(rig_.main_window().Text(kBufferEndLine), "000FFF");

  rig_.Open(kMapping, [](Window box) {
    const auto enter = [&](std::string_view device_end, std::string_view buffer_start) {
      box.Enter(kDeviceStartLine, "100");
      box.Enter(kDeviceEndLine, device_end);
      box.Enter(kBufferStartLine, buffer_start);
      box.Click(ui::kOk);
    };
    // Three tries in one dialog, which stays open after a refusal: FF lies before the start 100,
    // and 3 is odd. The last one maps 0x100 words, or 0x200 bytes, from 0x400, so the buffer ends
    // at 0x5FF.
    enter("FF", "400");
    enter("17F", "3");
    enter("1FF", "400");
  });
  EXPECT_THAT(rig_.boxes, ElementsAre("Device end out of range", "Buffer start must even value"));
  EXPECT_EQ(rig_.main_window().Text(kBufferEndLine), "0005FF");
}

}  // namespace
}  // namespace korvane::test
