// Mordane's operation dialogs. They give a failing position in hexadecimal.
#pragma once

#include "framework/operations/memory_dialogs.h"  // the boxes of its Program dialog
#include "logic/common/dialogs.h"
#include "logic/mordane/operations.h"

namespace korvane::logic::mordane {

// The position is the value that Run left in ErrorAddress, so a report has to be made before the
// next operation writes there. It goes through the failing step's own format: with kPosition, 419
// comes out as 01A3 and three blanks. For a wrong ID the message takes the place of the position.
inline FailureReport ExplainStatus(const StepFailure& failure) {
  return {std::string(failure.failed),
          failure.status == kWrongId ? "Idcode error ! "
                                     : FormatAddress(failure.counter, failure.link.ErrorAddress)};
}

// Here a wrong ID replaces the step's failure text as well, and the position is a fixed 0000. Any
// other failure reads as in the other dialogs.
inline FailureReport ExplainInProgramDialog(const StepFailure& failure) {
  if (failure.status == kWrongId) return {"IDcode error !", "0000"};
  return ExplainStatus(failure);
}

// Only a wrong ID sets warns_first. Of the steps, just the verify step of kAutoSteps uses this.
inline FailureReport ExplainAutoVerify(const StepFailure& failure) {
  FailureReport report = ExplainStatus(failure);
  report.warns_first = failure.status == kWrongId;
  return report;
}

// Four digits are the least, padded with zeros; a position above FFFF makes the text longer.
inline constexpr std::string_view kPosition = "%04lX   ";
inline constexpr std::string_view kBlankPosition = "%04lX    ";  // a blank more than the others

// The failure format has no conversion in it, so a failed read shows 0000 whatever the position.
inline constexpr LogicStep kReadAlone{.run = ReadDevice,
                                      .running = "Reading now...",
                                      .ok = "Read ok !           ",
                                      .failed = "Read error         ",
                                      .counter_failed = "0000   "};
inline constexpr LogicDialog READBOX = SingleStepDialog("Read Device", kReadAlone, ExplainStatus);

inline constexpr LogicStep kBlankAlone{.run = BlankCheckDevice,
                                       .running = "Blank checking now...",
                                       .ok = "Blank ok !                         ",
                                       .failed = "Blank error !                      ",
                                       .counter_failed = kBlankPosition};
inline constexpr LogicDialog BLANKBOX = SingleStepDialog("Blank check", kBlankAlone, ExplainStatus);

inline constexpr LogicStep kVerifyAlone{.run = VerifyDevice,
                                        .running = "Verifying now...",
                                        .ok = "Verify ok !                           ",
                                        .failed = "Verify error !                        ",
                                        .counter_failed = kPosition};
inline constexpr LogicDialog VERIFYBOX =
    SingleStepDialog("Verify Device", kVerifyAlone, ExplainStatus);

// There is no offered test here, because the program's command table makes it with HasSecurity.
// The Auto step has to bring its own.
inline constexpr LogicStep kSecurityAlone{.run = SecureDevice,
                                          .running = "Security now...",
                                          .ok = "OK !                           ",
                                          .failed = "Error !                        ",
                                          .counter_failed = kPosition};
inline constexpr LogicDialog SECURITYBOX =
    SingleStepDialog("Security Device", kSecurityAlone, ExplainStatus);

// The korvane:: prefix picks the boxes of the memory dialogs. Unqualified, as in kAutoSteps, the
// names are looked up in the logic namespaces first.
inline constexpr LogicStep kProgramSteps[] = {
    {.box = korvane::kProgramBox,
     .run = ProgramDevice,
     .running = "Programming now...",
     .ok = "Program ok",
     .failed = "Program error !",
     .counter_failed = "%04X"},
    {.box = korvane::kVerifyBox,
     .run = VerifyDevice,
     .running = "Verifying now...",
     .ok = "Verify ok",
     .failed = "Verify error !",
     .counter_failed = "%04X"},
};
inline constexpr LogicDialog PROGRAMBOX = [] {
  // The logic:: is needed: inside this initialiser a bare PROGRAMBOX would name the dialog being
  // defined.
  LogicDialog dialog = WithSteps(logic::PROGRAMBOX, kProgramSteps);
  dialog.box.counter_blanks = 10;
  dialog.box.ink = Ink::kNavy;
  dialog.explain = ExplainInProgramDialog;
  // No step above sets signals_pass, so the pass can't hang on one, as it does in AUTOBOX.
  dialog.pass = Pass::kAtTheEnd;
  return dialog;
}();

// Only a chip that has been secured counts as passed.
inline constexpr LogicStep kAutoSteps[] = {
    {.box = kBlankBox,
     .run = BlankCheckDevice,
     .running = "Blank checking now .",
     .ok = "Blank ok !",
     .failed = "Blank error !",
     .counter_failed = kPosition},
    {.box = kProgramBox,
     .run = ProgramDevice,
     .running = "Programming now...",
     .ok = "Program ok !",
     .failed = "Program error !",
     .counter_failed = kPosition},
    {.box = kVerifyBox,
     .run = VerifyDevice,
     .running = "Verifying now...",
     .ok = "Verify ok !",
     .failed = "Verify error !",
     .counter_failed = kPosition,
     .explain = ExplainAutoVerify},
    {.box = kSecurityBox,
     .run = SecureDevice,
     .offered = HasSecurity,
     .running = "Security now...",
     .ok = "OK !",
     .failed = "Error !",
     .counter_failed = kPosition,
     .signals_pass = true},
};
// With kByStep the pass comes from the step that has signals_pass, which is security. A device for
// which HasSecurity is false isn't offered that step, so its run counts no pass. ExplainStatus
// serves the steps without an explain of their own, which is all but verify.
inline constexpr LogicDialog AUTOBOX = [] {
  LogicDialog dialog = WithSteps(kBlankAutoBox, kAutoSteps);
  dialog.explain = ExplainStatus;
  dialog.pass = Pass::kByStep;
  return dialog;
}();

}  // namespace korvane::logic::mordane
