// Brusk's operations. Each names the supply voltage at which it runs, and a PIC is verified twice:
// at the lowest and at the highest of its range.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "memory/common/dialogs.h"
#include "memory/common/workers.h"

namespace korvane::memory::brusk {

// Changes its own copy, so the shared workers keep sends_vdd_level as they had it.
constexpr PageWorker WithVddLevel(PageWorker worker) {
  worker.sends_vdd_level = true;
  return worker;
}

inline constexpr PageWorker kProgramPages = WithVddLevel(kEpromProgramWorker);
inline constexpr PageWorker kReadPages = WithVddLevel(kReadWorker);  // with a job's first code, 00h
inline constexpr PageWorker kBlankCheckPages = WithVddLevel(kEpromBlankCheckWorker);
inline constexpr PageWorker kVerifyPages = WithVddLevel(kEpromVerifyWorker);
inline constexpr SingleCommand kCodeProtectCommand{
    .letter = protocol::kLock, .operand = 0x00, .ticks = 100, .failure_bits = 0x01};

inline constexpr Workers kWorkers{.ProgramDevicePages = Paged<kProgramPages>,
                                  .ReadDevicePages = Paged<kReadPages>,
                                  .BlankCheckDevicePages = Paged<kBlankCheckPages>,
                                  .VerifyDevicePages = Paged<kVerifyPages>,
                                  .SendSecurityCommand = Single<kCodeProtectCommand>};

// The level codes, by VddClass. A code is the byte that follows a worker's sub-letter and tells the
// driver at which supply voltage to run; the Auto dialog has codes of its own for the same steps.
using VddLevels = std::array<std::uint8_t, 4>;
// Used by the Blank check dialog and by the blank step of Auto alike, unlike the program and
// verify codes, which Auto takes from tables of its own.
inline constexpr VddLevels kBlankLevels = {0xE0, 0xBF, 0x60, 0x0D};
// One code for the four classes; the table still has its full length because AtVdd indexes it by
// class.
inline constexpr VddLevels kProgramLevels = {0x00, 0x00, 0x00, 0x00};
inline constexpr VddLevels kMinLevels = {0x20, 0x3C, 0x20, 0x0D};
inline constexpr VddLevels kMaxLevels = {0x46, 0x46, 0x46, 0x46};
inline constexpr VddLevels kAutoProgramLevels = {0x01, 0x01, 0x01, 0x01};
inline constexpr VddLevels kAutoMinLevels = {0xA0, 0xBF, 0xA0, 0x8D};
inline constexpr VddLevels kAutoMaxLevels = {0xC6, 0xC6, 0xC6, 0xC6};

// The operation and its table are template arguments, so each pairing is a plain function that a
// step can hold as its Worker. VerifyDevice serves four pairings this way: lowest and highest
// supply, alone and in Auto.
template <Worker kOperation, const VddLevels& kLevels>
Status AtVdd(MemoryJob& job) {
  // Must precede the call, as the code travels in the job. For PIC16C54-HS, class 1,
  // AtVdd<VerifyDevice, kMinLevels> sets 0x3C; for PIC16C54-LP, class 3, it sets 0x0D. at() throws
  // for an index above 3, which the assertion in devices.h rules out for the table's records.
  job.VddLevelCode = kLevels.at(job.device.traits.VddClass);
  return kOperation(job);
}

constexpr MemoryStep Running(MemoryStep step, Worker run) {
  step.run = run;
  return step;
}

// Has an id of its own because both verify steps stand in the same dialog; kVerifyMaxStep keeps
// the id of kVerifyStep and changes just the label of the box.
inline constexpr StepBox kVerifyMinBox{1177, "Verify(VDDmin)"};
inline constexpr MemoryStep kVerifyMinStep = Vary(kVerifyStep, [](MemoryStep& step) {
  step.box = kVerifyMinBox;
  step.run = AtVdd<VerifyDevice, kMinLevels>;
  step.running = "Verifying now(VDDmin)...";
});
inline constexpr MemoryStep kVerifyMaxStep = Vary(kVerifyStep, [](MemoryStep& step) {
  step.box.label = "Verify(VDDmax)";
  step.run = AtVdd<VerifyDevice, kMaxLevels>;
  step.running = "Verifying now(VDDmax)...";
});

// The mask is a pointer to member, so the Program and Verify dialogs share this layout but keep
// their ticked steps apart, in ProgramStepMask and VerifyStepMask. The steps come as a view, so
// the array behind them must outlive the dialog.
constexpr MemoryDialog StepsDialog(std::string_view caption, std::span<const MemoryStep> steps,
                                   std::uint16_t StepMasks::*mask) {
  return {.box = {.caption = caption, .counter_label = "Counter:", .results = Results::kBelow},
          .steps = steps,
          .explain = ExplainByStepOrAdapter,
          .opening = Opening::kIdleAndArm,
          .mask = mask};
}

inline constexpr MemoryStep kPicProgramSteps[] = {
    Running(kEpromProgramStep, AtVdd<ProgramDevice, kProgramLevels>),
    kVerifyMinStep,
    WithOkText(kVerifyMaxStep, "Verify OK !             "),
};
inline constexpr MemoryDialog PROGRAMBOX =
    StepsDialog("Programming Device", kPicProgramSteps, &StepMasks::ProgramStepMask);

inline constexpr MemoryStep kPicVerifySteps[] = {
    Vary(kVerifyMinStep,
         [](MemoryStep& step) {
           step.running = "Verifying now (VDDmin)...  ";
           step.ok = "Verify OK!                        ";
           step.failed = "Error at %06X!    ";
         }),
    WithOkText(WithRunningText(kVerifyMaxStep, "Verifying now (VDDmax)..."),
               "Verify OK !                       "),
};
inline constexpr MemoryDialog VERIFYBOX =
    StepsDialog("Verify Device", kPicVerifySteps, &StepMasks::VerifyStepMask);

inline constexpr MemoryStep kPicBlankAlone =
    Running(kBlankAlone, AtVdd<BlankCheckDevice, kBlankLevels>);
inline constexpr MemoryDialog BLANKBOX = CounterDialog("Blank check Device", kPicBlankAlone);

inline constexpr std::string_view kProtecting = "Protecting now ...";
inline constexpr MemoryStep kProtectAlone = WithRunningText(kShortSecurityAlone, kProtecting);
inline constexpr MemoryDialog SECURITYBOX = MessageDialog("Protect", kProtectAlone);

// Protect comes last, since a code-protected PIC no longer reads back its program in a form that
// can be compared. For the verify steps, Running swaps the function for one with Auto's codes and
// keeps their boxes and texts.
inline constexpr MemoryStep kAutoSteps[] = {
    Running(kEpromBlankStep, AtVdd<BlankCheckDevice, kBlankLevels>),
    Running(kEpromProgramStep, AtVdd<ProgramDevice, kAutoProgramLevels>),
    Running(kVerifyMinStep, AtVdd<VerifyDevice, kAutoMinLevels>),
    Running(kVerifyMaxStep, AtVdd<VerifyDevice, kAutoMaxLevels>),
    {.box = kProtectBox,
     .run = SecureDevice,
     .running = kProtecting,
     .ok = "Protect OK !       ",
     .failed = "Protect error!   "},
};
// Looked up by the id of the box rather than by position, so steps can be added or moved without
// touching the mask.
inline constexpr std::uint16_t kProtectStepBit =  // in AutoStepMask
    StepBit<MemoryJob>(kAutoSteps, kProtectBox.id);
// With 0 here, Auto in program.cpp would clear no bit, and Protect would start ticked whatever the
// configuration says.
static_assert(kProtectStepBit != 0);
inline constexpr MemoryDialog AUTOBOX =
    Vary(WithSteps(kAutoFrame, kAutoSteps),
         [](MemoryDialog& dialog) { dialog.box.results = Results::kBelow; });

}  // namespace korvane::memory::brusk
