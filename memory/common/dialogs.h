// The steps and dialogs that the EPROM programs have, and that the others start from.
#pragma once

#include <string_view>

#include "framework/operations/memory_dialogs.h"

namespace korvane::memory {

inline constexpr StepBox kProtectBox{1098, "Protect"};

constexpr MemoryStep WithLabel(MemoryStep step, std::string_view label) {
  step.box.label = label;
  return step;
}

constexpr MemoryStep WithRunningText(MemoryStep step, std::string_view running) {
  step.running = running;
  return step;
}

inline constexpr MemoryStep kEpromBlankStep = Vary(kBlankStep, [](MemoryStep& step) {
  step.ok = "Blank check OK!    ";
  step.failed = "Error at %06X! ";
});
inline constexpr MemoryStep kEpromProgramStep = WithOkText(kProgramStep, "Program OK!        ");

inline constexpr MemoryStep kEpromProgramSteps[] = {kEpromProgramStep, kVerifyStep};
inline constexpr MemoryDialog kEpromProgramDialog = WithSteps(PROGRAMBOX, kEpromProgramSteps);

// Its box is that of the Program dialog. A step may end before it draws an address (a blank check
// that fails, or one that Escape ends before its first page), so each run blanks the counter first:
// the address that the chip before left there is not this chip's.
constexpr MemoryDialog EpromAutoDialog(std::string_view caption,
                                       std::span<const MemoryStep> steps) {
  MemoryDialog dialog = WithSteps(kAutoFrame, steps);
  dialog.box = PROGRAMBOX.box;
  dialog.box.caption = caption;
  dialog.box.counter_blanks = 6;  // the digits of an address, its widest text
  return dialog;
}

inline constexpr MemoryStep kEpromAutoSteps[] = {WithLabel(kEpromBlankStep, "Blank check"),
                                                 kEpromProgramStep, kVerifyStep};
inline constexpr MemoryDialog kEpromAutoDialog = EpromAutoDialog("AUTO (B/P/V)", kEpromAutoSteps);

// The Security dialog of the programs after Alvern, whose results are shorter.
inline constexpr MemoryStep kShortSecurityAlone = Vary(kSecurityAlone, [](MemoryStep& step) {
  step.ok = "OK !                ";
  step.failed = "ERROR !             ";
});

inline constexpr MemoryStep kEraseNowAlone = WithRunningText(kEraseAlone, "Erase now...");
inline constexpr MemoryDialog kEraseNowDialog = WithSteps(ERASEBOX, {&kEraseNowAlone, 1});

}  // namespace korvane::memory
