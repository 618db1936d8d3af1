// What a job sends and receives, written down, and made again by a bare read/write loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/table.h"
#include "platform/serial_line.h"
#include "simulator/descriptor.h"

namespace korvane::bench {

struct Exchanges {
  // A run of bytes to the programmer, and the run of replies to it.
  struct Turn {
    std::size_t sent = 0;
    std::size_t received = 0;
  };

  std::vector<Turn> turns;
  std::vector<std::uint8_t> sent;
  std::vector<std::uint8_t> received;
};

// Passes everything on to another line.
class RecordingLine final : public SerialLine {
 public:
  explicit RecordingLine(SerialLine& line) : line_(line) {}

  [[nodiscard]] const Exchanges& exchanges() const { return exchanges_; }
  void Forget();

  bool Send(std::span<const std::uint8_t> bytes) override;
  std::optional<std::uint8_t> Receive(Duration timeout) override;

  bool Probe(int port) override { return line_.Probe(port); }
  bool Open(int port) override { return line_.Open(port); }
  void SetBaudRate(std::uint32_t rate) override { line_.SetBaudRate(rate); }
  void SetModemOutputs(bool dtr_and_rts) override { line_.SetModemOutputs(dtr_and_rts); }
  ModemInputs ReadModemInputs() override { return line_.ReadModemInputs(); }
  bool Drain() override { return line_.Drain(); }
  void DiscardInput() override { line_.DiscardInput(); }

 private:
  SerialLine& line_;
  Exchanges exchanges_;
};

// It shares the terminal with a program, so it must open it before the program claims it.
class BareLoop {
 public:
  explicit BareLoop(const std::string& path);

  // One write and one blocking read a turn. The replies must be the recorded ones.
  [[nodiscard]] Milliseconds Replay(const Exchanges& exchanges) const;

 private:
  sim::Descriptor terminal_;
};

}  // namespace korvane::bench
