// A line whose replies are the input's. Wherever the input has no wish, the simulated programmer
// answers, so that a job gets past its frames and any of its replies can be the one that is
// changed, lost or doubled. The line also keeps a record of what went wrong, as the host saw it.
#pragma once

#include <deque>
#include <string>

#include "fuzz/support/fuzz.h"
#include "platform/serial_line.h"
#include "simulator/programmer.h"

namespace korvane::fuzz {

struct Mishaps {
  bool refused_frame = false;
  // The letters of the commands that a reply did not come for, and that one was made up for.
  std::string unanswered;
  std::string garbled;
  // A wrong adapter, a missing page reply or status, or one that says "bad".
  bool failed_operation = false;
  bool pass_after_failure = false;
};

class UnrulyLine final : public SerialLine {
 public:
  UnrulyLine(Input& input, sim::Programmer& programmer) : input_(input), programmer_(programmer) {}

  // Clears the record, and lets the input place the next fault and dictate an operation's outcome.
  void BeginJob();
  [[nodiscard]] const Mishaps& mishaps() const { return mishaps_; }

  [[nodiscard]] bool Probe(int /*port*/) override { return true; }
  bool Open(int /*port*/) override { return true; }
  void SetBaudRate(std::uint32_t /*rate*/) override {}
  void SetModemOutputs(bool /*dtr_and_rts*/) override {}
  [[nodiscard]] ModemInputs ReadModemInputs() override;
  bool Send(std::span<const std::uint8_t> bytes) override;
  bool Drain() override { return true; }
  [[nodiscard]] std::optional<std::uint8_t> Receive(Duration timeout) override;
  void DiscardInput() override;

 private:
  enum class Fault {
    kNone,
    kChanged,
    kLost,
    kLate,
    kExtra,
    kSilence,
    kDsrOff,
    kMaxValue = kDsrOff
  };

  void PlanFault();
  void Strike();
  void Judge(std::optional<std::uint8_t> reply);
  [[nodiscard]] bool MustBeGood() const;

  Input& input_;
  sim::Programmer& programmer_;
  std::deque<std::optional<std::uint8_t>> replies_;  // no value: a time-out

  Fault fault_ = Fault::kNone;
  std::uint32_t replies_before_fault_ = 0;
  bool spares_frames_ = false;  // whose 'O's would draw most faults away from the other replies
  bool dsr_off_ = false;

  std::string frame_;  // the first bytes of the one under way, from its "AT" on
  bool is_logic_operation_ = false;
  Mishaps mishaps_;
};

}  // namespace korvane::fuzz
