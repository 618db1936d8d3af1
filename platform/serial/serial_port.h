// The serial line on one of the system's ports.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/serial_line.h"

class QSerialPort;

namespace korvane {

// The paths of COM1, COM2 and so on: those in KORVANE_PORTS (separated by ':') when it is set,
// otherwise the system's serial ports in the order of their names.
std::vector<std::string> FindSerialPorts();

class SerialPort final : public SerialLine {
 public:
  explicit SerialPort(
      std::vector<std::string> paths, KeepAlive keep_alive = [] {});
  ~SerialPort() override;

  bool Probe(int port) override;
  bool Open(int port) override;
  void SetBaudRate(std::uint32_t rate) override;
  void SetModemOutputs(bool dtr_and_rts) override;
  ModemInputs ReadModemInputs() override;
  bool Send(std::span<const std::uint8_t> bytes) override;
  bool Drain() override;
  std::optional<std::uint8_t> Receive(Duration timeout) override;
  void DiscardInput() override;

 private:
  void CloseIfGone();
  [[nodiscard]] std::size_t CountUnsent();
  void WaitUntilWireIsFree();

  std::vector<std::string> paths_;
  KeepAlive keep_alive_;
  SystemClock clock_;
  std::unique_ptr<QSerialPort> port_;
  int open_index_ = -1;
  int kept_index_ = -1;  // open since it was probed, and not yet set up
  bool has_modem_lines_ = false;
  std::uint32_t rate_ = 9600;
  // Whether bytes have gone out since the port was opened or its rate last changed.
  bool sent_at_this_rate_ = false;
  // When the last queued byte can have left at the earliest. The system's own count of unsent
  // bytes is not enough: it knows nothing of the buffer in a USB adapter.
  Duration wire_free_at_{};
};

}  // namespace korvane
