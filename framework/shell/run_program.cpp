/*
 * Sets up signals, desktop, clock and serial port, starts the program on them and runs the
 * desktop's loop until it ends.
 */
#include "framework/shell/run_program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/serial/serial_port.h"
#include "platform/ui/termination.h"

namespace korvane {

int RunProgram(int argc, char** argv, const std::function<std::unique_ptr<Shell>(Host&)>& start) {
  if (!ui::Desktop::IsAvailable()) {
    std::fputs("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
    return EXIT_FAILURE;
  }
  std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes then fails a save as a full disk does
  ui::BlockTerminationSignals();
  ui::Desktop desktop(argc, argv);
  const ui::TerminationWatch watch(desktop);

  const KeepAlive keep_alive = [&desktop] { desktop.KeepAlive(); };
  SystemClock clock(keep_alive);
  SerialPort line(FindSerialPorts(), keep_alive);
  Host host{line, clock, desktop, desktop, FindProgramPlaces()};

  // Declared last and so destroyed first, while the host, port and desktop that it was started on
  // still exist.
  const std::unique_ptr<Shell> shell = start(host);
  // If the user quit during the start, the loop is not entered, and the exit code is still
  // success.
  if (!shell->exited) desktop.Run();
  return EXIT_SUCCESS;
}

}  // namespace korvane
