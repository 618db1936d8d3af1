// Kestin's operation dialogs. Their counter line tells why the programmer would not touch a chip.
#pragma once

#include <string_view>

#include "memory/common/dialogs.h"

namespace korvane::memory::kestin {

inline constexpr std::string_view kAlreadySecured = "Security is already blown !";
inline constexpr std::string_view kWrongId = "IDcode Error !     ";

// A status with a text of its own shows it in the counter line and leaves the running text as it
// is. The other statuses are failures like any other.
inline FailureReport ShowOperationStatus(Status status, FailureReport report) {
  std::string_view text;
  if (status == Status{protocol::kEpldSecured}) text = kAlreadySecured;
  if (status == Status{protocol::kEpldWrongId}) text = kWrongId;
  if (!text.empty()) {
    report.counter = text;
    report.leaves_running_text = true;
  }
  return report;
}

inline FailureReport ExplainByStatus(const StepFailure& failure) {
  return ShowOperationStatus(failure.status, ExplainByStep(failure));
}

inline FailureReport ExplainProgramming(const StepFailure& failure) {
  FailureReport report = ShowOperationStatus(failure.status, ExplainByStepOrAdapter(failure));
  report.replaces_running_text = true;
  return report;
}

// The counter line holds sentences as well as addresses, so each run blanks the whole of it first:
// what a failure wrote there is gone when the next chip passes.
constexpr MemoryDialog WithWideCounter(MemoryDialog dialog) {
  dialog.box.counter_columns = kAlreadySecured.size();
  dialog.box.counter_blanks = kAlreadySecured.size();
  return dialog;
}

constexpr MemoryDialog StatusDialog(std::string_view caption, const MemoryStep& step) {
  return WithWideCounter(CounterDialog(caption, step, ExplainByStatus));
}

constexpr MemoryStep WithoutAddress(MemoryStep step, std::string_view failed) {
  step.failed = failed;
  step.counter_ok = step.counter_failed = {};
  return step;
}

inline constexpr std::string_view kOkText = "OK !                                      ";
inline constexpr std::string_view kFailingAddress = "Error at %04X !     ";

inline constexpr MemoryStep kWholeRead = WithoutAddress(kReadAlone, kReadAlone.failed);
inline constexpr MemoryDialog READBOX = StatusDialog("Read Device", kWholeRead);

inline constexpr MemoryStep kWholeBlankCheck{.run = BlankCheckDevice,
                                             .running = "Blanking check now...",
                                             .ok = kOkText,
                                             .failed = "Blank check Error !     ",
                                             .counter_failed = kFailingAddress};
inline constexpr MemoryDialog BLANKBOX = StatusDialog("Blank check Device", kWholeBlankCheck);

inline constexpr MemoryStep kWholeVerify{.run = VerifyDevice,
                                         .running = "Verifying now...           ",
                                         .ok = kOkText,
                                         .failed = "Verify Error !     ",
                                         .counter_ok = kShortAddress,
                                         .counter_ok_length = 4,
                                         .counter_failed = kFailingAddress};
inline constexpr MemoryDialog VERIFYBOX = StatusDialog("Verify Device", kWholeVerify);

inline constexpr MemoryStep kWholeSecurity{.run = SecureDevice,
                                           .running = "Secure now...           ",
                                           .ok = kOkText,
                                           .failed = "Secure fail!       "};
inline constexpr MemoryDialog SECURITY = StatusDialog("Security Device", kWholeSecurity);

inline constexpr MemoryStep kWholeProgramSteps[] = {
    Vary(WithoutAddress(kEpromProgramStep, "Program fail      "),
         [](MemoryStep& step) { step.explain = ExplainProgramming; }),
    WithoutAddress(kVerifyStep, "Verify fail!  "),
};
inline constexpr MemoryDialog PROGRAMBOX =
    WithWideCounter(WithSteps(korvane::PROGRAMBOX, kWholeProgramSteps));

}  // namespace korvane::memory::kestin
