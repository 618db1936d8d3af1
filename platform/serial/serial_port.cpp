#include "platform/serial/serial_port.h"

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QCollator>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace korvane {
namespace {

using std::chrono::milliseconds;

// A transmitter that has taken no byte for this long is given up. A driver may count its bytes off
// a whole queue at a time, so the time that one of those takes is added.
constexpr Duration kStallLimit = std::chrono::seconds(1);
constexpr std::size_t kDriverQueue = 4096;

// A USB adapter starts sending a little late, and not every one can tell when it has finished.
constexpr Duration kAdapterLag = milliseconds(5);

enum class OpenResult { kOpened, kMissing, kBusy, kForbidden };

OpenResult TryOpen(QSerialPort& port, const std::string& path) {
  if (access(path.c_str(), R_OK | W_OK) != 0) {
    return errno == EACCES ? OpenResult::kForbidden : OpenResult::kMissing;
  }
  port.setPortName(QString::fromStdString(path));
  if (port.open(QIODevice::ReadWrite)) return OpenResult::kOpened;
  return port.error() == QSerialPort::PermissionError ? OpenResult::kBusy : OpenResult::kMissing;
}

void ReportOpenFailure(int index, const std::string& path, OpenResult result) {
  const char* reason = result == OpenResult::kBusy        ? "busy, another program holds it"
                       : result == OpenResult::kForbidden ? "permission denied"
                                                          : "no such serial port";
  std::fprintf(stderr, "COM%d (%s) can't be opened: %s\n", index + 1, path.c_str(), reason);
}

// Without this a USB adapter holds each reply back for 16 ms. Not every driver has the setting.
void AskForLowLatency(int descriptor) {
  serial_struct settings{};
  if (ioctl(descriptor, TIOCGSERIAL, &settings) != 0) return;
  settings.flags |= ASYNC_LOW_LATENCY;
  ioctl(descriptor, TIOCSSERIAL, &settings);
}

int ToWaitMilliseconds(Duration wanted) {
  return std::chrono::ceil<milliseconds>(std::clamp(wanted, Duration(0), kWaitSlice)).count();
}

}  // namespace

std::vector<std::string> FindSerialPorts() {
  QStringList found;
  if (qEnvironmentVariableIsSet("KORVANE_PORTS")) {
    found = qEnvironmentVariable("KORVANE_PORTS").split(':');
  } else {
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
      found.append(port.systemLocation());
    }
    QCollator by_name(QLocale::English);
    by_name.setNumericMode(true);  // ttyS2 before ttyS10
    std::sort(found.begin(), found.end(), by_name);
  }
  std::vector<std::string> paths;
  for (const QString& path : found) paths.push_back(path.toStdString());
  return paths;
}

SerialPort::SerialPort(std::vector<std::string> paths, KeepAlive keep_alive)
    : paths_(std::move(paths)),
      keep_alive_(std::move(keep_alive)),
      clock_(keep_alive_),
      port_(std::make_unique<QSerialPort>()) {
  // A port that vanishes while the program is idle would otherwise be reported for ever.
  QObject::connect(port_.get(), &QSerialPort::errorOccurred, [this](auto error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
    QMetaObject::invokeMethod(
        port_.get(), [this] { CloseIfGone(); }, Qt::QueuedConnection);
  });
}

SerialPort::~SerialPort() = default;

bool SerialPort::Probe(int port) {
  if (port >= std::ssize(paths_) || paths_[port].empty()) return false;
  if ((port == open_index_ || port == kept_index_) && port_->isOpen()) return true;
  // Until a port is first opened, the first one found is kept open: it is most often the one that
  // is opened next, and each opening writes a lock file through to the disk.
  const bool keep = open_index_ < 0 && !port_->isOpen();
  QSerialPort trial;
  const OpenResult result = TryOpen(keep ? *port_ : trial, paths_[port]);
  if (keep && result == OpenResult::kOpened) kept_index_ = port;
  // A forbidden port is there all the same; choosing it tells the user what is wrong.
  if (result == OpenResult::kOpened || result == OpenResult::kForbidden) return true;
  ReportOpenFailure(port, paths_[port], result);
  return false;
}

bool SerialPort::Open(int port) {
  CloseIfGone();
  if (port == open_index_ && port_->isOpen()) return true;
  const bool kept = port == std::exchange(kept_index_, -1) && port_->isOpen();
  if (port_->isOpen() && !kept) port_->close();
  open_index_ = port;
  if (port >= std::ssize(paths_)) {
    ReportOpenFailure(port, "no device", OpenResult::kMissing);
    return false;
  }

  if (const OpenResult result = kept ? OpenResult::kOpened : TryOpen(*port_, paths_[port]);
      result != OpenResult::kOpened) {
    ReportOpenFailure(port, paths_[port], result);
    return false;
  }
  int lines = 0;
  has_modem_lines_ = ioctl(port_->handle(), TIOCMGET, &lines) == 0;
  AskForLowLatency(port_->handle());
  wire_free_at_ = {};
  sent_at_this_rate_ = false;
  SetModemOutputs(false);  // the system has switched them on
  return true;
}

void SerialPort::SetBaudRate(std::uint32_t rate) {
  const bool drained = Drain();
  if (rate == rate_) return;
  // Only bytes sent at the old rate can be late, and a pseudo-terminal (no modem lines) has no
  // adapter: what it has taken has been read at the other end.
  if (drained && sent_at_this_rate_ && has_modem_lines_) clock_.Sleep(kAdapterLag);
  sent_at_this_rate_ = false;
  rate_ = rate;
  port_->setBaudRate(static_cast<qint32>(rate));
}

void SerialPort::SetModemOutputs(bool dtr_and_rts) {
  Drain();
  if (!has_modem_lines_ || !port_->isOpen()) return;
  port_->setDataTerminalReady(dtr_and_rts);
  port_->setRequestToSend(dtr_and_rts);
}

ModemInputs SerialPort::ReadModemInputs() {
  if (!port_->isOpen()) return {};
  if (!has_modem_lines_) return {.dsr = true, .cts = true};
  const QSerialPort::PinoutSignals pins = port_->pinoutSignals();
  return {.dsr = pins.testFlag(QSerialPort::DataSetReadySignal),
          .cts = pins.testFlag(QSerialPort::ClearToSendSignal)};
}

bool SerialPort::Send(std::span<const std::uint8_t> bytes) {
  if (!port_->isOpen()) return false;
  wire_free_at_ = std::max(wire_free_at_, clock_.Now()) + WireTime(bytes.size(), rate_);
  sent_at_this_rate_ = true;
  return port_->write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) >= 0;
}

bool SerialPort::Drain() {
  Duration give_up_at = clock_.Now() + kStallLimit;
  std::size_t before = SIZE_MAX;
  for (std::size_t unsent = CountUnsent(); unsent != 0; unsent = CountUnsent()) {
    if (unsent < before) {
      give_up_at = clock_.Now() + kStallLimit + WireTime(std::min(unsent, kDriverQueue), rate_);
    }
    if (clock_.Now() >= give_up_at) {
      // What has been reported as failed must not reach the programmer later.
      port_->clear(QSerialPort::Output);
      wire_free_at_ = {};
      return false;
    }
    before = unsent;
    clock_.Sleep(milliseconds(1));
  }
  // A pseudo-terminal has no wire; what it has taken is as good as delivered.
  if (has_modem_lines_) WaitUntilWireIsFree();
  return port_->isOpen();
}

std::optional<std::uint8_t> SerialPort::Receive(Duration timeout) {
  Duration give_up_at = std::max(wire_free_at_, clock_.Now()) + timeout;
  std::size_t before = SIZE_MAX;
  // Left to itself, Qt asks for room first. What finds none here stays in its queue.
  if (port_->isOpen() && port_->bytesToWrite() > 0) port_->flush();

  while (port_->isOpen()) {
    // Time is up only when the port was looked at afterwards: a repaint may take any time.
    const Duration looked_at = clock_.Now();
    char byte = 0;
    if (port_->bytesAvailable() == 0) {
      port_->waitForReadyRead(ToWaitMilliseconds(give_up_at - looked_at));
    }
    keep_alive_();
    if (port_->bytesAvailable() > 0 && port_->getChar(&byte)) {
      wire_free_at_ = {};  // the programmer answers only when it has heard everything
      return static_cast<std::uint8_t>(byte);
    }
    if (const std::size_t unsent = CountUnsent(); unsent != 0 && unsent < before) {
      give_up_at = std::max(give_up_at, clock_.Now() + WireTime(unsent, rate_) + timeout);
      before = unsent;
    }
    if (looked_at >= give_up_at) break;
  }
  return std::nullopt;
}

void SerialPort::DiscardInput() {
  if (port_->isOpen()) port_->clear(QSerialPort::Input);
}

// A terminal that has hung up refuses every request.
void SerialPort::CloseIfGone() {
  termios settings{};
  if (!port_->isOpen() || tcgetattr(port_->handle(), &settings) == 0) return;
  port_->close();
  wire_free_at_ = {};
}

std::size_t SerialPort::CountUnsent() {
  CloseIfGone();
  if (!port_->isOpen()) return 0;
  // A flush into a full queue counts as an error with Qt, so it waits for room instead.
  if (port_->bytesToWrite() > 0) port_->waitForBytesWritten(0);
  int in_driver = 0;
  ioctl(port_->handle(), TIOCOUTQ, &in_driver);
  return port_->bytesToWrite() + in_driver;
}

// The estimate passes most of the time with the windows alive; the driver has the last word.
void SerialPort::WaitUntilWireIsFree() {
  clock_.Sleep(wire_free_at_ - clock_.Now());
  if (port_->isOpen()) tcdrain(port_->handle());
}

}  // namespace korvane
