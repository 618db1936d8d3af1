// An operation dialog is a table: how its box looks, and the steps that it runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/operations/job.h"
#include "platform/ui/controls.h"

namespace korvane {

struct StepBox {
  int id = 0;
  std::string_view label;
};

// A failed step, with its own texts.
struct StepFailure {
  Status status;
  const LinkState& link;
  std::string_view failed;
  std::string_view aborted;
  std::string_view counter;
};

struct FailureReport {
  std::string message;
  std::string counter;
  bool empties_counter = false;        // of what an earlier run left, before `counter` is drawn
  bool replaces_running_text = false;  // where the dialog would put the message below it
  bool leaves_running_text = false;    // the message goes unshown, and the line stays
  bool warns_first = false;            // a single beep before the error signal
};

using Explain = FailureReport (*)(const StepFailure& failure);

// `Job` is what the edition's operations work on. It has a `link`, a `device` and a `panel`.
template <typename Job>
struct Step {
  StepBox box;     // a step without a check box is always chosen
  int button = 0;  // in a dialog with a button for each step
  Status (*run)(Job& job) = nullptr;
  bool (*offered)(decltype(Job::device) device) = nullptr;  // none: every type can do it

  // Texts may hold a format for ErrorAddress (see FormatAddress).
  std::string_view running;
  std::string_view ok;
  std::string_view failed;
  std::string_view aborted;
  std::string_view counter_ok;
  std::size_t counter_ok_length = std::string_view::npos;  // the rest is cut off
  std::string_view counter_failed;
  Explain explain = nullptr;  // none: the dialog's

  bool failure_stops_the_run = true;
  bool signals_pass = false;  // see Pass::kByStep
};

struct DialogButton {
  int id;
  std::string_view text;
  bool is_default = false;
};

inline constexpr DialogButton kOkIsDefault[] = {{ui::kOk, "OK", true}, {ui::kCancel, "Cancel"}};
inline constexpr DialogButton kCancelIsDefault[] = {{ui::kOk, "OK"}, {ui::kCancel, "Cancel", true}};

// Where a step's result is written.
enum class Results {
  kOnOneLine,      // over its running text, on the dialog's only line
  kFailuresBelow,  // a success over the running text, a failure on the next line
  kBelow,          // on the next line
};

enum class Ink { kNavy, kTeal, kTealEvenOnFailure };

struct BoxStyle {
  std::string_view caption;
  std::string_view counter_label;  // none: no counter
  int counter_columns = 8;
  // As a run begins, these blanks are written over the counter's start. None: the counter keeps
  // its text until the run draws over it.
  std::size_t counter_blanks = 0;
  std::string_view message_label;
  std::span<const DialogButton> buttons = kOkIsDefault;
  Results results = Results::kOnOneLine;
  Ink ink = Ink::kNavy;
};

enum class Opening {
  kArm,          // the start key and the Y key start the run
  kIdleAndArm,   // the same, after the idle signal
  kIdleUnarmed,  // only the idle signal
};

// When the dialog beeps once and sends the pass signal. Never after a failure.
enum class Pass {
  kAtTheEnd,       // even when no step was chosen
  kAfterLastStep,  // only when a step has run
  kByStep,         // each step beeps; those with signals_pass signal
};

// The choices in the dialogs' check boxes, a bit for each box from the top.
struct StepMasks {
  static constexpr std::uint16_t kAll = 0xFFFF;

  std::uint16_t ProgramStepMask = kAll;
  std::uint16_t VerifyStepMask = kAll;
  std::uint16_t AutoStepMask = kAll;
};

// The bit of a box in its dialog's mask: the steps with a box take one bit each, in their order.
template <typename Job>
constexpr std::uint16_t StepBit(std::span<const Step<Job>> steps, int box_id) {
  std::uint16_t bit = 1;
  for (const Step<Job>& step : steps) {
    if (step.box.id == box_id) return bit;
    if (step.box.id != 0) bit <<= 1;
  }
  return 0;
}

template <typename Job>
struct OperationDialog {
  BoxStyle box;
  std::span<const Step<Job>> steps;
  Explain explain = nullptr;
  Opening opening = Opening::kArm;
  Pass pass = Pass::kAtTheEnd;

  std::uint16_t StepMasks::*mask = nullptr;  // none: every box starts checked
  bool remembers_grey_as_checked = false;
};

template <typename Job>
constexpr OperationDialog<Job> WithSteps(OperationDialog<Job> dialog,
                                         decltype(dialog.steps) steps) {
  dialog.steps = steps;
  return dialog;
}

}  // namespace korvane
