// The main window's keys, and the dialogs that set the program up.
#include "framework/editor/tool_controls.h"
#include "framework/shell/mapping_dialog.h"
#include "framework/shell/setup_dialogs.h"
#include "tests/framework/alvern_fixture.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using AlvernMainWindow = AlvernFixture;

// Capital and small letters both work, as the B among the small letters shows. Each key is tried
// through its dialog's title, so a letter tied to the wrong operation fails here.
TEST_F(AlvernMainWindow, PlainLettersOpenTheOperationsThatTheTypeHas) {
  const Window main = rig.main_window();
  const std::pair<std::string_view, std::string_view> kKeys[] = {
      {"a", "AUTO"},        {"B", "Blank check"},   {"p", "Program Device"},
      {"r", "Read Device"}, {"v", "Verify Device"}, {"l", "Lockbit(s)  Programming"}};
  for (const auto& key : kKeys) {
    rig.WithDialog([&] { main.Type(key.first); },
                   [&](Window box) { EXPECT_EQ(box.Title(), key.second); });
  }
  // The dialogs above may have sent something; it is dropped so that the check below sees the
  // three dead keys alone.
  rig.Forget();
  main.Type("des");  // Display is dead; Erase and Security are grey
  EXPECT_EQ(rig.TakeSent(), "");
}

// Qt's bar can keep the keyboard after a command chosen from it in keyboard mode, with no title
// chosen: a letter that is also a menu's mnemonic must still reach the window, and the control
// that had the keyboard gets it back.
TEST_F(AlvernMainWindow, ABarThatKeepsTheKeyboardWithNoTitleChosenLetsTheLettersThrough) {
  const Window main = rig.main_window();
  // Noted before the bar takes the keyboard, since this is the control that must have it back once
  // the dialog has closed.
  const int had_focus = main.FocusedControl();
  main.FocusMenuBar();
  rig.WithDialog([&] { main.Type("a"); }, [](Window box) { EXPECT_EQ(box.Title(), "AUTO"); });
  EXPECT_EQ(main.FocusedControl(), had_focus);
}

using AlvernDeviceDialog = AlvernFixture;

// The first visit ends with Esc and the second with Return, which separates what is merely looked
// at from what is remembered.
TEST_F(AlvernDeviceDialog, ListsByNameAndRemembersEachManufacturersType) {
  Choose("ATMEL", "AT89C2051");
  rig.Open(kDevice, [](Window box) {
    EXPECT_THAT(box.Items(kManufacturerList),
                ElementsAre("AMD", "ATMEL", "DALLAS", "INTEL", "NEC", "PHILIPS", "TOSHIBA"));
    EXPECT_THAT(box.Items(kTypeList), ElementsAre("AT89C1051", "AT89C2051", "AT89C51", "AT89C52",
                                                  "AT89C55", "AT89LV51", "AT89LV52"));
    box.Choose(kManufacturerList, "INTEL");
    // INTEL has not been chosen before, so its default type comes up.
    EXPECT_EQ(box.Chosen(kTypeList), "8744");
    box.Choose(kTypeList, "87C58");
    EXPECT_EQ(box.Text(kManufacturerText) + " " + box.Text(kTypeText), "INTEL 87C58");
    box.Press("Esc");
  });
  EXPECT_EQ(rig.TakeSent(), "");

  rig.Open(kDevice, [](Window box) {
    EXPECT_EQ(box.Chosen(kTypeList), "AT89C2051");
    // Two steps down the sorted list lead from ATMEL past DALLAS to INTEL. The type is 8744 again,
    // not 87C58, because Esc discarded the earlier choice.
    box.Press("Down", 2);
    box.Press("Return");
  });
  EXPECT_EQ(rig.main_window().Text(kTypeLine), "8744");
}

TEST_F(AlvernDeviceDialog, MapsTheWholeDeviceAndOffersWhatItCanDo) {
  const struct {
    std::string_view manufacturer, type, end;
    std::vector<int> offered;
  } kCases[] = {
      {"ATMEL", "AT89C55", "004FFF", {kErase, kLockBits}},
      {"INTEL", "8755A", "0007FF", {}},
      {"AMD", "8753H", "001FFF", {kSecurity}},
      {"INTEL", "87C251SB", "003FFF", {kLockBits, kEncryption}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.type);
    Choose(each.manufacturer, each.type);
    // Erasing the greyed commands keeps the order of this list, so the lists in the table must
    // name their commands in the same order.
    std::vector<int> offered = {kErase, kSecurity, kLockBits, kEncryption};
    std::erase_if(offered, [&](int id) { return !rig.main_window().IsEnabled(id); });
    EXPECT_EQ(offered, each.offered);
    EXPECT_EQ(rig.main_window().Text(kDeviceEndLine), each.end);
    // The buffer's end equals the device's because a new type maps the device from buffer address
    // 0.
    EXPECT_EQ(rig.main_window().Text(kBufferEndLine), each.end);
  }
}

TEST_F(AlvernDeviceDialog, LoadsADriverOnlyWhenItIsAnother) {
  rig.ChooseDevice("AMD", "87C521");
  // The new type shares the driver of the 87C51 that is set at the start, so there is no L frame.
  // What goes out is the table, the mapping and a request for the sum. The bytes 00 20 are the
  // size 2000h, low byte first.
  EXPECT_EQ(rig.TakeSent(), WriteTable(std::string(256, '\xFF')) +
                                Mapping(0, 0, {0x00, 0x20, 0x01}) +
                                Frame('S', {0, 0, 0, 0x00, 0x20, 0x01}) + Zeros(1));
  rig.ChooseDevice("AMD", "8751H");
  EXPECT_THAT(rig.TakeSent(), StartsWith(Whole4K() + Frame('L')));
}

TEST_F(AlvernDeviceDialog, KeepsAFailedDownloadsProgressBoxUpBehindItsErrorBox) {
  // The fault is set only once the L frame has gone out, so the failure falls in the driver
  // download and not in the traffic before it.
  rig.line.on_send = [&](std::size_t) {
    if (rig.line.sent().ends_with(Frame('L'))) rig.line.faults.silence_after_bytes = 8;
  };
  Lines behind;
  // The progress boxes have to be listed while the error box is up; once the command has returned,
  // it is too late to see what stood behind it.
  rig.on_box = [&](Window) { behind = Rig::ProgressBoxes(); };
  rig.ChooseDevice("AMD", "8751H");
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("LOAD DRIVER:          ERROR !"));
  EXPECT_THAT(behind, ElementsAre("Loading Driver File"));
  // The progress box goes away only when pending events have been handled.
  Settle();
  EXPECT_THAT(Rig::ProgressBoxes(), IsEmpty());
}

// Whichever dialog asked for the driver, the box of a failed download and its error box belong to
// the main window, and so come up over that dialog.
TEST_F(AlvernDeviceDialog, AFailedDownloadsBoxesBelongToTheMainWindow) {
  const Path driver = rig.host.places.program_directory / "alvern-8751.bin";
  const std::string contents = ReadFile(driver);
  const struct {
    std::string_view dialog;
    std::function<void()> ask_for_driver;
  } kCases[] = {
      {"Mfr./Type", [&] { rig.ChooseDevice("AMD", "8751H"); }},
      {"I/O set-up",
       [&] {
         // A type whose driver was not found leaves the set-up one to send.
         std::filesystem::remove(driver);
         rig.ChooseDevice("AMD", "8751H");
         EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Programmer Status:  File not found !"));
         // The driver is put back before the set-up runs, so that the download starts and can then
         // fail on the line instead of at the missing file.
         WriteFile(driver, contents);
         rig.Open(kIoSetup, [](Window box) { box.Click(ui::kOk); });
       }},
  };
  Lines owners;
  // Other boxes may come up on the way, such as the one for the missing file. The title picks out
  // the box whose owners count.
  rig.on_box = [&](Window box) {
    if (box.Title() == "LOAD DRIVER") owners = Rig::BoxesAndOwners(box);
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.dialog);
    // Going back to the 87C51 makes the 8751H need another driver in each round; otherwise the
    // second round would have nothing to download.
    Choose("AMD", "87C51");
    rig.line.LiftFaults();
    rig.line.on_send = [&](std::size_t) {
      if (rig.line.sent().ends_with(Frame('L'))) rig.line.faults.silence_after_bytes = 8;
    };
    owners.clear();
    each.ask_for_driver();
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre("LOAD DRIVER:          ERROR !"));
    // Each entry reads as the box's title, then " < " and the title of its owner.
    const std::string main = " < " + rig.main_window().Title();
    EXPECT_THAT(owners, ElementsAre("Loading Driver File" + main, "LOAD DRIVER" + main));
    // Without this the hook would still be in place when the next round chooses its first type,
    // and could break that download.
    rig.line.on_send = nullptr;
  }
}

// So does the box of a monitor download that fails after the I/O set-up's link test.
TEST_F(AlvernDeviceDialog, AFailedMonitorsBoxBelongsToTheMainWindow) {
  Lines owners;
  rig.on_box = [&](Window box) {
    if (box.Title() == "LOAD MONITOR") owners = Rig::BoxesAndOwners(box);
  };
  // The small l starts the monitor download, as the capital L does the driver's. Waiting for it
  // lets the link test succeed first.
  rig.line.on_send = [&](std::size_t) {
    if (rig.line.sent().ends_with(Frame('l'))) rig.line.faults.silence_after_bytes = 8;
  };
  rig.Open(kIoSetup, [](Window box) { box.Click(ui::kOk); });
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("LOAD MONITOR:          ERROR !"));
  // Unlike the driver's download, this one has no progress box beside its error box.
  EXPECT_THAT(owners, ElementsAre("LOAD MONITOR < " + rig.main_window().Title()));
}

class AlvernMappingDialog : public AlvernFixture {
 protected:
  // True when the dialog took the values.
  bool Map(std::string_view start, std::string_view end, std::string_view buffer_start) {
    // The dialog closes only if it accepts all three fields, so its being closed after Return is
    // the answer. It has to be asked inside the callback, while the box is still at hand.
    bool taken = false;
    rig.Open(kMapping, [&](Window box) {
      box.Enter(kDeviceStartLine, start);
      box.Enter(kDeviceEndLine, end);
      box.Enter(kBufferStartLine, buffer_start);
      box.Press("Return");
      taken = !box.IsOpen();
    });
    return taken;
  }
};

TEST_F(AlvernMappingDialog, MovesWhatTheOperationsCover) {
  PutInBuffer(0x1F000, Bytes(256, 0x11));
  EXPECT_TRUE(Map("100", "1ff", "1F000"));
  // The S frame gives the buffer address as bank 1 and then F000h, low byte first, followed by the
  // length 100h in the same order.
  EXPECT_EQ(rig.TakeSent(), Frame('T', {0}) + Mapping(0x100, 0x1F000, {0x00, 0x01, 0x01}) +
                                Frame('S', {0x01, 0x00, 0xF0, 0x00, 0x01, 0x01}) + Zeros(1));
  // The buffer end follows from the others: 1F000h + (1FFh - 100h) = 1F0FFh. The sum is 256 * 11h
  // = 1100h.
  EXPECT_EQ(MappingBox(), "000100 0001FF 01F000 01F0FF 1100 128K");

  rig.Run(kProgram);
  // The chip's first 256 bytes stay blank, since programming starts at device address 100h.
  EXPECT_THAT(Slice(rig.programmer.chip().contents, 0, 256), Each(0xFF));
  EXPECT_THAT(Slice(rig.programmer.chip().contents, 256, 256), Each(0x11));
  // The editor's fill dialog proposes the mapped part of the buffer, not the whole of it.
  rig.Open(OpenEditor(), kFill, [](Window box) {
    EXPECT_EQ(box.Text(kStartField) + " " + box.Text(kEndField), "01F000 01F0FF");
  });
}

// The fields are checked in order, and each one that passes is kept even if a later one fails. The
// first call fails at its start, which must lie below the end. The second keeps start 100h, the
// third keeps end 7FFh, and its buffer start fails because 1FA00h + 6FFh = 200FFh lies past
// 1FFFFh.
TEST_F(AlvernMappingDialog, RefusesFieldByFieldAndKeepsWhatPassed) {
  EXPECT_FALSE(Map("FFF", "FFF", "0"));
  EXPECT_FALSE(Map("100", "FF", "0"));
  EXPECT_FALSE(Map("100", "7FF", "1FA00"));
  EXPECT_FALSE(Map("100", "800", "0"));  // the end can only shrink
  EXPECT_THAT(rig.TakeBoxes(), ElementsAre("Device start out of range", "Device end out of range",
                                           "Buffer start out of range", "Device end out of range"));
  EXPECT_THAT(MappingBox(), StartsWith("000100 0007FF 000000"));
  EXPECT_EQ(rig.TakeSent(), "");

  // The operations use the values that were kept, although the dialog was never accepted as a
  // whole.
  rig.Run(kBlank);
  EXPECT_THAT(rig.programmer.TakeLog(), ElementsAre("blank check 000100-0007FF: ok", "pass"));
}

TEST_F(AlvernMappingDialog, IsUndoneByTheIoSetup) {
  ASSERT_TRUE(Map("100", "1FF", "200"));
  rig.Open(kIoSetup, [](Window box) { box.Click(ui::kOk); });
  // The whole device is mapped from 0 again. The sum is that of 4096 bytes of FFh, FF000h, cut to
  // 16 bits.
  EXPECT_EQ(MappingBox(), "000000 000FFF 000000 000FFF F000 128K");
}

// The ports must be in place before the start, so the test builds its own rig. Port numbers count
// from 0: 8 is COM 9.
TEST(AlvernIoSetup, TriesThePortAndTheRateOnOkAndStaysOpen) {
  Rig rig;
  rig.line.ports = {0, 8};
  rig.Start(alvern::kDefinition);
  rig.Open(kIoSetup, [&](Window box) {
    EXPECT_THAT(box.Items(kPortList), ElementsAre("COM 1", "COM 9"));
    EXPECT_THAT(box.Items(kRateList), ElementsAre("115200", "57600", "38400", "19200", "9600"));
    EXPECT_EQ(box.Text(kStatusText), "EXIST");

    box.Choose(kPortList, "COM 9");
    box.Click(ui::kOk);
    EXPECT_EQ(box.Text(kStatusText), "NOT EXIST");
    // The main window follows the port that was tried even though no programmer answered there.
    EXPECT_EQ(rig.main_window().Text(kPortLine), "COM9");

    box.Choose(kPortList, "COM 1");
    box.Choose(kRateList, "19200");
    rig.Forget();
    box.Click(ui::kOk);
    EXPECT_EQ(box.Text(kStatusText), "EXIST");
    EXPECT_THAT(rig.TakeSent(), HasSubstr(Whole4K() + Frame('l', {0x00, 0xF0})));
    box.Choose(kPortList, "COM 9");  // not confirmed
  });
  EXPECT_EQ(rig.main_window().Text(kBaudRateLine), "19200");
  EXPECT_EQ(rig.programmer.baud_rate(), 19200U);
  // The check succeeds only if COM 1 is still in use, so the last choice in the dialog, made
  // without OK, had no effect.
  EXPECT_THAT(rig.Run(kBlank), ElementsAre("OK !"));
}

TEST_F(AlvernMainWindow, IoSetupGoesOfflineWhenItOpensOnADeadProgrammer) {
  rig.line.faults.silence_after_bytes = 0;
  // Opening the dialog is enough to test the link; OK is not pressed. The Read below then sends
  // nothing, because the program has gone offline.
  rig.Open(kIoSetup, [](Window box) { EXPECT_EQ(box.Text(kStatusText), "NOT EXIST"); });
  rig.Forget();
  rig.Run(kRead);
  EXPECT_EQ(rig.TakeSent(), "");
}

// The two texts fail separately: a refused frame costs only the driver's version, while a
// programmer that falls mute after three replies loses the model too.
TEST_F(AlvernMainWindow, AboutShowsAsMuchAsTheProgrammerTells) {
  const auto banners = [&] {
    Lines lines;
    rig.Open(kAbout, [&](Window box) { lines = {box.Text(kModelText), box.Text(kDriverText)}; });
    return lines;
  };
  const Lines complete = banners();
  EXPECT_THAT(complete, ElementsAre(HasSubstr("Vorn-5"),
                                    EndsWith("Version V" + rig.line.received().substr(1, 5))));
  EXPECT_EQ(rig.TakeSent(), Frame('G', {0x09, 0x80, 0x05, 0x01}) + Zeros(5));

  rig.line.faults.refuse_after_frames = 0;
  EXPECT_THAT(banners(), ElementsAre(HasSubstr("Vorn-5"), ""));
  rig.line.faults.mute_after_replies = 3;
  EXPECT_THAT(banners(), ElementsAre("", ""));
}

}  // namespace
}  // namespace korvane::test
