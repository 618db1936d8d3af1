// vorn5-sim as a child process, which ends with this object at the latest.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace korvane::test {

class SimulatorProcess {
 public:
  // Returns once the simulator serves its port. Throws when it can't be started.
  explicit SimulatorProcess(std::vector<std::string> arguments = {});
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;
  ~SimulatorProcess();

  [[nodiscard]] const std::string& port() const { return port_; }

  // Waits for the next line that it prints; empty once it has ended.
  std::string ReadLine();

  // It stops reading and answering, but its port stays.
  void Freeze() const;
  // As when a USB adapter is pulled out: the port goes too.
  void Kill();

 private:
  pid_t pid_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
  std::string port_;
};

}  // namespace korvane::test
