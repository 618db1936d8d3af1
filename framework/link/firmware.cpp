#include "framework/link/firmware.h"

#include <vector>

#include "framework/link/frame.h"
#include "framework/link/registers.h"
#include "framework/link/timing.h"
#include "platform/text.h"

namespace korvane {
namespace {

constexpr int kEchoTicks = 6;
constexpr std::size_t kSizeLimit = 0x10000;

struct Firmware {
  FirmwareResult found;
  std::vector<std::uint8_t> bytes;
};

// The whole file is read first: once the command has gone out, the programmer waits for all of it.
Firmware ReadFirmware(const ProgramPlaces& places, std::string_view name) {
  const auto path = FindFile(places, name);
  if (!path) return {FirmwareResult::kNotFound};
  InputFile file(*path);
  if (!file.is_open()) return {FirmwareResult::kNotFound};

  std::vector<std::uint8_t> bytes(kSizeLimit);
  bytes.resize(file.Read(bytes).value_or(0));
  // Two size bytes can't announce these.
  if (bytes.empty() || bytes.size() == kSizeLimit) return {FirmwareResult::kFailed};
  return {FirmwareResult::kLoaded, std::move(bytes)};
}

FirmwareResult SendFirmware(LinkState& link, ByteView bytes, EchoRule rule, Progress& progress) {
  const auto counters = EncodeLengthCounters(bytes.size());
  SendLinkBytes(link, ByteView(counters).first(2));
  if (rule == EchoRule::kSendToTheEnd && WaitTransmitterEmpty(link)) Delay1ms(link.clock);

  bool sound = true;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    progress.DrawProgressBar(i, bytes.size());
    SendLinkByte(link, bytes[i]);
    const auto echo = ReceiveLinkByte(link, kEchoTicks);
    if (echo == bytes[i]) continue;
    sound = false;
    if (!echo || rule == EchoRule::kStopAtWrongEcho) break;
  }
  DropModemLines(link);
  if (!sound) return FirmwareResult::kFailed;
  progress.DrawProgressBar(bytes.size(), bytes.size());
  return FirmwareResult::kLoaded;
}

FirmwareResult SendMonitor(LinkState& link, const ProgramPlaces& places) {
  const Firmware monitor = ReadFirmware(places, "MON.BIN");
  if (monitor.found != FirmwareResult::kLoaded) return monitor.found;
  if (!SendFrame(link, protocol::kLoadMonitor, protocol::kMonitorAddress)) {
    return FirmwareResult::kFailed;
  }
  NoProgress none;
  return SendFirmware(link, monitor.bytes, EchoRule::kStopAtWrongEcho, none);
}

}  // namespace

FirmwareResult LoadMonitorFile(LinkState& link, const ProgramPlaces& places) {
  const FirmwareResult result = SendMonitor(link, places);
  link.MonitorLoadFailed = result != FirmwareResult::kLoaded;
  return result;
}

bool HoldsDriver(const LinkState& link, const Driver& driver) {
  return driver.DriverId != kNoDriverId && driver.DriverId == link.LoadedDriverId;
}

FirmwareResult LoadDriverFile(LinkState& link, const ProgramPlaces& places, const Driver& driver,
                              EchoRule rule, Progress& progress) {
  if (HoldsDriver(link, driver)) return FirmwareResult::kLoaded;
  const Firmware file = ReadFirmware(places, Format("%s.bin", driver.DriverName));
  if (file.found != FirmwareResult::kLoaded) return file.found;
  if (!SendFrame(link, protocol::kLoadDriver)) return FirmwareResult::kFailed;

  link.LoadedDriverId = kNoDriverId;  // the old driver is gone, whatever becomes of the new one
  const FirmwareResult result = SendFirmware(link, file.bytes, rule, progress);
  if (result == FirmwareResult::kLoaded) link.LoadedDriverId = driver.DriverId;
  return result;
}

}  // namespace korvane
