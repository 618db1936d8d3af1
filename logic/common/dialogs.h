// The operation dialogs of the logic-device programs. The field that is a counter elsewhere here
// names the kind of failure, or the failing fuse.
#pragma once

#include "framework/operations/step.h"
#include "logic/common/operations.h"

namespace korvane::logic {

using LogicStep = Step<LogicJob>;
using LogicDialog = OperationDialog<LogicJob>;

FailureReport ExplainResult(const StepFailure& failure);
FailureReport ExplainReadResult(const StepFailure& failure);       // without the trailing blank
FailureReport ExplainFirstAutoResult(const StepFailure& failure);  // it has words of its own

inline constexpr StepBox kBlankBox{1056, "Blank"};
inline constexpr StepBox kProgramBox{1057, "Program"};
inline constexpr StepBox kVerifyBox{1058, "Verify"};
inline constexpr StepBox kSecurityBox{1059, "Security"};
inline constexpr StepBox kEraseBox{1061, "Erase"};

// The dialogs of one step.

constexpr LogicDialog SingleStepDialog(std::string_view caption, const LogicStep& step,
                                       Explain explain = ExplainResult) {
  return {.box = {.caption = caption,
                  .counter_label = "Error addr. :",
                  .counter_columns = 16,
                  .counter_blanks = 24,
                  .message_label = "Message :",
                  .buttons = kCancelIsDefault},
          .steps = {&step, 1},
          .explain = explain};
}

// The number of a failing fuse; the dialogs with check boxes pad it with one blank less.
inline constexpr std::string_view kFuseNumber = "%05ld    ";
inline constexpr std::string_view kStepFuseNumber = "%05ld   ";

inline constexpr LogicStep kReadAlone{.run = ReadDevice,
                                      .running = "Reading now...",
                                      .ok = "Read ok !         ",
                                      .failed = "Read error        "};
inline constexpr LogicDialog READBOX =
    SingleStepDialog("Read Device", kReadAlone, ExplainReadResult);

inline constexpr LogicStep kBlankAlone{.run = BlankCheckDevice,
                                       .running = "Blank checking now...",
                                       .ok = "Blank ok !                   ",
                                       .failed = "Blank error !                ",
                                       .counter_failed = kFuseNumber};
inline constexpr LogicDialog BLANKBOX = SingleStepDialog("Blank check", kBlankAlone);

inline constexpr LogicStep kVerifyAlone{.run = VerifyDevice,
                                        .running = "Verifying now...",
                                        .ok = "Verify ok !                ",
                                        .failed = "Verify error !             ",
                                        .counter_failed = kFuseNumber};
inline constexpr LogicDialog VERIFYBOX = SingleStepDialog("Verify Device", kVerifyAlone);

inline constexpr LogicStep kEraseAlone{.run = EraseDevice,
                                       .running = "Erasing now...",
                                       .ok = "Erase ok !                 ",
                                       .failed = "Erase error !              ",
                                       .counter_failed = kFuseNumber};
inline constexpr LogicDialog ERASEBOX = SingleStepDialog("Erase Device", kEraseAlone);

inline constexpr LogicStep kSecurityAlone{.run = SecureDevice,
                                          .running = "Security now...",
                                          .ok = "Security ok !               ",
                                          .failed = "Security error !           ",
                                          .counter_failed = kFuseNumber};
inline constexpr LogicDialog SECURITYBOX = SingleStepDialog("Security Device", kSecurityAlone);

// The dialogs with check boxes.

constexpr LogicDialog StepsDialog(std::string_view caption, std::span<const LogicStep> steps,
                                  std::uint16_t StepMasks::*mask = &StepMasks::AutoStepMask) {
  return {.box = {.caption = caption,
                  .counter_label = "Error addr. :",
                  .counter_columns = 16,
                  .counter_blanks = 29,
                  .buttons = kCancelIsDefault,
                  .results = Results::kBelow,
                  .ink = Ink::kTeal},
          .steps = steps,
          .explain = ExplainResult,
          .pass = Pass::kAfterLastStep,
          .mask = mask};
}

inline constexpr LogicStep kEraseStep{.box = kEraseBox,
                                      .run = EraseDevice,
                                      .running = "Erasing now...",
                                      .ok = "Erase ok !",
                                      .failed = "Erase error !",
                                      .counter_failed = kStepFuseNumber,
                                      .explain = ExplainFirstAutoResult};

inline constexpr LogicStep kBlankStep{.box = kBlankBox,
                                      .run = BlankCheckDevice,
                                      .running = "Blank check now...",
                                      .ok = "Blank ok !",
                                      .failed = "Blank check error !",
                                      .counter_failed = kStepFuseNumber,
                                      .explain = ExplainFirstAutoResult};

inline constexpr LogicStep kProgramStep{.box = kProgramBox,
                                        .run = ProgramDevice,
                                        .running = "Programming now...",
                                        .ok = "Program ok !",
                                        .failed = "Program error !",
                                        .counter_failed = kStepFuseNumber};

inline constexpr LogicStep kVerifyStep{.box = kVerifyBox,
                                       .run = VerifyDevice,
                                       .running = "Verifying now...",
                                       .ok = "Verify ok !",
                                       .failed = "Verify error !",
                                       .counter_failed = kStepFuseNumber};

inline constexpr LogicStep kSecurityStep{.box = kSecurityBox,
                                         .run = SecureDevice,
                                         .offered = HasSecurity,
                                         .running = "Security now...",
                                         .ok = "Security ok !",
                                         .failed = "Security error !",
                                         .counter_failed = kStepFuseNumber};

inline constexpr LogicStep kProgramSteps[] = {kProgramStep, kVerifyStep};
inline constexpr LogicDialog PROGRAMBOX =
    StepsDialog("Programming Device", kProgramSteps, &StepMasks::ProgramStepMask);

inline constexpr LogicStep kEraseFirst[] = {kEraseStep, kProgramStep, kVerifyStep, kSecurityStep};
inline constexpr LogicDialog kEraseAutoBox = StepsDialog("AUTO (E/P/V/S)", kEraseFirst);

inline constexpr LogicStep kBlankFirst[] = {kBlankStep, kProgramStep, kVerifyStep, kSecurityStep};
inline constexpr LogicDialog kBlankAutoBox = StepsDialog("AUTO (B/P/V/S)", kBlankFirst);

}  // namespace korvane::logic
