#include "framework/link/transfers.h"

#include <algorithm>
#include <vector>

#include "framework/link/frame.h"
#include "framework/link/registers.h"

namespace korvane {
namespace {

constexpr int kFillTicks = 100;
constexpr int kChecksumHighTicks = 10;
constexpr std::size_t kProgressSteps = 20;

Transfer DownloadIf(bool done) { return done ? Transfer::kDone : Transfer::kDownloadFailed; }
Transfer UploadIf(bool done) { return done ? Transfer::kDone : Transfer::kUploadFailed; }

bool CallMonitor(LinkState& link, std::uint8_t service) {
  return SendFrame(link, protocol::kCallMonitor,
                   {service, protocol::kMonitorAddress[0], protocol::kMonitorAddress[1]});
}

// Describes a range, moves it, and puts the mapping back whatever became of that.
template <typename Move>
bool TransferAt(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                std::size_t count, Move move) {
  const bool moved = SendTransferSetup(link, mapping, address, count) && move();
  return SendBufferMapping(link, mapping) && moved;
}

bool SendData(LinkState& link, std::uint8_t service, ByteView bytes, ByteView closing) {
  if (!CallMonitor(link, service)) return false;
  const bool sent = SendLinkBytes(link, bytes);
  SendLinkBytes(link, closing);
  DropModemLines(link);
  return sent;
}

// Calls move(offset, count) for one twentieth of `total` after another, and for the rest.
template <typename Move>
bool InSteps(std::size_t total, Progress& progress, Move move) {
  const std::size_t step = std::max<std::size_t>(total / kProgressSteps, 1);
  for (std::size_t done = 0; done < total; done += step) {
    progress.DrawProgressBar(done, total);
    if (!move(done, std::min(step, total - done))) return false;
  }
  progress.DrawProgressBar(total, total);
  return true;
}

bool SendAreaHeader(LinkState& link, std::uint8_t letter, std::uint8_t area, std::uint16_t address,
                    std::size_t count) {
  const auto counters = EncodeLengthCounters(count);
  return SendFrame(link, letter,
                   {area, ByteOf(address, 0), ByteOf(address, 1), counters[0], counters[1]});
}

}  // namespace

Transfer DownloadBuffer(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                        std::span<std::uint8_t> bytes) {
  return DownloadIf(TransferAt(link, mapping, address, bytes.size(), [&] {
    NoProgress none;
    return DownloadRange(link, bytes, kDownloadPolls, none) == Transfer::kDone;
  }));
}

Transfer WriteBufferByte(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                         std::uint8_t byte) {
  return UploadIf(!link.MonitorLoadFailed && TransferAt(link, mapping, address, 1, [&] {
    return SendData(link, protocol::kMonitorWriteByte, {&byte, 1}, {});
  }));
}

Transfer WriteBufferBlock(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                          ByteView bytes) {
  return UploadIf(!link.MonitorLoadFailed && TransferAt(link, mapping, address, bytes.size(), [&] {
    return SendData(link, protocol::kMonitorWriteBlock, bytes, {&protocol::kPrompt, 1});
  }));
}

Transfer FillProgrammerBuffer(LinkState& link, const BufferMapping& mapping, std::uint32_t address,
                              std::uint32_t count, std::uint8_t value) {
  return UploadIf(!link.MonitorLoadFailed && TransferAt(link, mapping, address, count, [&] {
    return FillRange(link, value) == Transfer::kDone;
  }));
}

Transfer DownloadRange(LinkState& link, std::span<std::uint8_t> bytes, std::uint32_t polls,
                       Progress& progress) {
  if (!SendFrame(link, protocol::kDownload)) return Transfer::kDownloadFailed;
  const bool received = InSteps(bytes.size(), progress, [&](std::size_t offset, std::size_t count) {
    for (std::uint8_t& byte : bytes.subspan(offset, count)) {
      SendLinkByte(link, protocol::kPrompt);
      const auto answer = PollLinkByte(link, polls);
      if (!answer) return false;
      byte = *answer;
    }
    return true;
  });
  DropModemLines(link);
  return DownloadIf(received);
}

Transfer UploadRange(LinkState& link, ByteView bytes, Progress& progress) {
  if (!SendFrame(link, protocol::kUpload)) return Transfer::kUploadFailed;
  // Waiting for each step keeps the bar true to the wire.
  const bool sent = InSteps(bytes.size(), progress, [&](std::size_t offset, std::size_t count) {
    return SendLinkBytes(link, bytes.subspan(offset, count)) && WaitTransmitterEmpty(link);
  });
  SendLinkByte(link, protocol::kPrompt);
  DropModemLines(link);
  return UploadIf(sent);
}

Transfer FillRange(LinkState& link, std::uint8_t value) {
  return UploadIf(CallMonitor(link, protocol::kMonitorFill) && SendLinkByte(link, value) &&
                  ReceiveLinkByte(link, kFillTicks).has_value());
}

Checksum QueryBufferChecksum(LinkState& link, std::uint32_t start, std::uint32_t end) {
  const auto counters = EncodeLengthCounters(end - start + 1);
  if (!SendFrame(link, protocol::kQueryChecksum,
                 {ByteOf(start, 2), ByteOf(start, 0), ByteOf(start, 1), counters[0], counters[1],
                  counters[2]})) {
    return std::nullopt;
  }
  const auto low = ReceiveLinkByte(link, link.dialect.checksum_ticks);
  SendLinkByte(link, protocol::kPrompt);
  const auto high = ReceiveLinkByte(link, kChecksumHighTicks);
  if (!low || !high) return std::nullopt;
  return *high << 8 | *low;
}

Transfer ReadArea(LinkState& link, std::uint8_t area, std::uint16_t address,
                  std::span<std::uint8_t> bytes, std::uint32_t polls) {
  if (!SendAreaHeader(link, protocol::kReadArea, area, address, bytes.size())) {
    return Transfer::kDownloadFailed;
  }
  std::vector<std::uint8_t> received;
  while (received.size() < bytes.size()) {
    // Unlike a download, which asks for each byte, this acknowledges it.
    const auto byte = PollLinkByte(link, polls);
    SendLinkByte(link, protocol::kPrompt);
    if (!byte) return Transfer::kDownloadFailed;
    received.push_back(*byte);
  }
  std::ranges::copy(received, bytes.begin());
  return Transfer::kDone;
}

Transfer WriteArea(LinkState& link, std::uint8_t area, std::uint16_t address, ByteView bytes) {
  return UploadIf(SendAreaHeader(link, protocol::kWriteArea, area, address, bytes.size()) &&
                  SendLinkBytes(link, bytes));
}

Transfer ReadEncryptionTable(LinkState& link, EncryptionTable& table) {
  return ReadArea(link, protocol::kSystemArea, protocol::kEncryptionTableAddress, table,
                  link.dialect.encryption_byte_polls);
}

Transfer WriteEncryptionTable(LinkState& link, const EncryptionTable& table) {
  return WriteArea(link, protocol::kSystemArea, protocol::kEncryptionTableAddress, table);
}

}  // namespace korvane
