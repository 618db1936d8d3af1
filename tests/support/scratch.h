// Files for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace korvane::test {

using Bytes = std::vector<std::uint8_t>;

// A directory of its own, which goes with all that is in it.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  [[nodiscard]] const Path& path() const { return path_; }

 private:
  Path path_;
};

void WriteFile(const Path& path, std::string_view contents);
std::string ReadFile(const Path& path);

inline std::string ToText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The same bytes for the same seed.
Bytes RandomBytes(std::size_t count, unsigned seed = 1);

Bytes Slice(const Bytes& bytes, std::size_t start, std::size_t count);

// Runs an outside tool in `directory`, and fails the test unless it succeeds.
void RunTool(const Path& directory, const std::string& command);

}  // namespace korvane::test
