/*
 * Starts the simulator as a child whose standard output comes back through a pipe. The first line
 * it prints is its port, and the constructor waits for that. A pid_ of 0 means that there is no
 * child to end, so Kill can be called again.
 */
#include "tests/support/simulator_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "simulator/descriptor.h"

namespace korvane::test {

SimulatorProcess::SimulatorProcess(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), KORVANE_BIN "/vorn5-sim");
  std::vector<char*> argv(arguments.size() + 1);
  for (std::size_t i = 0; i < arguments.size(); ++i) argv[i] = arguments[i].data();

  const sim::Descriptor nothing(open("/dev/null", O_RDONLY | O_CLOEXEC), "/dev/null");
  std::array<int, 2> ends{};
  sim::Checked(pipe2(ends.data(), O_CLOEXEC), "pipe");
  output_.reset(fdopen(ends[0], "r"));

  pid_ = sim::Checked(fork(), "fork");
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no simulator behind
    dup2(nothing.get(), STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(1);
  }
  // While this copy of the writing end is open, ReadLine gets no end of file when the child dies.
  close(ends[1]);

  port_ = ReadLine();
  if (port_.empty()) {
    // The destructor doesn't run for a constructor that throws.
    Kill();
    throw std::runtime_error(arguments[0] + " did not start");
  }
}

SimulatorProcess::~SimulatorProcess() { Kill(); }

std::string SimulatorProcess::ReadLine() {
  std::string line;
  for (int c = std::fgetc(output_.get()); c != EOF && c != '\n'; c = std::fgetc(output_.get())) {
    line += static_cast<char>(c);
  }
  return line;
}

void SimulatorProcess::Freeze() const {
  kill(pid_, SIGSTOP);
  // WUNTRACED makes this return once the child has stopped.
  waitpid(pid_, nullptr, WUNTRACED);
}

void SimulatorProcess::Kill() {
  if (pid_ == 0) return;
  kill(pid_, SIGKILL);
  waitpid(std::exchange(pid_, 0), nullptr, 0);
}

}  // namespace korvane::test
