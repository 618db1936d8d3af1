// The simulated programmer: the frame and the commands, byte by byte. It is a plain value, so a
// copy is a snapshot, even in the middle of a command.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/link/protocol.h"
#include "simulator/chip.h"
#include "simulator/driver_description.h"
#include "simulator/hardware.h"
#include "simulator/operation.h"

namespace korvane::sim {

enum class Memory { k128K = 128, k512K = 512 };

// The answer to one byte. The longest is a page reply with the final status behind it.
class Reply {
 public:
  void Add(std::uint8_t byte) { bytes_.at(size_++) = byte; }
  [[nodiscard]] auto begin() const { return bytes_.begin(); }
  [[nodiscard]] auto end() const { return bytes_.begin() + size_; }

 private:
  std::array<std::uint8_t, 2> bytes_{};
  std::uint8_t size_ = 0;
};

class Programmer {
 public:
  explicit Programmer(Memory memory = Memory::k512K);

  // Takes one byte from the host.
  Reply Feed(std::uint8_t byte);

  // Abandons a half-received command and waits for the next frame.
  void Resynchronize() { state_ = State::kIdle; }

  // The press is kept until the host has polled it.
  void PressStartKey() { start_key_pressed_ = true; }
  void InsertChip(Bytes contents) { hardware_.chip = {.contents = std::move(contents)}; }
  void InsertBlankChip() { InsertChip({}); }

  // A line for each operation and each pass signal since the last call, such as
  // "program 000000-000FFF: ok", "verify 000000-000FFF: failed at 000123", "erase: ok", "pass".
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  // The next 'P' ends with this status and leaves `value` where the host looks for the failing
  // address or the checksum. Its pages are all good, and chip and buffer stay as they are.
  void ForceOutcome(std::uint8_t status, std::uint32_t value = 0) { forced_ = {status, value}; }

  // Short cuts past the two downloads.
  void LoadMonitor() { monitor_loaded_ = true; }
  void LoadDriver(DriverDescription driver) { driver_ = std::move(driver); }

  void set_adapter_code(std::uint8_t code) { adapter_code_ = code; }
  void set_baud_rate(std::uint32_t rate) { baud_rate_ = rate; }

  [[nodiscard]] Bytes& buffer() { return hardware_.buffer; }
  [[nodiscard]] const Bytes& buffer() const { return hardware_.buffer; }
  [[nodiscard]] Chip& chip() { return hardware_.chip; }
  [[nodiscard]] const Chip& chip() const { return hardware_.chip; }
  [[nodiscard]] Bytes& encryption_table() { return hardware_.encryption_table; }
  [[nodiscard]] const Registers& registers() const { return hardware_.registers; }
  [[nodiscard]] const std::optional<DriverDescription>& driver() const { return driver_; }
  [[nodiscard]] bool monitor_loaded() const { return monitor_loaded_; }
  [[nodiscard]] std::uint32_t baud_rate() const { return baud_rate_; }
  [[nodiscard]] int pass_count() const { return pass_count_; }

  // True right after the 'O' of a frame.
  [[nodiscard]] bool awaits_command() const { return state_ == State::kCommand; }
  // True when the next byte is one of a firmware file.
  [[nodiscard]] bool awaits_firmware() const { return state_ == State::kFirmware; }

 private:
  enum class State {
    kIdle,
    kAttention,  // after the 'A'
    kCommand,
    kOperands,
    kStoring,    // data bytes from the host
    kFirmware,   // file bytes from the host, each echoed
    kPrompted,   // buffer bytes to the host, one for each prompt
    kAnswering,  // an answer of several bytes, each sent when the last was acknowledged
    kPages,
  };

  // Where the data bytes of a transfer come from or go to.
  enum class Area { kNowhere, kBuffer, kEncryptionTable };
  struct Transfer {
    Area area = Area::kNowhere;
    std::size_t address = 0;
    std::size_t remaining = 0;
  };

  // programmer.cpp: the frame, and the bytes that follow a command's operands.
  void Idle(std::uint8_t byte);
  void Take(std::uint8_t byte);
  void Begin(std::uint8_t command);
  void ExecuteWhenComplete();
  void Store(std::uint8_t byte);
  Bytes* MemoryOf(Area area);
  void TakeFirmware(std::uint8_t byte);
  void Answer(Bytes bytes);
  void AnswerNext();
  void TakePageFlag(std::uint8_t flag);
  void ContinueOperation(const DriverDescription& driver);

  // commands.cpp: each command, once its operands are there.
  [[nodiscard]] std::size_t OperandCount() const;
  [[nodiscard]] std::optional<Request> DecodeLetter() const;
  [[nodiscard]] Transfer MappedTransfer() const;
  [[nodiscard]] Transfer AreaTransfer() const;
  void Execute();
  void Identify();
  void AnswerChecksum();
  void ReadArea();
  void CallMonitor();
  void BeginTransfer(State state, const Transfer& transfer);
  void BeginFirmware();
  void Operate();
  void Refuse(std::uint8_t letter);

  Memory memory_;
  Hardware hardware_;
  std::optional<DriverDescription> driver_;
  bool monitor_loaded_ = false;
  std::uint32_t baud_rate_ = protocol::BaudRateTable.back();
  std::uint8_t adapter_code_ = protocol::SocketAdapterCode;
  bool start_key_pressed_ = false;
  std::optional<Outcome> forced_;
  int pass_count_ = 0;
  std::vector<std::string> log_;

  // The command under way.
  State state_ = State::kIdle;
  std::uint8_t command_ = 0;
  Bytes operands_;
  Transfer transfer_;
  std::string firmware_;
  Bytes answer_;
  std::size_t answered_ = 0;
  Operation operation_;
  Reply reply_;
};

}  // namespace korvane::sim
