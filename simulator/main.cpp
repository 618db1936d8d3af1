// vorn5-sim: a simulated programmer on a pseudo-terminal, with a console for its key and socket.
#include <sys/signalfd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "simulator/chip_file.h"
#include "simulator/descriptor.h"
#include "simulator/programmer.h"
#include "simulator/pty_server.h"

namespace korvane::sim {
namespace {

constexpr std::string_view kUsage =
    "usage: vorn5-sim [--memory 128|512] [--chip FILE]\n"
    "Prints the path of its port, then a line for each operation and each pass signal.\n"
    "  --memory  the buffer's size in K (default 512)\n"
    "  --chip    keep the chip in the socket in FILE between runs\n";
constexpr std::string_view kConsoleHelp =
    "Type \"start\" to press the start key, or \"new\" to put in a blank chip.\n";

struct Options {
  Memory memory = Memory::k512K;
  std::filesystem::path chip_file;
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
  if (arguments.size() % 2 != 0) return std::nullopt;
  Options options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    const std::string_view value = arguments[i + 1];
    if (name == "--memory" && (value == "128" || value == "512")) {
      options.memory = value == "128" ? Memory::k128K : Memory::k512K;
    } else if (name == "--chip" && !value.empty()) {
      options.chip_file = value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

void PrintLine(std::string_view line) { std::cout << line << '\n' << std::flush; }

// Returns a descriptor that becomes readable on SIGINT or SIGTERM.
int TakeOverSignals() {
  // Neither a closed output nor a console that belongs to another job may end or stop the service.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGTTIN, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  return signalfd(-1, &signals, SFD_CLOEXEC);
}

class Simulator {
 public:
  explicit Simulator(const Options& options)
      : chip_file_(options.chip_file), programmer_(options.memory) {
    if (!chip_file_.empty()) programmer_.chip() = LoadChip(chip_file_);
  }

  void Run() {
    const Descriptor signals(TakeOverSignals(), "signalfd");
    PtyServer server(programmer_, {.on_log = [this](const auto& lines) { Report(lines); }});
    server.Watch(STDIN_FILENO, [this] { return ReadConsole(); });
    server.Watch(signals.get(), [&] {
      server.Stop();
      return false;
    });
    PrintLine(server.path());
    server.Run();
  }

 private:
  // The file comes first: whoever sees a line may rely on it.
  void Report(const std::vector<std::string>& lines) const {
    if (!chip_file_.empty()) SaveChip(chip_file_, programmer_.chip());
    for (const std::string& line : lines) PrintLine(line);
  }

  // False at the end of the input, which also ends its last line.
  bool ReadConsole() {
    std::array<char, 256> input{};
    const ssize_t count = read(STDIN_FILENO, input.data(), input.size());
    const std::string_view text = count > 0 ? std::string_view(input.data(), count) : "\n";
    for (const char c : text) {
      if (c == '\n') {
        Obey(std::exchange(typed_, {}));
      } else {
        typed_ += c;
      }
    }
    return count > 0;
  }

  void Obey(const std::string& line) {
    std::string word;
    std::istringstream(line) >> word;
    if (word == "start") {
      programmer_.PressStartKey();
    } else if (word == "new") {
      programmer_.InsertBlankChip();
      Report({"new chip"});
    } else if (!word.empty()) {
      std::cerr << kConsoleHelp;
    }
  }

  std::filesystem::path chip_file_;
  Programmer programmer_;
  std::string typed_;
};

}  // namespace
}  // namespace korvane::sim

int main(int argc, char** argv) {
  namespace sim = korvane::sim;
  try {
    const std::optional<sim::Options> options = sim::ParseOptions({argv + 1, argv + argc});
    if (!options) {
      std::cerr << sim::kUsage << sim::kConsoleHelp;
      return 2;
    }
    sim::Simulator(*options).Run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "vorn5-sim: " << error.what() << '\n';
    return 1;
  }
}
