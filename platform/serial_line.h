// The serial line to the programmer: 8 data bits, no parity, one stop bit, no flow control.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/clock.h"

namespace korvane {

struct ModemInputs {
  bool dsr = false;
  bool cts = false;
};

// Ports are numbered from 0, which is COM1. While no port is open, or after the open one has
// vanished, sends fail, receives time out and the modem inputs are off.
class SerialLine {
 public:
  virtual ~SerialLine() = default;

  // Whether the port exists and no other program holds it.
  [[nodiscard]] virtual bool Probe(int port) = 0;

  // Makes `port` the open port. One that is already open and sound is left as it is.
  virtual bool Open(int port) = 0;

  // Both take effect once everything that was sent has left the port.
  virtual void SetBaudRate(std::uint32_t rate) = 0;
  virtual void SetModemOutputs(bool dtr_and_rts) = 0;

  [[nodiscard]] virtual ModemInputs ReadModemInputs() = 0;

  // Queues the bytes and returns at once.
  virtual bool Send(std::span<const std::uint8_t> bytes) = 0;

  // Waits until everything that was sent has left the port; false when it never does.
  virtual bool Drain() = 0;

  // The next byte. The time-out starts when everything that was sent has left the port.
  [[nodiscard]] virtual std::optional<std::uint8_t> Receive(Duration timeout) = 0;

  // Drops the bytes that have arrived and were not asked for.
  virtual void DiscardInput() = 0;
};

// How long `count` bytes take on the wire, at ten bits each.
constexpr Duration WireTime(std::size_t count, std::uint32_t rate) {
  return Duration((count * 10'000'000 + rate - 1) / rate);
}

}  // namespace korvane
