#include "framework/link/frame.h"

namespace korvane {
namespace {

constexpr int kFrameTicks = 5;
constexpr int kAdapterTicks = 130;
constexpr int kStartKeyTicks = 30;

FrameResult Refuse(LinkState& link, LinkError reason, FrameResult result) {
  DropModemLines(link);
  link.LastErrorCode = reason;
  // A frame's operands have no reply, so those of the mapping's last one may have been lost too.
  link.mapping_in_programmer.reset();
  return result;
}

void Signal(LinkState& link, std::uint8_t letter) {
  if (link.dialect.clears_signal_register &&
      !SendFrame(link, protocol::kWriteRegister, {protocol::kSignalRegister, 0x00})) {
    return;
  }
  static_cast<void>(SendCommand(link, letter));
}

}  // namespace

FrameResult SendCommand(LinkState& link, std::uint8_t letter) {
  if (link.OfflineMode) {
    link.LastErrorCode = LinkError::kOffline;
    return FrameResult::kOffline;
  }
  link.line.DiscardInput();  // one late reply would otherwise shift all the later ones
  SendLinkBytes(link, protocol::kAttention);
  if (ReceiveLinkByte(link, kFrameTicks) != protocol::kReady) {
    return Refuse(link, LinkError::kNoAnswer, FrameResult::kNoAnswer);
  }
  if (CheckModemLines(link) == ModemStatus::kDsrOff) {
    return Refuse(link, LinkError::kNotReady, FrameResult::kNotReady);
  }
  SendLinkByte(link, letter);
  link.LastErrorCode = LinkError::kNone;
  return FrameResult::kSent;
}

bool SendFrame(LinkState& link, std::uint8_t letter, ByteView operands) {
  return SendCommand(link, letter) == FrameResult::kSent && SendLinkBytes(link, operands);
}

bool SendFrame(LinkState& link, std::uint8_t letter, std::initializer_list<std::uint8_t> operands) {
  return SendFrame(link, letter, ByteView(operands));
}

bool CheckSocketAdapter(LinkState& link) {
  if (!SendFrame(link, protocol::kQueryAdapter)) return false;
  const auto code = ReceiveLinkByte(link, kAdapterTicks);
  if (code == protocol::SocketAdapterCode) return true;
  link.LastErrorCode = code ? LinkError::kWrongAdapter : LinkError::kNoAdapterReply;
  if (code && link.dialect.adapter_code_in_error_address) {
    link.ErrorAddress = (link.ErrorAddress & 0xFFFF0000) | (0x100 | *code);
  }
  return false;
}

bool PollStartKey(LinkState& link) {
  return SendFrame(link, protocol::kPollStartKey) &&
         ReceiveLinkByte(link, kStartKeyTicks) == protocol::kStartKeyPressed;
}

void SetOperationMode(LinkState& link) {
  static_cast<void>(SendFrame(link, protocol::kSetMode, {protocol::kOperationMode}));
}

void SignalPass(LinkState& link) { Signal(link, protocol::kSignalPass); }

void SignalIdle(LinkState& link) { Signal(link, protocol::kSignalIdle); }

}  // namespace korvane
