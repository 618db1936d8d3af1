// The frame, and the data that follows a command's operands.
#include "simulator/programmer.h"

namespace korvane::sim {

// The enumerator's value is the buffer size in KiB: k128K gives 131072 bytes.
Programmer::Programmer(Memory memory)
    : memory_(memory),
      hardware_{.buffer = Bytes(static_cast<std::size_t>(memory) * 1024, kBlankByte)} {}

Reply Programmer::Feed(std::uint8_t byte) {
  reply_ = {};
  Take(byte);
  return reply_;
}

// Between frames, and wherever the host has evidently given up, all but an 'A' is a stray byte.
void Programmer::Idle(std::uint8_t byte) {
  state_ = byte == protocol::kAttention[0] ? State::kAttention : State::kIdle;
}

void Programmer::Take(std::uint8_t byte) {
  switch (state_) {
    case State::kIdle: return Idle(byte);
    case State::kAttention:
      // Handing the byte to Idle lets a repeated 'A' open a new frame, so "AAO" is still answered.
      if (byte != protocol::kAttention[1]) return Idle(byte);
      state_ = State::kCommand;
      return reply_.Add(protocol::kReady);
    case State::kCommand: return byte == protocol::kAttention[0] ? Idle(byte) : Begin(byte);
    case State::kOperands: operands_.push_back(byte); return ExecuteWhenComplete();
    case State::kStoring: return Store(byte);
    case State::kFirmware: return TakeFirmware(byte);
    case State::kPrompted:
      if (byte != protocol::kPrompt) return Idle(byte);
      // No length is kept here: prompts are served until some other byte arrives.
      return reply_.Add(Peek(hardware_.buffer, transfer_.address++));
    case State::kAnswering: return byte == protocol::kPrompt ? AnswerNext() : Idle(byte);
    case State::kPages: return TakePageFlag(byte);
  }
}

void Programmer::Begin(std::uint8_t command) {
  // New firmware takes the place of the old, whether or not it arrives whole.
  if (command == protocol::kLoadDriver) driver_.reset();
  if (command == protocol::kLoadMonitor) monitor_loaded_ = false;
  command_ = command;
  operands_.clear();
  ExecuteWhenComplete();
}

void Programmer::ExecuteWhenComplete() {
  if (operands_.size() < OperandCount()) {
    state_ = State::kOperands;
    return;
  }
  // Set before Execute, so that a state chosen while the command runs is not overwritten.
  state_ = State::kIdle;
  Execute();
}

void Programmer::Store(std::uint8_t byte) {
  // Bytes bound for nowhere are still counted, which keeps the host's data from being taken for
  // frames.
  if (Bytes* memory = MemoryOf(transfer_.area)) Poke(*memory, transfer_.address++, byte);
  // Needs at least one byte remaining, as the decrement comes before the test.
  if (--transfer_.remaining == 0) state_ = State::kIdle;
}

Bytes* Programmer::MemoryOf(Area area) {
  if (area == Area::kNowhere) return nullptr;
  return area == Area::kBuffer ? &hardware_.buffer : &hardware_.encryption_table;
}

void Programmer::TakeFirmware(std::uint8_t byte) {
  reply_.Add(byte);
  firmware_.push_back(static_cast<char>(byte));
  if (--transfer_.remaining != 0) return;
  state_ = State::kIdle;
  if (command_ == protocol::kLoadMonitor) {
    monitor_loaded_ = true;
  } else {
    driver_ = ParseDriverFile(firmware_);
  }
}

void Programmer::Answer(Bytes bytes) {
  // The answer must not be empty, since its first byte goes out at once. Three bytes take two
  // prompts.
  answer_ = std::move(bytes);
  answered_ = 0;
  AnswerNext();
}

void Programmer::AnswerNext() {
  reply_.Add(answer_[answered_++]);
  state_ = answered_ < answer_.size() ? State::kAnswering : State::kIdle;
}

void Programmer::TakePageFlag(std::uint8_t flag) {
  // Any other byte drops the operation without Finish, so neither a status nor a log line follows.
  if (!driver_ || (flag != protocol::kNextPage && flag != protocol::kStop)) return Idle(flag);
  if (flag == protocol::kStop) {
    operation_.Stop();
  } else {
    // The page's reply goes in first, ahead of the final status that ContinueOperation may add to
    // the same Reply.
    reply_.Add(operation_.RunPage(hardware_, *driver_));
  }
  ContinueOperation(*driver_);
}

void Programmer::ContinueOperation(const DriverDescription& driver) {
  // An operation that expects no pages is finished in this same call.
  state_ = operation_.awaits_page() ? State::kPages : State::kIdle;
  if (state_ == State::kPages) return;
  Operation::Report report = operation_.Finish(hardware_, driver);
  if (report.status) reply_.Add(*report.status);
  if (!report.log_line.empty()) log_.push_back(std::move(report.log_line));
}

}  // namespace korvane::sim
