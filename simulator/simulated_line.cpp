/*
 * Carries bytes between a host and a Programmer by calling it directly, and computes from the baud
 * rate when each byte would have crossed the wire. Send feeds the programmer at once and queues
 * its replies with their arrival times; Drain and Receive then move the shared clock forward to
 * those times. Countdowns in `faults` are consulted along the way and decide which bytes are lost,
 * changed or late.
 */
#include "simulator/simulated_line.h"

namespace korvane::sim {
namespace {

// Counts one event, and tells whether the fault holds for it.
bool Holds(Countdown& countdown) {
  // An empty countdown never strikes. With 2, two events pass and the third is hit, as is each one
  // after it, because the zero stays.
  if (!countdown) return false;
  if (*countdown == 0) return true;
  --*countdown;
  return false;
}

bool StrikesOnce(Countdown& countdown) {
  if (!Holds(countdown)) return false;
  countdown.reset();
  return true;
}

}  // namespace

bool SimulatedLine::Probe(int port) { return ports.contains(port) && !faults.port_vanished; }

bool SimulatedLine::Open(int port) {
  // Opening the port that is already open keeps the replies under way; any other call drops them.
  if (PortIsSound() && open_port_ == port) return true;
  incoming_.clear();
  open_port_.reset();
  if (Probe(port)) open_port_ = port;
  return open_port_.has_value();
}

bool SimulatedLine::PortIsSound() {
  if (faults.port_vanished) open_port_.reset();
  return open_port_.has_value();
}

void SimulatedLine::SetBaudRate(std::uint32_t rate) {
  // The clock first passes the end of what was sent, so those bytes keep the time of the old rate.
  Drain();
  baud_rate_ = rate;
  byte_time_ = WireTime(1, rate);
}

void SimulatedLine::SetModemOutputs(bool dtr_and_rts) {
  Drain();
  dtr_and_rts_ = dtr_and_rts;
}

ModemInputs SimulatedLine::ReadModemInputs() {
  if (!PortIsSound() || open_port_ != programmer_port) return {};
  return {.dsr = !faults.dsr_off, .cts = !faults.cts_off};
}

bool SimulatedLine::Send(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) {
    if (!PortIsSound()) return false;
    sent_.push_back(static_cast<char>(byte));
    ++counts_.bytes;
    // A byte starts when the one before it has ended, or now if the line is idle.
    sent_until_ = std::max(sent_until_, clock_.Now()) + byte_time_;
    // Asked before the port and the rate are compared, so bytes that would be lost anyway count
    // too.
    const bool silenced = Holds(faults.silence_after_bytes);
    if (!silenced && open_port_ == programmer_port && baud_rate_ == programmer_.baud_rate()) {
      Deliver(byte);
    }
    if (on_send) on_send(sent_.size());
  }
  return true;
}

void SimulatedLine::Deliver(std::uint8_t byte) {
  // Read before Feed, which may take the last firmware byte and so change the answer.
  const bool echoed = programmer_.awaits_firmware();
  const Reply reply = programmer_.Feed(byte);
  if (programmer_.awaits_command()) {
    ++counts_.frames;
    if (StrikesOnce(faults.refuse_after_frames)) return programmer_.Resynchronize();
  }
  if (echoed) {
    ++counts_.echoes;
    // The programmer has already taken the right byte; only the echo is inverted.
    if (StrikesOnce(faults.wrong_after_echoes)) return Return(~byte);
  }
  for (const std::uint8_t answer : reply) Return(answer);
}

void SimulatedLine::Return(std::uint8_t byte) {
  ++counts_.replies;
  if (Holds(faults.mute_after_replies)) return;
  replied_until_ = std::max(replied_until_, sent_until_) + byte_time_;
  const bool late = StrikesOnce(faults.late_after_replies);
  incoming_.push_back({byte, late ? kAfterTimeOut : replied_until_});
}

bool SimulatedLine::Drain() {
  if (!PortIsSound()) return false;
  clock_.AdvanceTo(sent_until_);
  return true;
}

std::optional<std::uint8_t> SimulatedLine::Receive(Duration timeout) {
  if (!Drain()) incoming_.clear();
  const Duration deadline = clock_.Now() + timeout;
  if (incoming_.empty() || incoming_.front().arrival > deadline) {
    clock_.AdvanceTo(deadline);
    // A late reply is stamped with the deadline just missed, so the next Receive finds it waiting.
    // Until then its arrival is Duration::max(), which also keeps DiscardInput from dropping it.
    if (!incoming_.empty() && incoming_.front().arrival == kAfterTimeOut) {
      incoming_.front().arrival = deadline;
    }
    return std::nullopt;
  }
  const Incoming next = incoming_.front();
  incoming_.pop_front();
  clock_.AdvanceTo(next.arrival);
  received_.push_back(static_cast<char>(next.byte));
  return next.byte;
}

void SimulatedLine::DiscardInput() {
  while (!incoming_.empty() && incoming_.front().arrival <= clock_.Now()) incoming_.pop_front();
}

void SimulatedLine::LiftFaults() {
  faults = {};
  incoming_.clear();
  programmer_.Resynchronize();
}

void SimulatedLine::ClearTranscript() {
  sent_.clear();
  received_.clear();
  counts_ = {};
}

}  // namespace korvane::sim
