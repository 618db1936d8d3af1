#include "framework/link/bytes.h"

#include "framework/link/timing.h"

namespace korvane {

void ProbeComPorts(LinkState& link) {
  for (int port = 0; port < ComPortCount; ++port) link.ComPortPresent[port] = link.line.Probe(port);
}

void SetUartBaudRate(LinkState& link, std::uint32_t rate) {
  if (link.OfflineMode) return;
  link.line.SetBaudRate(rate);
  link.line.DiscardInput();  // what came in around the change is noise
}

ModemStatus CheckModemLines(LinkState& link) {
  if (link.OfflineMode) return ModemStatus::kReady;
  const ModemInputs inputs = link.line.ReadModemInputs();
  if (!inputs.dsr) return ModemStatus::kDsrOff;
  return inputs.cts ? ModemStatus::kReady : ModemStatus::kCtsOff;
}

void DropModemLines(LinkState& link) { link.line.SetModemOutputs(false); }

bool SendLinkByte(LinkState& link, std::uint8_t byte) { return SendLinkBytes(link, {&byte, 1}); }

bool SendLinkBytes(LinkState& link, ByteView bytes) {
  return !link.OfflineMode && (bytes.empty() || link.line.Send(bytes));
}

bool WaitTransmitterEmpty(LinkState& link) { return !link.OfflineMode && link.line.Drain(); }

std::optional<std::uint8_t> ReceiveLinkByte(LinkState& link, int ticks) {
  if (link.OfflineMode) return std::nullopt;
  return link.line.Receive(TickLimit(link.clock, ticks));
}

std::optional<std::uint8_t> PollLinkByte(LinkState& link, std::uint32_t polls) {
  if (link.OfflineMode) return std::nullopt;
  return link.line.Receive(PollLimit(polls));
}

}  // namespace korvane
