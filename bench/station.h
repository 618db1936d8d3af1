// A whole program as its executable runs it: on the real serial port, clock and desktop. Only the
// programmer is simulated.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "bench/exchanges.h"
#include "bench/meter.h"
#include "bench/served_programmer.h"
#include "bench/user.h"
#include "framework/shell/shell.h"
#include "platform/serial/serial_port.h"
#include "tests/support/scratch.h"

namespace korvane::bench {

// A program, and the chip that it is set to.
struct Setting {
  std::unique_ptr<Shell> (*start)(Host& host);
  std::string_view manufacturer;
  std::string_view type;
};

template <const auto& kDefinition>
std::unique_ptr<Shell> StartProgram(Host& host) {
  return InitInstance(host, kDefinition);
}

// There can be only one at a time, because a desktop has one main window.
class Station {
 public:
  Station(ui::Desktop& desktop, const Setting& setting, Pace pace);

  [[nodiscard]] QWidget& main_window() const;
  [[nodiscard]] const Path& directory() const { return scratch_.path(); }

  // A command of the main window, with a script for each of its dialogs.
  void Give(int command, std::initializer_list<Script> scripts);
  // The same, with an End() as soon as the command is over.
  void GiveAndEnd(int command, std::initializer_list<Script> scripts);

  // The meter's reading and the exchanges cover what lies between these two.
  void Begin();
  void End();
  [[nodiscard]] const Exchanges& exchanges() const { return exchanges_; }

  ServedProgrammer programmer;
  BareLoop bare_loop{programmer.path()};
  Meter meter;

 private:
  test::ScratchDirectory scratch_;
  SystemClock clock_;
  SerialPort port_;
  RecordingLine line_{port_};
  Host host_;
  User user_;
  std::unique_ptr<Shell> shell_;
  Exchanges exchanges_;
};

}  // namespace korvane::bench
