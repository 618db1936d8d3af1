// The operation dialogs of Nessel, Orrin and Orrin's sisters, and how the programs differ in them.
// Where Mordane's dialogs keep the same rule, its rows stand beside theirs.
#include <optional>
#include <set>

#include "logic/mordane/program.h"
#include "tests/logic/sisters.h"

namespace korvane::test::sisters {
namespace {

// Colours are written with red in the highest byte: 0x000080 has only blue, 0x800000 only red.
constexpr unsigned kNavy = 0x000080;
constexpr unsigned kDarkRed = 0x800000;

// Two frames, which matters wherever a test counts frames. 'V' goes out before an operation and
// again after it; 'F' comes between them when the operation has passed.
std::string Signal(char letter) { return Register(0x42, 0x00) + Frame(letter); }

// The adapter is asked first, then the three registers are set, and the last frame starts the
// operation. That makes five frames, and the adapter's code is an extra reply among their answers.
std::string OperationBytes(int manufacturer, int device, int code) {
  return Frame('B') + Register(0x7F, manufacturer) + Register(0x7E, device) + Register(0x7D, code) +
         Frame('P', {'R'});
}

// The low byte is read from 0x08 and then the high byte from 0x09, so 0xBEEF arrives as EF, BE.
// The same pair carries the checksum of a good read and the number that goes with status 3.
std::string ResultQuery() { return Frame('I', {0x08}) + Frame('I', {0x09}); }

// Runs a dialog whose first operation ends in that status, and returns its error field.
Lines ErrorFieldAfter(Rig& rig, int command, std::uint8_t status) {
  Lines field;
  rig.Open(command, [&](Window box) {
    // Forced only once the dialog is open, so that it is the run started by OK that meets it.
    rig.programmer.ForceOutcome(status, 123);
    box.Click(ui::kOk);
    field = box.Area(kErrorField);
  });
  return field;
}

TEST(PldOperations, SendTheirCodeAndSignalPass) {
  struct Case {
    int command;
    int code;
    const char* caption;
    const char* ok;
  };
  Rig rig;
  rig.Start(ursel::kDefinition, "NS", "GAL20RA10");
  // The codes are not consecutive: Security has 6, and no row uses 5.
  for (const Case& c : {Case{kRead, 1, "Read Device", "Read ok !"},
                        {kBlank, 2, "Blank check", "Blank ok !"},
                        {kVerify, 3, "Verify Device", "Verify ok !"},
                        {kEraseFuses, 4, "Erase Device", "Erase ok !"},
                        {kSecurity, 6, "Security Device", "Security ok !"}}) {
    // Cleared before the dialog opens, because the 'T' frame that opening sends is part of the
    // bytes expected below.
    rig.Forget();
    rig.Open(c.command, [&](Window box) {
      EXPECT_EQ(box.Title(), c.caption);
      box.Click(ui::kOk);
      EXPECT_THAT(box.Area(kMessages), ElementsAre(c.ok));
      EXPECT_THAT(box.Area(kErrorField), IsEmpty());
    });
    // NS GAL20RA10 is manufacturer 2, device 5. Of these five operations only Read asks for a
    // result after passing, since it alone has a checksum to show.
    EXPECT_EQ(rig.TakeSent(), Frame('T', {0x06}) + Signal('V') + OperationBytes(2, 5, c.code) +
                                  (c.command == kRead ? ResultQuery() : "") + Signal('F') +
                                  Signal('V'));
    EXPECT_EQ(rig.beeps, 1);
  }
}

TEST(PldOperations, NameTheirFailure) {
  struct Case {
    int command;
    std::uint8_t status;
    Lines field;
    Lines messages;
  };
  // Status 2 is named as an id code error, status 3 shows the number as five decimal digits (123
  // becomes 00123), and status 4 leaves the field empty. Read leaves it empty for status 3 too,
  // and Auto's id code text has no exclamation mark.
  const Case cases[] = {
      {kVerify, 2, {"Idcode error !"}, {"Verify error !"}},
      {kVerify, 3, {"00123"}, {"Verify error !"}},
      {kVerify, 4, {}, {"Verify error !"}},
      {kRead, 3, {}, {"Read error"}},
      {kBlank, 3, {"00123"}, {"Blank error !"}},
      {kEraseFuses, 3, {"00123"}, {"Erase error !"}},
      {kSecurity, 3, {"00123"}, {"Security error !"}},
      {kProgram, 3, {"00123"}, {"Programming now...", "Program error !"}},
      {kAuto, 2, {"Idcode error"}, {"Erasing now...", "Erase error !"}},
  };
  Rig rig;
  rig.Start(orrin::kDefinition);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages.back() + " " + std::to_string(c.status));
    rig.Forget();
    rig.programmer.ForceOutcome(c.status, 123);
    rig.Open(c.command, [&](Window box) {
      box.Click(ui::kOk);
      EXPECT_EQ(box.Area(kErrorField), c.field);
      EXPECT_EQ(box.Area(kMessages), c.messages);
      // The last message is the failure. A line such as "Programming now..." may stand before it,
      // so the index comes from the size of the list.
      EXPECT_EQ(box.Rgb(kMessages, static_cast<int>(c.messages.size()) - 1), kDarkRed);
    });
    // Status 3 makes the program fetch the number every time, even for Read, which does not show
    // it.
    EXPECT_EQ(rig.line.sent().find(ResultQuery()) != std::string::npos, c.status == 3);
    EXPECT_EQ(rig.beeps, 3);
  }
  EXPECT_EQ(rig.programmer.pass_count(), 0);
  // The failed Read with status 3 did fetch 123, yet it must not appear as a checksum, which would
  // be 007B.
  EXPECT_EQ(ShownChecksum(rig), "0000");
}

// Each run writes blanks over the error field first, so that what a failure left there goes, in
// the same dialog, with its colour.
TEST(PldOperations, EachRunBlanksTheErrorFieldOfTheRunBefore) {
  // An empty value means that nothing is forced, unlike 0, which forces a pass.
  constexpr std::optional<std::uint8_t> kAsTheChipGoes;  // the steps run for real
  struct Case {
    const char* program_name;
    const LogicProgram& program;
    int command;
    std::uint8_t status;                   // forced on the first run, which fails
    const char* failure;                   // what that leaves in the field
    std::optional<std::uint8_t> then = 0;  // forced on the second run; 0 passes
  };
  // The forced number 0x0A1B is 2587. Mordane shows it in hex as 0A1B, the others in decimal as
  // 02587, so each row also fixes its program's number format.
  const Case cases[] = {
      {"Mordane", mordane::kDefinition, kRead, 4, "Idcode error !"},
      {"Mordane", mordane::kDefinition, kBlank, 1, "0A1B"},
      {"Mordane", mordane::kDefinition, kVerify, 1, "0A1B"},
      {"Mordane", mordane::kDefinition, kSecurity, 4, "Idcode error !"},
      {"Mordane", mordane::kDefinition, kProgram, 1, "0A1B", kAsTheChipGoes},
      {"Mordane", mordane::kDefinition, kAuto, 1, "0A1B"},
      {"Nessel", nessel::kDefinition, kVerify, 3, "02587"},
      {"Nessel", nessel::kDefinition, kProgram, 2, "Idcode error !", kAsTheChipGoes},
      {"Nessel", nessel::kDefinition, kAuto, 3, "02587"},
      {"Ursel", ursel::kDefinition, kRead, 2, "Idcode error !"},
      {"Ursel", ursel::kDefinition, kBlank, 3, "02587"},
      {"Ursel", ursel::kDefinition, kVerify, 3, "02587"},
      {"Ursel", ursel::kDefinition, kVerify, 3, "02587", 4},  // a failure without a text
      {"Ursel", ursel::kDefinition, kEraseFuses, 3, "02587"},
      {"Ursel", ursel::kDefinition, kSecurity, 3, "02587"},
      {"Ursel", ursel::kDefinition, kProgram, 3, "02587", kAsTheChipGoes},
      {"Ursel", ursel::kDefinition, kAuto, 2, "Idcode error"},
      {"Sorvin", sorvin::kDefinition, kAuto, 3, "02587"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.program_name << ", command " << c.command << ", then "
                                    << (c.then ? int{*c.then} : -1));
    // Both an empty value and 0 count as a pass here; only the row with 4 fails its second run.
    const bool passes = c.then.value_or(0) == 0;
    // A new rig for each row keeps the pass count at the end to this row's two runs.
    Rig rig;
    rig.Start(c.program);
    rig.Open(c.command, [&](Window box) {
      rig.programmer.ForceOutcome(c.status, 0x0A1B);
      box.Click(ui::kOk);
      // If the first run left nothing in the field, the emptiness checked after the second would
      // prove nothing. ASSERT leaves only this lambda, so the pass count below is still checked.
      ASSERT_THAT(box.Area(kErrorField), ElementsAre(c.failure));
      ASSERT_EQ(box.Rgb(kErrorField), kDarkRed);

      if (c.then) rig.programmer.ForceOutcome(*c.then);
      box.Click(ui::kOk);
      EXPECT_THAT(box.Area(kErrorField), IsEmpty());
      // The row that fails twice is checked for an empty field but not for its colour.
      if (passes) {
        EXPECT_EQ(box.Rgb(kErrorField), kNavy);
      }
    });
    EXPECT_EQ(rig.programmer.pass_count(), passes ? 1 : 0);
  }
}

TEST(PldOperations, FailAtWhicheverFrameIsRefused) {
  Rig rig;
  rig.Start(orrin::kDefinition);
  // Two frames of the idle signal come first; then the adapter, three registers, the start and
  // the two halves of the checksum.
  for (std::size_t frame = 2; frame < 9; ++frame) {
    SCOPED_TRACE(frame);
    rig.Open(kRead, [&](Window box) {
      rig.line.faults.refuse_after_frames = frame;
      box.Click(ui::kOk);
      EXPECT_THAT(box.Area(kErrorField), ElementsAre("RS232  error !"));
      EXPECT_THAT(box.Area(kMessages), ElementsAre("Read error"));
    });
  }
  // Another adapter code ends the run although the forced status 0 would let it pass. Auto words
  // the error with one space and no exclamation mark.
  rig.programmer.set_adapter_code(2);
  EXPECT_THAT(ErrorFieldAfter(rig, kAuto, 0), ElementsAre("RS232 error"));
  EXPECT_EQ(rig.programmer.pass_count(), 0);
}

TEST(PldOperations, WaitMinutesForTheStatus) {
  Rig rig;
  rig.Start(orrin::kDefinition);
  rig.Open(kVerify, [&](Window box) {
    rig.line.faults.mute_after_replies = 8;  // seven frames and the adapter's code
    // The wait is measured on the rig's own clock. At about 55 ms a tick, 4095 ticks come to 225
    // s, and the beeps bring that to 227.
    const auto start = rig.clock.Now();
    box.Click(ui::kOk);
    EXPECT_THAT(box.Area(kErrorField), ElementsAre("RS232  error !"));
    // 4095 ticks, and two seconds between the beeps.
    EXPECT_NEAR(std::chrono::duration<double>(rig.clock.Now() - start).count(), 227, 0.5);
  });
}

TEST(PldOperations, AGoodReadWithoutItsChecksumShowsNone) {
  Rig rig;
  rig.Start(orrin::kDefinition);
  // Nine replies come before the checksum: seven frame answers, the adapter's code and the status.
  // The tenth answers the frame for the low byte, so a fault after 10 delays the low byte itself,
  // and one after 12 the high byte.
  for (const std::size_t reply : {10, 12}) {  // the low byte, the high byte
    rig.Open(kRead, [&](Window box) {
      rig.programmer.ForceOutcome(0, 0xBEEF);
      box.Click(ui::kOk);
      // A checksum has to be on show first, or the dashes below could not prove that the next read
      // took it away.
      EXPECT_EQ(ShownChecksum(rig), "BEEF");

      rig.line.faults.late_after_replies = reply;
      box.Click(ui::kOk);
      // A missing checksum byte does not turn the read into a failure. Only the number is given
      // up, and the old one may not stay, since it belongs to an earlier read.
      EXPECT_THAT(box.Area(kMessages), ElementsAre("Read ok !"));
      EXPECT_EQ(ShownChecksum(rig), "----");
    });
  }
}

// The chip is in the programmer's buffer even when the frame that asks for its checksum is refused.
TEST(PldOperations, AReadWhoseChecksumIsRefusedShowsNoneAndFails) {
  Rig rig;
  rig.Start(orrin::kDefinition);
  rig.Open(kRead, [&](Window box) {
    rig.programmer.ForceOutcome(0, 0xBEEF);
    box.Click(ui::kOk);
    EXPECT_EQ(ShownChecksum(rig), "BEEF");

    // One reply earlier than in the test above, and the outcome differs: without the answer to the
    // frame itself, the whole read counts as failed.
    rig.line.faults.late_after_replies = 9;  // the answer to the frame of the low byte's read
    box.Click(ui::kOk);
    EXPECT_THAT(box.Area(kMessages), ElementsAre("Read error"));
    EXPECT_EQ(ShownChecksum(rig), "----");
  });
}

TEST(PldAuto, RunsTheCheckedStepsAndRemembersThem) {
  Rig rig;
  rig.Start(nessel::kDefinition, "PHILIPS", "PLHS18P8A/B");
  rig.Open(kAuto, [&](Window box) {
    // With no step checked, OK starts nothing: there is no beep, and the pass count below comes
    // from the second click alone.
    for (const int step : {kBlank, kProgram, kVerify, kSecurity}) box.SetChecked(step, false);
    box.Click(ui::kOk);
    EXPECT_EQ(rig.beeps, 0);
    box.SetChecked(kBlank, true);
    box.SetChecked(kVerify, true);
    box.Click(ui::kOk);
  });
  EXPECT_EQ(rig.programmer.pass_count(), 1);

  // The check marks outlive both the dialog and the type. After the change of manufacturer, Auto
  // still runs Blank and Verify and leaves out Program and Security.
  rig.ChooseDevice("AMD", "AmPAL18P8AL");
  EXPECT_THAT(rig.Run(kAuto),
              ElementsAre("Blank check now...", "Blank ok !", "Verifying now...", "Verify ok !"));
}

TEST(PldAuto, NeverSecuresATypeWithoutASecurityFuse) {
  struct Case {
    const LogicProgram& program;
    std::pair<const char*, const char*> without;
    std::pair<const char*, const char*> with;
    // Tells what becomes of the remembered mark when Auto is merely opened on a type without the
    // fuse. Nessel keeps it for the next type, while Qualen and Yarrel lose it.
    bool opening_unchecks;  // else only a run does
  };
  for (const Case& c :
       {Case{nessel::kDefinition, {"PHILIPS", "PLS173"}, {"AMD", "AmPAL18P8AL"}, false},
        {qualen::kDefinition, {"TI", "TIB82S167"}, {"NS", "16RA8"}, true},
        {yarrel::kDefinition, {"TI", "TIBPSG507"}, {"PHILIPS", "PLV750"}, true}}) {
    SCOPED_TRACE(c.without.second);
    Rig rig;
    rig.Start(c.program, c.without.first, c.without.second);
    rig.Open(kAuto, [](Window) {});

    rig.ChooseDevice(c.with.first, c.with.second);
    rig.Open(kAuto, [&](Window box) {
      EXPECT_EQ(box.IsChecked(kSecurity), !c.opening_unchecks);
      // Set by hand so that all three programs go into the run with the mark on, whatever the
      // opening did to it.
      box.SetChecked(kSecurity, true);
      box.Click(ui::kOk);
    });
    EXPECT_TRUE(rig.programmer.chip().secured);

    // The chip was just secured, so the next run gets a blank one.
    rig.programmer.InsertBlankChip();
    rig.ChooseDevice(c.without.first, c.without.second);
    rig.Open(kAuto, [&](Window box) {
      // Even a click on the box must not bring the step in: the run has to end with the message of
      // Verify.
      box.Click(kSecurity);
      box.Click(ui::kOk);
      EXPECT_EQ(box.Area(kMessages).back(), "Verify ok !");
    });
    EXPECT_EQ(rig.programmer.pass_count(), 2);
    rig.main_window().Press("S");  // a dialog would fail the test
  }
}

struct Variant {
  const char* name;
  const LogicProgram& program;
  // One letter a step, in the order they run. The title, the menu text, the expected messages and
  // whether the chip ends up secured are all derived from this string.
  std::string_view auto_steps;
  const char* status_1;
  const char* erasing;  // none: there is no Erase command
  // Left null where the type the program starts with can be erased. Otherwise it names one to
  // choose before Erase opens.
  std::pair<const char*, const char*> erasable_type;
};

constexpr const char* kFuse = "00123";
constexpr const char* kIdcode = "Idcode error !";
constexpr const char* kErasing = "Erasing now...";

// The texts are compared letter for letter, so Zorvel's row carries its own wording for the
// erasing message. Rows that stop after status_1 have no Erase command.
constexpr Variant kVariants[] = {
    {"Nessel", nessel::kDefinition, "B/P/V/S", kFuse},
    {"Orrin", orrin::kDefinition, "E/P/V/S", kIdcode, kErasing},
    {"Qualen", qualen::kDefinition, "B/P/V/S", kIdcode, kErasing, {"SEEQ", "PQ20RA10Z-45"}},
    {"Rastel", rastel::kDefinition, "E/P/V/S", kIdcode, kErasing},
    {"Sorvin", sorvin::kDefinition, "B/P/V/S", kFuse},
    {"Tulvar", tulvar::kDefinition, "E/P/V/S", kIdcode, kErasing},
    {"Ursel", ursel::kDefinition, "E/P/V/S", kIdcode, kErasing},
    {"Vandry", vandry::kDefinition, "B/P/V/S", kFuse},
    {"Yarrel", yarrel::kDefinition, "B/P/V/S", kIdcode, kErasing, {"ATMEL", "ATF16V8C"}},
    {"Zorvel", zorvel::kDefinition, "B/P/V/S", kFuse, "Eraseing now...", {"CYPRESS", "PALCE16V8"}},
    {"Ambrel", ambrel::kDefinition, "E/P/V/S", kIdcode, kErasing},
    {"Bessin", bessin::kDefinition, "E/P/V", kIdcode, kErasing},
    {"Calmet", calmet::kDefinition, "E/P/V/S", kIdcode, kErasing},
};

void ExpectAuto(Rig& rig, const Variant& variant) {
  // The slash has an empty entry because every character of the steps is looked up, and at() would
  // throw for a missing one. "E/P/V" thus gives six lines, two for each letter.
  const std::map<char, Lines> texts = {
      {'B', {"Blank check now...", "Blank ok !"}},   {'E', {"Erasing now...", "Erase ok !"}},
      {'P', {"Programming now...", "Program ok !"}}, {'V', {"Verifying now...", "Verify ok !"}},
      {'S', {"Security now...", "Security ok !"}},   {'/', {}}};
  Lines expected;
  std::string steps(variant.auto_steps);
  for (const char step : steps) std::ranges::copy(texts.at(step), std::back_inserter(expected));

  rig.Forget();
  rig.Open(kAuto, [&](Window box) {
    EXPECT_EQ(box.Title(), "AUTO (" + steps + ")");
    box.Click(ui::kOk);
    EXPECT_EQ(box.Area(kMessages), expected);
  });
  // Bessin's steps end in V, so its chip must stay unsecured.
  EXPECT_EQ(rig.programmer.chip().secured, steps.ends_with('S'));
  // The count starts at zero only because the run before this one, with status 1 forced, failed. A
  // passing run put before this call would break the check.
  EXPECT_EQ(rig.programmer.pass_count(), 1);
  EXPECT_EQ(rig.beeps, 1);

  // The menu joins the steps with plus signs where the title has slashes, as in "&Auto(B+P+V+S)".
  // The string is changed in place, so this has to come after the title check.
  std::ranges::replace(steps, '/', '+');
  EXPECT_EQ(variant.program.shell.operation_menu.back().text, "&Auto(" + steps + ")");
}

void ExpectErase(Rig& rig, const Variant& variant) {
  const Window window = rig.main_window();
  ASSERT_EQ(window.Has(kEraseFuses), variant.erasing != nullptr);
  if (variant.erasing == nullptr) return window.Press("E");  // a dialog would fail the test

  if (const auto [maker, type] = variant.erasable_type; maker != nullptr) {
    // On the type the program started with, the key must open nothing, as a dialog would fail the
    // test. Only then is the erasable type chosen.
    window.Press("E");
    rig.ChooseDevice(maker, type);
  }
  // Gathers each state of the message area seen while bytes go out; repeats merge. A set is
  // sorted, so the list expected below is in alphabetical order, not in the order of time: "Erase
  // ok !" comes before "Erasing now...".
  std::set<Lines> shown;
  rig.WithDialog([&] { window.Press("E"); },
                 [&](Window box) {
                   rig.line.on_send = [&](std::size_t) { shown.insert(box.Area(kMessages)); };
                   box.Click(ui::kOk);
                   // The callback holds references to the box and to the set, so it has to go
                   // before either of them does.
                   rig.line.on_send = nullptr;
                 });
  EXPECT_THAT(shown,
              ElementsAre(IsEmpty(), ElementsAre("Erase ok !"), ElementsAre(variant.erasing)));
  // Auto secured the chip just before wherever its steps end in S, so this shows that Erase clears
  // the security as well. It depends on ExpectAuto having run first.
  EXPECT_FALSE(rig.programmer.chip().secured);
}

TEST(PldPrograms, DifferInAutoInEraseAndInWhatStatus1Means) {
  for (const Variant& variant : kVariants) {
    SCOPED_TRACE(variant.name);
    Rig rig;
    rig.Start(variant.program);
    // This run has to come first: it fails and leaves the pass count at zero, which ExpectAuto
    // needs, and ExpectErase in turn works on the chip that ExpectAuto leaves.
    EXPECT_THAT(ErrorFieldAfter(rig, kVerify, 1), ElementsAre(variant.status_1));
    ExpectAuto(rig, variant);
    ExpectErase(rig, variant);
  }
}

}  // namespace
}  // namespace korvane::test::sisters
