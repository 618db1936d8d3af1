// The operation dialogs of the memory-device programs, and the steps that they are made of. A
// program takes them as they are, or varies them. Only the steps that walk pages can be aborted, so
// only those have a text for it.
#pragma once

#include "framework/operations/failure_texts.h"
#include "framework/operations/step.h"
#include "framework/operations/vary.h"
#include "framework/operations/workers.h"

namespace korvane {

using MemoryStep = Step<MemoryJob>;
using MemoryDialog = OperationDialog<MemoryJob>;

inline constexpr StepBox kEraseBox{1165, "Erase"};
inline constexpr StepBox kEncryptionBox{1166, "Encryption"};
inline constexpr StepBox kBlankBox{1167, "Blank"};
inline constexpr StepBox kProgramBox{1168, "Program"};
inline constexpr StepBox kVerifyBox{1169, "Verify"};
inline constexpr StepBox kSecurityBox{1173, "Security"};
inline constexpr StepBox kLockBit1Box{1170, "LOCKBIT 1"};
inline constexpr StepBox kLockBit2Box{1171, "LOCKBIT 2"};
inline constexpr StepBox kLockBit3Box{1172, "LOCKBIT 3"};
// The Lockbit(s) dialog's own.
inline constexpr StepBox kLockBit1AloneBox{1174, "Lockbit1"};
inline constexpr StepBox kLockBit2AloneBox{1175, "Lockbit2"};
inline constexpr StepBox kLockBit3AloneBox{1176, "Lockbit3"};

inline constexpr std::string_view kUserTerminated = "USER Terminated  ";

// The steps of the dialogs with check boxes.

inline constexpr MemoryStep kEraseStep{.box = kEraseBox,
                                       .run = EraseDevice,
                                       .offered = IsErasable,
                                       .running = "Erasing...",
                                       .ok = "Erase OK !",
                                       .failed = "Erase error !    "};

inline constexpr MemoryStep kBlankStep{.box = kBlankBox,
                                       .run = BlankCheckDevice,
                                       .running = "Blanking check...",
                                       .ok = "Blank check OK !  ",
                                       .failed = "Error at %06X!",
                                       .aborted = kUserTerminated,
                                       .counter_ok = kShortAddress};

inline constexpr MemoryStep kEncryptionStep{.box = kEncryptionBox,
                                            .run = ProgramEncryption,
                                            .offered = HasEncryption,
                                            .running = "Program encryption...",
                                            .ok = "Program encryption OK !",
                                            .failed = "Program error          ",
                                            .counter_ok = kShortAddress,
                                            .counter_failed = kShortAddress};

inline constexpr MemoryStep kProgramStep{.box = kProgramBox,
                                         .run = ProgramDevice,
                                         .running = "Programming now...  ",
                                         .ok = "Program OK !       ",
                                         .failed = "Error at %06X!    ",
                                         .aborted = kUserTerminated,
                                         .counter_ok = kShortAddress,
                                         .counter_failed = kShortAddress};

inline constexpr MemoryStep kVerifyStep{.box = kVerifyBox,
                                        .run = VerifyDevice,
                                        .running = "Verifying now...",
                                        .ok = "Verify OK !       ",
                                        .failed = "Error at %06X!",
                                        .aborted = kUserTerminated,
                                        .counter_ok = kShortAddress,
                                        .counter_failed = kShortAddress};

inline constexpr MemoryStep kSecurityStep{.box = kSecurityBox,
                                          .run = SecureDevice,
                                          .offered = HasSecurity,
                                          .running = "Security now...",
                                          .ok = "Security OK !   ",
                                          .failed = "Security Error    "};

// The text of their success is each program's own.
inline constexpr MemoryStep kLockBit1Step{.box = kLockBit1Box,
                                          .run = ProgramLockBit1,
                                          .offered = HasLockBit<1>,
                                          .running = "Programming lockbit1...",
                                          .failed = "Program Error          "};
inline constexpr MemoryStep kLockBit2Step{.box = kLockBit2Box,
                                          .run = ProgramLockBit2,
                                          .offered = HasLockBit<2>,
                                          .running = "Programming lockbit2...",
                                          .failed = "Program Error          "};
inline constexpr MemoryStep kLockBit3Step{.box = kLockBit3Box,
                                          .run = ProgramLockBit3,
                                          .offered = HasLockBit<3>,
                                          .running = "Programming lockbit3...",
                                          .failed = "Program Error          "};

constexpr MemoryStep WithOkText(MemoryStep step, std::string_view ok) {
  step.ok = ok;
  return step;
}

// Program

inline constexpr MemoryStep kProgramSteps[] = {kProgramStep, kVerifyStep};
inline constexpr MemoryDialog PROGRAMBOX{.box = {.caption = "Program Device",
                                                 .counter_label = "Error addr.:",
                                                 .buttons = kCancelIsDefault,
                                                 .results = Results::kFailuresBelow,
                                                 .ink = Ink::kTeal},
                                         .steps = kProgramSteps,
                                         .explain = ExplainByStepOrAdapter,
                                         .mask = &StepMasks::ProgramStepMask};

// Auto: a program adds its steps.

inline constexpr MemoryDialog kAutoFrame{.box = {.caption = "AUTO",
                                                 .counter_label = "Counter:",
                                                 .results = Results::kFailuresBelow,
                                                 .ink = Ink::kTeal},
                                         .explain = ExplainByStepOrAdapter,
                                         .mask = &StepMasks::AutoStepMask};

// Lockbit(s)

constexpr MemoryStep LockBitAlone(const MemoryStep& step, StepBox box, std::string_view running) {
  return {.box = box,
          .run = step.run,
          .offered = step.offered,
          .running = running,
          .ok = "OK !",
          .failed = "Error !"};
}

inline constexpr MemoryStep kLockBitSteps[] = {
    Vary(LockBitAlone(kLockBit1Step, kLockBit1AloneBox, "Lockbit1 now..."),
         [](MemoryStep& step) { step.failure_stops_the_run = false; }),
    LockBitAlone(kLockBit2Step, kLockBit2AloneBox, "Lockbit2 now..."),
    LockBitAlone(kLockBit3Step, kLockBit3AloneBox, "Lockbit3 now..."),
};
inline constexpr MemoryDialog LOCKBITBOX{.box = {.caption = "Lockbit(s)  Programming",
                                                 .buttons = kCancelIsDefault,
                                                 .results = Results::kBelow,
                                                 .ink = Ink::kTealEvenOnFailure},
                                         .steps = kLockBitSteps,
                                         .explain = ExplainByStep,
                                         .opening = Opening::kIdleUnarmed};

// The dialogs of one step.

constexpr MemoryDialog CounterDialog(std::string_view caption, const MemoryStep& step,
                                     Explain explain = ExplainByErrorCode) {
  return {.box = {.caption = caption, .counter_label = "Counter:", .message_label = "Message:"},
          .steps = {&step, 1},
          .explain = explain};
}

constexpr MemoryDialog MessageDialog(std::string_view caption, const MemoryStep& step) {
  return {.box = {.caption = caption, .message_label = "Message:"},
          .steps = {&step, 1},
          .explain = ExplainByStep};
}

inline constexpr MemoryStep kReadAlone{.run = ReadDevice,
                                       .running = "Reading now...      ",
                                       .ok = "OK !                           ",
                                       .failed = "Read Error!         ",
                                       .aborted = "USER Terminated     ",
                                       .counter_ok = kShortAddress,
                                       .counter_failed = kShortAddress};
inline constexpr MemoryDialog READBOX = CounterDialog("Read Device", kReadAlone, ExplainByStep);

inline constexpr MemoryStep kBlankAlone{.run = BlankCheckDevice,
                                        .running = "Blanking check now...",
                                        .ok = "OK !                                      ",
                                        .failed = kErrorAt,
                                        .counter_ok = kShortAddress};
inline constexpr MemoryDialog BLANKBOX = CounterDialog("Blank check", kBlankAlone);

inline constexpr MemoryStep kVerifyAlone{.run = VerifyDevice,
                                         .running = "Verifying now...           ",
                                         .ok = "OK !                           ",
                                         .failed = kErrorAt,
                                         .counter_ok = kShortAddress};
inline constexpr MemoryDialog VERIFYBOX = CounterDialog("Verify Device", kVerifyAlone);

inline constexpr MemoryStep kEraseAlone{.run = EraseDevice,
                                        .running = "Erasing now...",
                                        .ok = "OK !                       ",
                                        .failed = "ERROR !                "};
inline constexpr MemoryDialog ERASEBOX = MessageDialog("Erase Device", kEraseAlone);

inline constexpr MemoryStep kSecurityAlone{.run = SecureDevice,
                                           .running = "Program Security ...",
                                           .ok = "OK !                       ",
                                           .failed = "ERROR !                    "};
inline constexpr MemoryDialog SECURITYBOX = MessageDialog("Security", kSecurityAlone);

}  // namespace korvane
