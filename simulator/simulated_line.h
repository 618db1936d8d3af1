// The serial line to a simulated programmer in the same process, on a clock that never waits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "platform/clock.h"
#include "platform/serial_line.h"
#include "simulator/programmer.h"

namespace korvane::sim {

class VirtualClock final : public Clock {
 public:
  [[nodiscard]] Duration Now() const override { return now_; }
  void Sleep(Duration length) override { AdvanceTo(now_ + length); }
  void AdvanceTo(Duration time) { now_ = std::max(now_, time); }

 private:
  Duration now_{};
};

// How many events still pass before a fault strikes: 0 hits the very next one.
using Countdown = std::optional<std::size_t>;

struct Faults {
  // From there on.
  Countdown silence_after_bytes;  // the programmer neither hears nor answers
  Countdown mute_after_replies;   // it hears and acts, but its replies are lost

  // Once; the countdown is empty again when the fault has struck.
  Countdown refuse_after_frames;  // no 'O', and what follows is stray bytes
  Countdown wrong_after_echoes;   // a firmware byte comes back changed
  Countdown late_after_replies;   // a reply arrives just after the host has timed out

  bool dsr_off = false;
  bool cts_off = false;
  bool port_vanished = false;  // afterwards the port has to be opened again
};

// What has passed since the transcript was cleared: the positions that each fault can take.
struct Counts {
  std::size_t bytes = 0;
  std::size_t replies = 0;
  std::size_t frames = 0;
  std::size_t echoes = 0;
};

// Bytes take their time on the wire, and are lost unless both ends are at the same rate. Both
// start at 9600 baud; no port is open at first.
class SimulatedLine final : public SerialLine {
 public:
  SimulatedLine(Programmer& programmer, VirtualClock& clock)
      : programmer_(programmer), clock_(clock) {}

  [[nodiscard]] bool Probe(int port) override;
  bool Open(int port) override;
  void SetBaudRate(std::uint32_t rate) override;
  void SetModemOutputs(bool dtr_and_rts) override;
  [[nodiscard]] ModemInputs ReadModemInputs() override;
  bool Send(std::span<const std::uint8_t> bytes) override;
  bool Drain() override;
  [[nodiscard]] std::optional<std::uint8_t> Receive(Duration timeout) override;
  void DiscardInput() override;

  // Also drops the replies that are under way, and ends the command that the programmer was left
  // in: after a wrong echo, for one, it would take the next frames for the rest of the file.
  void LiftFaults();

  // The raw bytes that the host has sent, heard or not, and those that it has received.
  [[nodiscard]] const std::string& sent() const { return sent_; }
  [[nodiscard]] const std::string& received() const { return received_; }
  [[nodiscard]] const Counts& counts() const { return counts_; }
  void ClearTranscript();

  [[nodiscard]] std::uint32_t baud_rate() const { return baud_rate_; }
  [[nodiscard]] bool dtr_and_rts() const { return dtr_and_rts_; }

  std::set<int> ports = {0};
  int programmer_port = 0;
  Faults faults;
  // Called after each byte with sent().size().
  std::function<void(std::size_t)> on_send;

 private:
  struct Incoming {
    std::uint8_t byte;
    Duration arrival;
  };
  static constexpr Duration kAfterTimeOut = Duration::max();

  bool PortIsSound();
  void Deliver(std::uint8_t byte);
  void Return(std::uint8_t byte);

  Programmer& programmer_;
  VirtualClock& clock_;
  std::optional<int> open_port_;
  std::uint32_t baud_rate_ = protocol::BaudRateTable.back();
  Duration byte_time_ = WireTime(1, baud_rate_);
  bool dtr_and_rts_ = false;

  // When the last byte so far will have crossed the wire, in each direction.
  Duration sent_until_{};
  Duration replied_until_{};
  std::deque<Incoming> incoming_;

  std::string sent_;
  std::string received_;
  Counts counts_;
};

}  // namespace korvane::sim
