#include "framework/link/bring_up.h"

#include <algorithm>

#include "framework/link/frame.h"
#include "framework/link/timing.h"

namespace korvane {
namespace {

using protocol::BaudRateTable;

constexpr int kDetectionTicks = 15;
constexpr int kIdentificationTicks = 25;
constexpr int kMemoryTicks = 100;
constexpr int kVersionTicks = 55;

// The first search goes from the slowest rate up; once found, the programmer keeps its rate.
void CallProgrammer(LinkState& link) {
  for (auto rate = BaudRateTable.rbegin(); rate != BaudRateTable.rend(); ++rate) {
    SetUartBaudRate(link, link.BaudDetectPending ? *rate : link.CurrentBaudRate);
    SendLinkBytes(link, protocol::kAttention);
    if (ReceiveLinkByte(link, kDetectionTicks) == protocol::kReady) {
      link.BaudDetectPending = false;
      return;
    }
  }
}

bool SendIdentificationPair(LinkState& link, const protocol::IdentificationPair& pair) {
  return SendFrame(link, protocol::kIdentify, {pair.first, pair.second}) &&
         ReceiveLinkByte(link, kIdentificationTicks) == pair.answer;
}

}  // namespace

bool DetectBaudRate(LinkState& link) {
  if (link.OfflineMode || !link.line.Open(link.ComPortIndex)) return false;
  CallProgrammer(link);
  SendLinkByte(link, protocol::kSetMode);
  SendLinkByte(link, static_cast<std::uint8_t>(link.BaudRateIndex));
  if (!WaitTransmitterEmpty(link)) return false;

  link.CurrentBaudRate = BaudRateTable.at(link.BaudRateIndex);
  SetUartBaudRate(link, link.CurrentBaudRate);
  if (CheckModemLines(link) == ModemStatus::kDsrOff) return false;
  link.line.SetModemOutputs(true);
  return true;
}

bool IdentifyProgrammer(LinkState& link) {
  return std::ranges::all_of(protocol::kIdentification,
                             [&](const auto& pair) { return SendIdentificationPair(link, pair); });
}

bool TestLink(LinkState& link) {
  const bool detected = DetectBaudRate(link);
  const bool identifies = detected || link.dialect.identifies_after_failed_detection;
  if (identifies && IdentifyProgrammer(link) && detected) return true;
  ForgetProgrammer(link);  // it may have been switched off
  return false;
}

void ForgetProgrammer(LinkState& link) {
  link.LoadedDriverId = kNoDriverId;
  link.mapping_in_programmer.reset();
}

void SendInitialSetup(LinkState& link) {
  if (!SendFrame(link, protocol::kInitialSetup, protocol::kInitialSetupBytes)) return;
  WaitTransmitterEmpty(link);
  DelayMilliseconds(link.clock, 10);
}

void QueryProgrammerMemory(LinkState& link) {
  if (!SendFrame(link, protocol::kQueryMemory)) return;
  const std::uint8_t answer = ReceiveLinkByte(link, kMemoryTicks).value_or(protocol::kMemory128K);
  if (answer == protocol::kMemory128K) link.ProgrammerMemoryKB = 128;
  if (answer == protocol::kMemory512K) link.ProgrammerMemoryKB = 512;
}

DriverVersion QueryDriverVersion(LinkState& link) {
  using Outcome = DriverVersion::Outcome;
  if (!SendFrame(link, protocol::kQueryVersion, protocol::kVersionRequest)) {
    return {Outcome::kRefused};
  }
  std::string text;
  for (int i = 0; i < protocol::kVersionLength; ++i) {
    const auto character = ReceiveLinkByte(link, kVersionTicks);
    if (!character) return {Outcome::kCutShort};
    text += static_cast<char>(*character);
    SendLinkByte(link, protocol::kPrompt);
  }
  return {Outcome::kRead, text};
}

void ReleaseProgrammer(LinkState& link) {
  if (SendFrame(link, protocol::kQuit)) WaitTransmitterEmpty(link);
  DropModemLines(link);
}

}  // namespace korvane
