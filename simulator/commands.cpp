// What each command does once its operands have arrived.
#include <span>

#include "platform/text.h"
#include "simulator/memory_chip.h"
#include "simulator/programmer.h"

namespace korvane::sim {
namespace {

constexpr std::uint8_t kStartKeyUp = 0xFF;
constexpr std::array<std::uint8_t, protocol::kVersionLength> kVersion = {'3', '.', '0', '5', ' '};

// The service letter and the monitor's address. A fill's value is a fourth operand.
constexpr std::size_t kMonitorCallLength = 1 + protocol::kMonitorAddress.size();
constexpr std::size_t kFileSizeLength = 2;
// The area, its address with the low byte first, and two bytes of length.
constexpr std::size_t kAreaHeaderLength = 5;
// Three bytes of start address, in the order high, low, middle, and three of length.
constexpr std::size_t kChecksumRangeLength = 6;

}  // namespace

// The count can grow while operands arrive. A monitor call needs one more once its first operand
// turns out to be a fill, and an operation goes from 1 to 2 when the loaded driver says that its
// letter takes an operand. Commands that fall to the default, such as kDownload, take none.
std::size_t Programmer::OperandCount() const {
  switch (command_) {
    case protocol::kReadRegister:
    case protocol::kSetMode: return 1;
    case protocol::kIdentify:
    case protocol::kInitialSetup:
    case protocol::kWriteRegister: return 2;
    case protocol::kQueryVersion: return protocol::kVersionRequest.size();
    case protocol::kLoadDriver: return kFileSizeLength;
    case protocol::kLoadMonitor: return protocol::kMonitorAddress.size() + kFileSizeLength;
    case protocol::kReadArea:
    case protocol::kWriteArea: return kAreaHeaderLength;
    case protocol::kQueryChecksum: return kChecksumRangeLength;
    case protocol::kCallMonitor:
      return kMonitorCallLength + (Peek(operands_, 0) == protocol::kMonitorFill ? 1 : 0);
    case protocol::kOperate: {
      const std::optional<Request> request = DecodeLetter();
      return request && request->has_operand ? 2 : 1;
    }
    default: return 0;
  }
}

// Runs the command in command_ and relies on operands_ holding as many bytes as OperandCount asks
// for. Queries add their reply at once; commands that move data only set up a transfer here, and
// the bytes follow later.
void Programmer::Execute() {
  switch (command_) {
    case protocol::kQueryAdapter: return reply_.Add(adapter_code_);
    case protocol::kIdentify: return Identify();
    case protocol::kQueryMemory:
      return reply_.Add(memory_ == Memory::k128K ? protocol::kMemory128K : protocol::kMemory512K);
    case protocol::kQueryVersion: return Answer({kVersion.begin(), kVersion.end()});
    case protocol::kPollStartKey:
      // Reading the key also clears it, so one press is reported once.
      return reply_.Add(std::exchange(start_key_pressed_, false) ? protocol::kStartKeyPressed
                                                                 : kStartKeyUp);
    case protocol::kReadRegister: return reply_.Add(hardware_.registers[operands_[0]]);
    case protocol::kQueryChecksum: return AnswerChecksum();
    // Both directions take their range from the mapping registers, which the program has to write
    // beforehand.
    case protocol::kDownload: return BeginTransfer(State::kPrompted, MappedTransfer());
    case protocol::kUpload: return BeginTransfer(State::kStoring, MappedTransfer());
    case protocol::kReadArea: return ReadArea();
    case protocol::kWriteArea: return BeginTransfer(State::kStoring, AreaTransfer());
    case protocol::kCallMonitor: return CallMonitor();
    case protocol::kLoadDriver:
    case protocol::kLoadMonitor: return BeginFirmware();
    case protocol::kOperate: return Operate();
    case protocol::kWriteRegister: hardware_.registers[operands_[0]] = operands_[1]; break;
    case protocol::kInitialSetup:
      // The last program's driver would give this one's first letters a meaning of its own.
      driver_.reset();
      hardware_.registers = {};
      break;
    case protocol::kQuit: baud_rate_ = protocol::BaudRateTable.back(); break;
    case protocol::kSetMode:
      // The mode doubles as an index into the baud rate table; a mode past its end leaves the rate
      // as it is.
      if (operands_[0] < protocol::BaudRateTable.size()) {
        baud_rate_ = protocol::BaudRateTable[operands_[0]];
      }
      // An operation dialog has just opened: a press made before it is not meant for it.
      if (operands_[0] == protocol::kOperationMode) start_key_pressed_ = false;
      break;
    case protocol::kSignalPass:
      ++pass_count_;
      log_.emplace_back("pass");
      break;
    default: break;
  }
}

// A pair that is not in the table gets no reply at all.
void Programmer::Identify() {
  for (const protocol::IdentificationPair& pair : protocol::kIdentification) {
    if (pair.first == operands_[0] && pair.second == operands_[1]) reply_.Add(pair.answer);
  }
}

void Programmer::AnswerChecksum() {
  // The middle byte comes last: operands 01h, 34h, 12h give 011234h.
  const std::size_t start = operands_[0] << 16 | operands_[2] << 8 | operands_[1];
  const std::uint32_t length = DecodeCounters(std::span(operands_).last(3));
  // The sum wraps at 16 bits and is sent low byte first: 300 bytes of FFh add up to 12AD4h, so D4h
  // and then 2Ah go out.
  std::uint16_t sum = 0;
  for (std::size_t i = 0; i < length; ++i) sum += Peek(hardware_.buffer, start + i);
  Answer({static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(sum >> 8)});
}

Programmer::Transfer Programmer::MappedTransfer() const {
  const Mapping range = hardware_.registers.mapping();
  return {Area::kBuffer, range.buffer_start, range.length};
}

Programmer::Transfer Programmer::AreaTransfer() const {
  const std::size_t address = operands_[2] << 8 | operands_[1];
  const std::uint32_t length = DecodeCounters(std::span(operands_).last(2));
  if (operands_[0] == protocol::kBufferArea) return {Area::kBuffer, address, length};
  // The table's addresses are counted from its own start, so kEncryptionTableAddress + 5 becomes
  // 5. Any lower system address leads nowhere, but keeps its length.
  if (operands_[0] == protocol::kSystemArea && address >= protocol::kEncryptionTableAddress) {
    return {Area::kEncryptionTable, address - protocol::kEncryptionTableAddress, length};
  }
  return {Area::kNowhere, address, length};
}

void Programmer::BeginTransfer(State state, const Transfer& transfer) {
  state_ = state;
  transfer_ = transfer;
}

void Programmer::ReadArea() {
  const Transfer source = AreaTransfer();
  // The reply has the length asked for even when the area has no memory behind it; it is then all
  // FFh.
  Bytes bytes(source.remaining, kBlankByte);
  if (const Bytes* memory = MemoryOf(source.area)) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = Peek(*memory, source.address + i);
  }
  Answer(std::move(bytes));
}

// Without the monitor the data bytes are still taken, so that none of them can pass for a frame.
void Programmer::CallMonitor() {
  Transfer target = MappedTransfer();
  if (!monitor_loaded_) target.area = Area::kNowhere;
  switch (operands_[0]) {
    case protocol::kMonitorWriteByte:
      // A single byte goes to the start of the mapped range, whatever length the registers hold.
      return BeginTransfer(State::kStoring, {target.area, target.address, 1});
    case protocol::kMonitorWriteBlock: return BeginTransfer(State::kStoring, target);
    case protocol::kMonitorFill:
      // A fill has no data bytes to take, so without the monitor it ends here, with no reply.
      if (!monitor_loaded_) return;
      for (std::size_t i = 0; i < target.remaining; ++i) {
        Poke(hardware_.buffer, target.address + i, operands_.back());
      }
      return reply_.Add(protocol::kGood);
    default: return;
  }
}

void Programmer::BeginFirmware() {
  firmware_.clear();
  // The file size stands last in both load commands, after the address in the monitor's, so one
  // expression serves both.
  BeginTransfer(State::kFirmware,
                {.remaining = DecodeCounters(std::span(operands_).last(kFileSizeLength))});
}

// Empty when no driver is loaded, when the letter has not arrived yet, or when the driver does not
// know the letter. The registers are passed too, as the letter alone need not settle the request.
std::optional<Request> Programmer::DecodeLetter() const {
  if (!driver_ || operands_.empty()) return std::nullopt;
  return DecodeRequest(*driver_, operands_[0], hardware_.registers);
}

void Programmer::Operate() {
  // Taken out before the letter is looked at, so a forced outcome is spent on this operation even
  // if no driver serves it.
  const std::optional<Outcome> forced = std::exchange(forced_, std::nullopt);
  const std::optional<Request> request = DecodeLetter();
  if (driver_ && request) {
    // For a letter without an operand, back() is the letter itself; otherwise it is the byte after
    // it. The mapping is read from the registers as they stand now.
    operation_ = {*request, operands_.back(), hardware_.registers.mapping(), *driver_, forced};
    return ContinueOperation(*driver_);
  }
  // With no request to run, a forced outcome still decides the reply and takes the place of the
  // refusal.
  if (forced) return reply_.Add(forced->status);
  Refuse(operands_[0]);
}

// A letter that no driver serves.
void Programmer::Refuse(std::uint8_t letter) {
  // Programs ask for their first checksum before they have sent a driver. They ignore the reply to
  // kDeviceChecksum, which has to be a failure because the same letter secures other chips.
  if (letter == protocol::kPrepareChecksum) return reply_.Add(protocol::kGood);
  if (letter == protocol::kDeviceChecksum) {
    // The sum is put into the registers before the failure is sent, so it is there to be read in
    // spite of that reply.
    hardware_.registers.Set(protocol::kDeviceChecksumRegisters, PicChecksum(hardware_));
    return reply_.Add(kFailed);
  }
  log_.push_back(Format("operation %02X: failed, %s", letter,
                        driver_ ? "the driver does not know it" : "no driver is loaded"));
  // Some letters get no reply when they fail; the log entry above is then the only trace.
  if (!FailsSilently(letter)) reply_.Add(kFailed);
}

}  // namespace korvane::sim
