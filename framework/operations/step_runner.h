// The one procedure behind every operation dialog. It waits for OK, the programmer's start key or
// the Y key, runs the chosen steps, and stays open for the next chip.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "framework/link/frame.h"
#include "framework/link/timing.h"
#include "framework/operations/operation_box.h"
#include "framework/operations/step.h"
#include "platform/ui/host.h"

namespace korvane {

// What a Read adds to its dialog.
struct ReadExtras {
  const BufferMapping* ranges = nullptr;
  // Brings what a good step has read to the PC. When it can't, the step has failed.
  std::function<bool()> collect;
  // Follows every run, good or not.
  std::function<void()> after_run;
};

template <typename Job>
class StepRunner {
 public:
  StepRunner(Host& host, const OperationDialog<Job>& dialog, Job job, StepMasks& masks,
             ReadExtras extras = {})
      : host_(host),
        dialog_(dialog),
        job_(job),
        mask_(dialog.mask != nullptr ? masks.*dialog.mask : unremembered_mask_),
        extras_(std::move(extras)),
        box_(host.desktop, dialog.box, Contents()) {
    job_.panel = &box_;
  }

  // Returns when the user has cancelled the dialog.
  void Run() {
    ShowChoice();
    BindButtons();
    if (dialog_.opening != Opening::kArm) SignalIdle(job_.link);
    if (dialog_.opening != Opening::kIdleUnarmed) Arm();
    box_.dialog().Run();
  }

 private:
  static constexpr std::chrono::milliseconds kStartKeyPeriod{300};

  [[nodiscard]] BoxContents Contents() const {
    BoxContents contents{.steps = static_cast<int>(dialog_.steps.size()), .ranges = extras_.ranges};
    for (const Step<Job>& step : dialog_.steps) {
      if (step.box.id != 0) contents.check_boxes.push_back(step.box);
      contents.message_columns = std::max({contents.message_columns, VisibleLength(step.running),
                                           VisibleLength(step.ok), VisibleLength(step.failed)});
    }
    return contents;
  }

  [[nodiscard]] bool IsOffered(const Step<Job>& step) const {
    return step.offered == nullptr || step.offered(job_.device);
  }

  // Calls visit(step, bit) for each step that has a check box.
  template <typename Visit>
  void ForEachBox(Visit visit) const {
    std::uint16_t bit = 1;
    for (const Step<Job>& step : dialog_.steps) {
      if (step.box.id != 0) visit(step, std::exchange(bit, bit << 1));
    }
  }

  void ShowChoice() {
    ForEachBox([&](const Step<Job>& step, std::uint16_t bit) {
      box_.dialog().SetChecked(step.box.id, (mask_ & bit) != 0);
      if (!IsOffered(step)) box_.dialog().SetGrey(step.box.id);
    });
  }

  void RememberChoice() {
    mask_ = 0;
    ForEachBox([&](const Step<Job>& step, std::uint16_t bit) {
      if (IsOffered(step) ? box_.dialog().IsChecked(step.box.id)
                          : dialog_.remembers_grey_as_checked) {
        mask_ |= bit;
      }
    });
  }

  void BindButtons() {
    ui::Dialog& window = box_.dialog();
    // Where each step has a button of its own, OK stands for the first.
    window.OnCommand(ui::kOk, [this] { RunSteps(dialog_.steps.front().button); });
    for (const Step<Job>& step : dialog_.steps) {
      if (step.button != 0) window.OnCommand(step.button, [this, &step] { RunSteps(step.button); });
    }
    window.OnCommand(ui::kCancel, [this, &window] {
      SignalIdle(job_.link);
      window.End();
    });
  }

  void Arm() {
    SetOperationMode(job_.link);
    host_.desktop.TakeKeyPress(ui::WatchedKey::kY);  // an earlier press does not count
    box_.dialog().OnTimer(kStartKeyPeriod, [this] {
      if (host_.desktop.TakeKeyPress(ui::WatchedKey::kY) || PollStartKey(job_.link)) {
        box_.dialog().SendCommand(ui::kOk);
      }
    });
  }

  [[nodiscard]] bool IsChosen(const Step<Job>& step, int button) {
    return step.button == button && IsOffered(step) &&
           (step.box.id == 0 || box_.dialog().IsChecked(step.box.id));
  }

  void RunSteps(int button) {
    const ui::WaitCursor hourglass;
    box_.BeginRun();
    SignalIdle(job_.link);
    RememberChoice();

    bool ran = false;
    bool failed = false;
    for (const Step<Job>& step : dialog_.steps) {
      if (!IsChosen(step, button)) continue;
      ran = true;
      if (RunStep(step)) continue;
      failed = true;
      if (step.failure_stops_the_run) break;
    }
    if (!failed &&
        (dialog_.pass == Pass::kAtTheEnd || (dialog_.pass == Pass::kAfterLastStep && ran))) {
      host_.speaker.Beep();
      SignalPass(job_.link);
    }
    if (extras_.after_run) extras_.after_run();

    // What was pressed during the run starts no other, and an Escape that aborted it does not go
    // on to close the dialog. A click on Cancel or the close box is taken now that it is over.
    box_.dialog().DiscardHeldInputButCancel();
    host_.desktop.TakeKeyPress(ui::WatchedKey::kY);
  }

  bool RunStep(const Step<Job>& step) {
    box_.ShowRunning(step.running);
    Status status = step.run(job_);
    if (status == Status::kOk && extras_.collect && !extras_.collect()) status = Status::kFailed;

    if (status != Status::kOk) {
      const Explain explain = step.explain != nullptr ? step.explain : dialog_.explain;
      const FailureReport report =
          explain({status, job_.link, step.failed, step.aborted, step.counter_failed});
      box_.ShowFailure(report);
      if (report.warns_first) host_.speaker.Beep();
      BeepError(host_.speaker, host_.clock);
      return false;
    }
    const std::string counter = FormatAddress(step.counter_ok, job_.link.ErrorAddress);
    box_.ShowSuccess(step.ok, counter.substr(0, step.counter_ok_length));
    if (dialog_.pass == Pass::kByStep) host_.speaker.Beep();
    if (step.signals_pass) SignalPass(job_.link);
    return true;
  }

  Host& host_;
  const OperationDialog<Job>& dialog_;
  Job job_;
  std::uint16_t unremembered_mask_ = StepMasks::kAll;
  std::uint16_t& mask_;
  ReadExtras extras_;
  OperationBox box_;
};

}  // namespace korvane
