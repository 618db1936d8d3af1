/*
 * Stands between the host and a simulated programmer and spoils some of the replies. Send feeds
 * the bytes to the programmer and queues its answers; Receive counts down to the planned fault,
 * lets Strike alter the queue, and has Judge record the reply that is handed over. frame_ tells
 * Strike and Judge which command a reply belongs to, so DiscardInput must come before each new
 * frame.
 */
#include "fuzz/support/unruly_line.h"

#include <utility>

namespace korvane::fuzz {
namespace {

// Places in a frame.
constexpr std::size_t kLetter = 2;
constexpr std::size_t kOperand = 3;

}  // namespace

void UnrulyLine::BeginJob() {
  mishaps_ = {};
  if (input_.OneIn(8)) {
    const std::uint8_t status = input_.Scaled(8);
    programmer_.ForceOutcome(status, input_.Scaled(24));
  }
  PlanFault();
}

ModemInputs UnrulyLine::ReadModemInputs() {
  // A planned DSR drop is seen by one reading: the exchange below switches the signal back on for
  // the next.
  mishaps_.refused_frame |= dsr_off_;
  return {.dsr = !std::exchange(dsr_off_, false), .cts = true};
}

bool UnrulyLine::Send(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) {
    for (const std::uint8_t reply : programmer_.Feed(byte)) replies_.emplace_back(reply);
    if (frame_.size() <= kOperand) frame_ += static_cast<char>(byte);
  }
  if (frame_ == "ATF") mishaps_.pass_after_failure |= mishaps_.failed_operation;
  if (frame_ == "ATW\x7D") is_logic_operation_ = true;
  return true;
}

std::optional<std::uint8_t> UnrulyLine::Receive(Duration /*timeout*/) {
  // An empty entry is a time-out; it gives Strike a front to work on even when nothing is queued.
  if (replies_.empty()) replies_.emplace_back();
  const bool counts = !spares_frames_ || frame_.size() > kLetter;
  if (counts && replies_before_fault_-- == 0) Strike();
  const std::optional<std::uint8_t> reply = replies_.front();
  replies_.pop_front();
  Judge(reply);
  return reply;
}

// Every frame begins with this.
void UnrulyLine::DiscardInput() {
  replies_.clear();
  frame_.clear();
  programmer_.Resynchronize();
}

void UnrulyLine::PlanFault() {
  fault_ = input_.OneIn(3) ? input_.ConsumeEnum<Fault>() : Fault::kNone;
  spares_frames_ = input_.ConsumeBool();
  replies_before_fault_ = input_.Scaled(10);
}

void UnrulyLine::Strike() {
  switch (fault_) {
    // Returns before the next plan is made: the count has just wrapped from 0 to 4294967295, so
    // that many counted replies pass unharmed unless BeginJob plans anew.
    case Fault::kNone: return;
    case Fault::kChanged: replies_.front() = input_.Scaled(8); break;
    case Fault::kLost: replies_.front().reset(); break;
    case Fault::kLate: replies_.emplace_front(); break;
    case Fault::kExtra: replies_.emplace_front(input_.Scaled(8)); break;
    case Fault::kSilence: replies_.assign(4, std::nullopt); break;
    case Fault::kDsrOff: dsr_off_ = true; break;
  }
  if (frame_.size() > kLetter) mishaps_.garbled += frame_[kLetter];
  PlanFault();
}

void UnrulyLine::Judge(std::optional<std::uint8_t> reply) {
  if (frame_.size() <= kLetter) {
    mishaps_.refused_frame |= reply != protocol::kReady;
    return;
  }
  if (!reply) mishaps_.unanswered += frame_[kLetter];
  if (frame_[kLetter] == protocol::kQueryAdapter) {
    mishaps_.failed_operation |= reply != protocol::SocketAdapterCode;
  } else if (frame_[kLetter] == protocol::kOperate) {
    mishaps_.failed_operation |= !reply || (reply != protocol::kGood && MustBeGood());
  }
}

// To the memory devices' other operations, any reply may mean "done".
bool UnrulyLine::MustBeGood() const {
  // A reply can come when just the letter has gone out; index 3 of that three-character string
  // then reads the '\0' that std::string keeps at size().
  const char operation = frame_[kOperand];
  return is_logic_operation_ || operation == protocol::kBlankCheck ||
         operation == protocol::kProgram || operation == protocol::kVerify;
}

}  // namespace korvane::fuzz
