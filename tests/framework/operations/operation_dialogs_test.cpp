// The operation dialogs: what starts a run, what stops it, and what it shows and signals.
#include "framework/operations/memory_dialogs.h"
#include "framework/operations/operation_box.h"
#include "tests/framework/alvern_fixture.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kMessages = kMessageArea;
constexpr int kAddress = kCounter;
constexpr unsigned kNavy = 0x000080;
constexpr unsigned kTeal = 0x008080;
constexpr unsigned kDarkRed = 0x800000;

// One operation as the programmer sees it: the adapter check, the command with its operands, then
// a zero for each 256-byte page. Commands without pages leave the count at 0.
std::string Operate(std::initializer_list<int> operands, std::size_t pages = 0) {
  return Frame('B') + Frame('P', operands) + Zeros(pages);
}

// From the opening of a dialog, through a good run, to its Cancel.
std::string Passed(const std::string& steps) {
  // The 'T' frame comes from opening the dialog, the first 'V' and the 'F' enclose the run, and
  // the last 'V' comes from closing it.
  return Frame('T', {0x06}) + Frame('V') + steps + Frame('F') + Frame('V');
}

class AlvernOperations : public AlvernFixture {
 protected:
  // Acts once, when the host has just sent `bytes`.
  void After(const std::string& bytes, const std::function<void()>& action) {
    // The hook replaces the one set before it and is called after each send. It compares the tail
    // of the transcript, so `bytes` must end where a send ends; `done` keeps a later match from
    // acting again.
    rig.line.on_send = [this, bytes, action, done = false](std::size_t) mutable {
      if (!done && rig.line.sent().ends_with(bytes)) {
        done = true;
        action();
      }
    };
  }

  void ExpectFailureSignals() {
    // The beeps are reset so that the next failure in the same test can be counted afresh. The
    // pass count is not, so this holds only while no run in the test has passed.
    EXPECT_EQ(std::exchange(rig.beeps, 0), 3);
    EXPECT_EQ(rig.programmer.pass_count(), 0);
  }
};

TEST_F(AlvernOperations, ProgramBurnsVerifiesAndSignalsThePass) {
  rig.Open(kProgram, [](Window box) {
    box.Click(ui::kOk);
    // The range is 4096 bytes, which makes the 16 pages expected below and 000FFF the last address
    // on the counter.
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Program OK !", "Verify OK !"));
    EXPECT_THAT(box.Area(kAddress), ElementsAre("000FFF"));
    EXPECT_EQ(box.Rgb(kMessages), kTeal);
    EXPECT_EQ(box.Rgb(kAddress), kNavy);
  });
  EXPECT_EQ(rig.TakeSent(), Passed(Operate({'P'}, 16) + Operate({'V'}, 16)));
  EXPECT_EQ(rig.beeps, 1);
}

TEST_F(AlvernOperations, EnterDoesNotBurnInProgramOrLockbits) {
  for (const int command : {kProgram, kLockBits}) {
    rig.Open(command, [](Window box) {
      // Enter closes these two dialogs without a run, whereas in Verify it starts one. The empty
      // log shows that the programmer carried out nothing.
      box.Press("Return");
      EXPECT_FALSE(box.IsOpen());
    });
  }
  EXPECT_THAT(rig.programmer.TakeLog(), IsEmpty());
}

TEST_F(AlvernOperations, ProgramRemembersTheStepsOfItsLastRun) {
  rig.Open(kProgram, [](Window box) {
    box.SetChecked(kProgramBox.id, false);
    box.Click(ui::kOk);
    // This change comes after the run and must not be kept: the run stored "verify only", and that
    // is what the next opening uses.
    box.SetChecked(kVerifyBox.id, false);
  });
  EXPECT_THAT(rig.Run(kProgram), ElementsAre("Verify OK !"));
}

TEST_F(AlvernOperations, AUsedChipFailsAtItsAddressAndTheNextOnePasses) {
  Bytes used(4096, 0xFF);
  // One byte differs from a blank chip, so the blank check, the verify and the burn must all name
  // the same address.
  used[0x123] = 0x00;
  rig.programmer.InsertChip(used);
  for (const int command : {kBlank, kVerify}) {
    EXPECT_THAT(rig.Run(command), ElementsAre("Error at 000123 !"));
    ExpectFailureSignals();
  }
  rig.Open(kProgram, [&](Window box) {
    box.Click(ui::kOk);
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Programming now...", "Error at 000123!"));
    EXPECT_THAT(box.Area(kAddress), ElementsAre("000123"));
    EXPECT_EQ(box.Rgb(kMessages, 1), kDarkRed);
    EXPECT_EQ(box.Rgb(kAddress), kDarkRed);
    ExpectFailureSignals();

    // The dialog stays open between the two runs, so this also checks that the red line and
    // address of the failure don't carry over into a good run.
    rig.programmer.InsertBlankChip();
    box.Click(ui::kOk);
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Program OK !", "Verify OK !"));
    EXPECT_EQ(box.Rgb(kMessages, 1), kTeal);
  });
}

TEST_F(AlvernOperations, AWrongAdapterIsNamedAndNothingRuns) {
  rig.programmer.set_adapter_code(2);
  for (const int command : {kProgram, kAuto, kBlank, kVerify}) {
    rig.Open(command, [](Window box) {
      box.Click(ui::kOk);
      // Contains is used because the list of messages is not pinned down for all four commands;
      // what matters is that the error is among them.
      EXPECT_THAT(box.Area(kMessages), testing::Contains("PACK Error !"));
      EXPECT_THAT(box.Area(kAddress), IsEmpty());
    });
    ExpectFailureSignals();
  }
  // The adapter check precedes each operation, so with a wrong adapter no 'P' command may have
  // gone out in any of the four dialogs.
  EXPECT_THAT(rig.TakeSent(), Not(HasSubstr(Frame('P'))));
}

TEST_F(AlvernOperations, AWrongAdapterWipesTheAddressThatTheRunBeforeLeft) {
  for (const int command : {kProgram, kRead}) {
    SCOPED_TRACE(command);
    rig.Open(command, [&](Window box) {
      // The round before leaves the wrong code set, so the right one has to be put back first. The
      // good run then leaves 000FFF on the counter, which the failing run must wipe although it
      // has no address of its own to draw.
      rig.programmer.set_adapter_code(protocol::SocketAdapterCode);
      box.Click(ui::kOk);
      ASSERT_THAT(box.Area(kAddress), ElementsAre("000FFF"));
      rig.programmer.set_adapter_code(2);
      box.Click(ui::kOk);
      EXPECT_THAT(box.Area(kAddress), IsEmpty());
    });
  }
}

TEST_F(AlvernOperations, EscapeAbortsTheRunAndOnlyASecondPressCloses) {
  rig.Open(kProgram, [&](Window box) {
    // Esc arrives while the host waits for the reply to the third page. The run ends at the next
    // page by sending 1 where a 0 would have asked for more.
    After(Operate({'P'}, 3), [box] { DuringAWait([box] { Tap(box, "Esc"); }); });
    box.Click(ui::kOk);
    EXPECT_THAT(rig.TakeSent(), EndsWith(Operate({'P'}, 3) + Raw({0x01})));
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Programming now...", "USER Terminated"));
    ExpectFailureSignals();

    Settle();
    // Neither the repeats of a held key nor repeats that don't carry the repeat mark may close the
    // dialog. Otherwise the Esc that aborts a run would also take its messages away.
    box.Repeat("Esc");
    RepeatUnmarked(box, "Esc");
    EXPECT_TRUE(box.IsOpen());
    box.Press("Esc");
    EXPECT_FALSE(box.IsOpen());
  });
  // The abort leaves nothing behind in the link or the programmer that would spoil a later run.
  EXPECT_THAT(rig.Run(kProgram), ElementsAre("Program OK !", "Verify OK !"));
}

TEST_F(AlvernOperations, WhatIsPressedDuringARunStartsNoOther) {
  rig.Open(kVerify, [&](Window box) {
    // The input comes in during the wait for the first page: both keys that can start a run, a
    // click on OK and a timer tick. If any of them were queued, a second run would follow the
    // first.
    After(Operate({'V'}, 1), [box] {
      DuringAWait([box] {
        Tap(box, "Return, y");
        TapButton(box, ui::kOk);
        box.FireTimer();
      });
    });
    box.Press("Return");
    Settle();
    // The same keys are still held down when the run has ended, and their repeats must not count
    // as new presses. The timer tick after them finds no pending start either.
    for (const std::string_view held : {"Return", "Y"}) {
      box.Repeat(held);
      RepeatUnmarked(box, held);
    }
    box.FireTimer();
    EXPECT_TRUE(box.IsOpen());
  });
  // One pass in all, from the Return pressed above.
  EXPECT_EQ(rig.programmer.pass_count(), 1);
}

TEST_F(AlvernOperations, ACancelDuringARunEndsTheDialogOnceTheRunIsOver) {
  const struct {
    std::string_view moment;
    // The second moment lies after the last page, when the data is in and the checksum is being
    // fetched, so a cancel has to be remembered there as well.
    std::string bytes;
  } kMoments[] = {{"a page", Operate({'R'}, 1)}, {"the checksum", Frame('S')}};
  const std::function<void(Window)> kCancels[] = {[](Window box) { TapButton(box, ui::kCancel); },
                                                  [](Window box) { box.CloseByFrame(); }};
  for (const auto& moment : kMoments) {
    for (const auto& cancel : kCancels) {
      SCOPED_TRACE(moment.moment);
      rig.Open(kRead, [&](Window box) {
        After(moment.bytes, [box, &cancel] { DuringAWait([box, &cancel] { cancel(box); }); });
        box.Click(ui::kOk);
        // Unlike Esc, a cancel does not break the run off: it finishes, shows its result, and the
        // dialog closes afterwards.
        EXPECT_THAT(box.Area(kMessages), ElementsAre("OK !"));
        Settle();
        EXPECT_FALSE(box.IsOpen());
      });
    }
  }
  // Two moments times two ways to cancel makes four runs, each of them passed.
  EXPECT_EQ(rig.programmer.pass_count(), 4);
}

TEST_F(AlvernOperations, ASpaceHeldOnOkStartsOneRun) {
  rig.Open(kVerify, [&](Window box) {
    Settle();
    ASSERT_EQ(box.FocusedControl(), ui::kOk);
    // A button in focus answers Space by itself, so the repeats here would each start a run if
    // they were not filtered. A fresh press must still work, which the second one shows.
    box.Press("Space");
    for (int i = 0; i < 3; ++i) RepeatUnmarked(box, "Space");
    EXPECT_EQ(rig.programmer.pass_count(), 1);
    box.Press("Space");
    EXPECT_EQ(rig.programmer.pass_count(), 2);
  });
}

TEST_F(AlvernOperations, TheStartKeyAndYStartARunAtTheNextTick) {
  rig.main_window().Type("y");  // too early to count
  rig.Open(kBlank, [&](Window box) {
    // Clears the transcript first, so that each call returns the bytes of a single timer tick.
    const auto tick = [&] {
      rig.line.ClearTranscript();
      box.FireTimer();
      return rig.TakeSent();
    };
    const std::string run = Frame('V') + Operate({'B'}, 16) + Frame('F');
    EXPECT_EQ(box.TimerPeriod(), 300);
    EXPECT_EQ(tick(), Frame('J'));
    rig.programmer.PressStartKey();
    // The tick asks for the key, learns that it is pressed and runs at once.
    EXPECT_EQ(tick(), Frame('J') + run);
    box.Type("y");
    // A typed 'y' is already known to the dialog, so this tick runs without asking the programmer.
    // It is used up by that: the next tick is back to a plain poll.
    EXPECT_EQ(tick(), run);
    EXPECT_EQ(tick(), Frame('J'));
  });
}

TEST_F(AlvernOperations, ReadRefreshesTheChecksumAndTheEditorEvenWhenAborted) {
  rig.programmer.InsertChip(Bytes(4096, 0x01));
  const Window editor = OpenEditor();
  rig.Open(kRead, [&](Window box) {
    EXPECT_THAT((Lines{box.Text(kDeviceStartText), box.Text(kDeviceEndText),
                       box.Text(kBufferStartText), box.Text(kBufferEndText)}),
                ElementsAre("000000", "000FFF", "000000", "000FFF"));
    // Esc is pressed during the first page, so one page reaches the buffer and the rest keeps its
    // FFh.
    After(Operate({'R'}, 1), [box] { DuringAWait([box] { Tap(box, "Esc"); }); });
    box.Click(ui::kOk);
    EXPECT_THAT(box.Area(kMessages), ElementsAre("USER Terminated"));
    // 256 times 01h is 0x100 and 3840 times FFh is 0xEF100; together 0xEF200, of which the low 16
    // bits are shown. The full read gives 4096 times 01h, or 1000.
    EXPECT_EQ(rig.main_window().Text(kChecksumText), "F200");  // one page of 01h, fifteen of FFh
    EXPECT_THAT(editor.Cells().at(1), StartsWith("000000  01 01"));

    box.Click(ui::kOk);
    EXPECT_THAT(box.Area(kMessages), ElementsAre("OK !"));
    EXPECT_EQ(rig.main_window().Text(kChecksumText), "1000");
  });
}

TEST_F(AlvernOperations, AutoRunsTheStepsThatTheTypeHasInTheirOrder) {
  // Program and Verify follow each other in all three cases. What differs is the order of erase
  // and blank check before them and the kind of lock after them.
  const std::string burn = Operate({'P'}, 16) + Operate({'V'}, 16);
  const std::string two_locks = Operate({'L', '0'}) + Operate({'L', '1'});
  const struct {
    std::string_view manufacturer, type;
    std::string sent;
    Lines lines;
  } kCases[] = {
      {"AMD",
       "87C51",
       Operate({'B'}, 16) + Operate({'E'}) + burn + two_locks,
       {"Blank check OK !", "Program encryption OK !", "Program OK !", "Verify OK !",
        "Lockbit 1 OK !", "Lockbit 2 OK !"}},
      {"AMD",
       "8751H",
       Operate({'B'}, 16) + burn + Operate({'L'}),
       {"Blank check OK !", "Program OK !", "Verify OK !", "Security OK !"}},
      {"ATMEL",
       "AT89C51",
       Operate({'E'}) + Operate({'B'}, 16) + burn + two_locks + Operate({'L', '2'}),
       {"Erase OK !", "Blank check OK !", "Program OK !", "Verify OK !", "Lockbit 1 OK !",
        "Lockbit 2 OK !", "Lockbit 3 OK !"}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.type);
    Choose(each.manufacturer, each.type);
    // The case before has burned and locked its chip, so each type starts with a new one.
    rig.programmer.InsertBlankChip();
    EXPECT_EQ(rig.Run(kAuto), each.lines);
    EXPECT_EQ(rig.TakeSent(), Passed(each.sent));
  }
}

TEST_F(AlvernOperations, AutoLocksNoChipThatHasFailed) {
  // The byte is spoiled when the last page of the burn has been sent. The burn itself still
  // reports success and the verify fails at 0x800, before the lock steps, which would make the
  // fault permanent.
  After(Operate({'P'}, 16), [&] { rig.programmer.chip().contents.at(0x800) = 0x00; });
  EXPECT_THAT(rig.Run(kAuto), ElementsAre("Blank check OK !", "Program encryption OK !",
                                          "Program OK !", "Verifying now...", "Error at 000800!"));
  EXPECT_THAT(rig.programmer.chip().lock_bits, Each(false));
  ExpectFailureSignals();
}

TEST_F(AlvernOperations, AFailedStepRecoloursNoneOfTheCounterThatItDoesNotDraw) {
  Bytes used(4096, 0xFF);
  used[0x123] = 0x00;
  rig.programmer.InsertChip(used);
  rig.Open(kAuto, [](Window box) {
    // The pages drawn before the failure must stay in navy, because the failing address went into
    // the message and not onto the counter.
    box.Click(ui::kOk);  // the blank check draws its pages, and no address when it fails
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Blanking check...", "Error at 000123!"));
    EXPECT_THAT(box.Area(kAddress), Not(IsEmpty()));
    EXPECT_EQ(box.Rgb(kAddress), kNavy);
  });
  ExpectFailureSignals();

  Choose("ATMEL", "AT89C51");
  rig.programmer.InsertBlankChip();
  rig.Open(kAuto, [&](Window box) {
    // This good run puts 000FFF on the counter; the refused erase after it must leave both the
    // text and its colour alone.
    box.Click(ui::kOk);
    ASSERT_THAT(box.Area(kAddress), ElementsAre("000FFF"));
    rig.line.faults.refuse_after_frames = 2;  // 'V', then the erase's 'B' and 'P'
    box.Click(ui::kOk);                       // and Erase draws no address at all
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Erasing...", "Erase error !"));
    EXPECT_THAT(box.Area(kAddress), ElementsAre("000FFF"));
    EXPECT_EQ(box.Rgb(kAddress), kNavy);
  });
}

TEST_F(AlvernOperations, AutoKeepsItsChoiceUntilTheTypeIsChosenAgain) {
  rig.Open(kAuto, [](Window box) {
    for (const int grey : {kEraseBox.id, kSecurityBox.id, kLockBit3Box.id}) {
      EXPECT_TRUE(box.IsGrey(grey));
    }
    // With the three grey boxes this leaves no step to do. The run still opens, signals a pass and
    // closes, as the empty Passed shows.
    for (const int id : {kEncryptionBox.id, kBlankBox.id, kProgramBox.id, kVerifyBox.id,
                         kLockBit1Box.id, kLockBit2Box.id}) {
      box.SetChecked(id, false);
    }
    box.Click(ui::kOk);
  });
  EXPECT_EQ(rig.TakeSent(), Passed(""));
  EXPECT_THAT(rig.Run(kAuto), IsEmpty());
  // Choosing a type resets the boxes, even if it may be the same type as before, and the six steps
  // come back.
  Choose("AMD", "87C51");
  EXPECT_THAT(rig.Run(kAuto), SizeIs(6));
}

TEST_F(AlvernOperations, AStepThatTheTypeCantDoIsAGreyBoxThatTheUserCantChange) {
  rig.Open(kAuto, [](Window box) {
    Settle();
    ASSERT_EQ(box.FocusedControl(), kEraseBox.id);  // Erase, which this type lacks
    // The box looks grey but is an enabled control: it takes the focus and the input, and refuses
    // the change itself. A disabled one would be skipped by Tab, and the count below would not
    // hold.
    EXPECT_TRUE(box.IsEnabled(kEraseBox.id));
    box.Press("Space");
    box.Click(kEraseBox.id);
    EXPECT_TRUE(box.IsGrey(kEraseBox.id));
    box.Press("Tab", 5);  // past Blank, Encryption, Program and Verify
    EXPECT_EQ(box.FocusedControl(), kSecurityBox.id);
    box.Press("Space");
    EXPECT_TRUE(box.IsGrey(kSecurityBox.id));
    // A step that the type does have reacts to the same click, so the refusals above are not due
    // to clicks going nowhere.
    box.Click(kBlankBox.id);
    EXPECT_FALSE(box.IsChecked(kBlankBox.id));
  });
}

TEST_F(AlvernOperations, LockbitsBurnsTheChosenBitsAndHasNoStartKey) {
  rig.Open(kLockBits, [](Window box) {
    // Without a timer there is no tick that could poll the start key, so the lock bits can't be
    // burned from the programmer's side.
    EXPECT_EQ(box.TimerPeriod(), 0);
    EXPECT_TRUE(box.IsGrey(kLockBit3AloneBox.id));
    box.SetChecked(kLockBit1AloneBox.id, false);
    box.Click(ui::kOk);
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Lockbit2 now...", "OK !"));
  });
  EXPECT_EQ(rig.TakeSent(),
            Frame('V') + Frame('V') + Operate({'L', '1'}) + Frame('F') + Frame('V'));
}

TEST_F(AlvernOperations, LockbitsGoesOnAfterTheFirstBitOnlyAndNeverPassesAFailure) {
  Choose("ATMEL", "AT89C51");
  const auto run_refusing = [&](int bit) {
    // For bit 1 three frames pass, 'V' 'V' 'B', and its 'P' is refused; for bit 2 five pass, and
    // the refusal hits the second 'P'.
    rig.line.faults.refuse_after_frames = 1 + 2 * bit;  // 'V' 'V', then 'B' 'P' for each bit
    return rig.Run(kLockBits);
  };
  EXPECT_THAT(run_refusing(1), ElementsAre("Lockbit1 now...", "Error !", "Lockbit2 now...", "OK !",
                                           "Lockbit3 now...", "OK !"));
  ExpectFailureSignals();
  // A failed first bit lets the other two go on, but a failed second bit ends the run before the
  // third. Both runs must signal failure, even where the last line reads "OK !".
  EXPECT_THAT(run_refusing(2),
              ElementsAre("Lockbit1 now...", "OK !", "Lockbit2 now...", "Error !"));
  ExpectFailureSignals();
}

TEST_F(AlvernOperations, EraseAndSecurityNeedAReplyOfAnyValue) {
  const struct {
    std::string_view manufacturer, type;
    int command;
    char letter;
  } kCases[] = {{"ATMEL", "AT89C51", kErase, 'E'}, {"AMD", "8751H", kSecurity, 'L'}};
  for (const auto& each : kCases) {
    Choose(each.manufacturer, each.type);
    // The value 0x55 would be a bad status for Verify, but these two commands look only at whether
    // a reply comes.
    rig.programmer.ForceOutcome(0x55);
    EXPECT_THAT(rig.Run(each.command), ElementsAre("OK !"));
    EXPECT_EQ(rig.TakeSent(), Passed(Operate({each.letter})));

    // When "ATP" is out, the 'O' for this frame has already come, so the command is accepted and
    // just its outcome stays away.
    After(Frame('P'), [&] { rig.line.faults.mute_after_replies = 0; });
    EXPECT_THAT(rig.Run(each.command), ElementsAre("ERROR !"));
    EXPECT_EQ(rig.beeps, 1 + 3);
    rig.line.LiftFaults();
  }
}

}  // namespace
}  // namespace korvane::test
