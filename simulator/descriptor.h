// An owned file descriptor.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace korvane::sim {

// Passes on the result of a system call, or throws std::system_error when it is a failure.
inline int Checked(int result, const char* what) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), what);
  return result;
}

class Descriptor {
 public:
  Descriptor(int result, const char* what) : fd_(Checked(result, what)) {}
  ~Descriptor() { close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace korvane::sim
