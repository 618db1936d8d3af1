/*
 * Gives tests a throwaway directory and helpers that move whole files and byte vectors. A read,
 * slice or tool that goes wrong marks the test as failed and lets it run on.
 */
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace korvane::test {

ScratchDirectory::ScratchDirectory() {
  // mkdtemp writes the name it picked over the six X's, so the string holds the real path
  // afterwards.
  std::string name = std::filesystem::temp_directory_path() / "korvane-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  path_ = name;
}

ScratchDirectory::~ScratchDirectory() {
  // With an error code remove_all reports instead of throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const Path& path, std::string_view contents) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

std::string ReadFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

Bytes RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(count);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

Bytes Slice(const Bytes& bytes, std::size_t start, std::size_t count) {
  // Of 10 bytes, start 8 with count 2 passes, since 10 is not above 10; count 3 is refused.
  if (start + count > bytes.size()) {
    ADD_FAILURE() << "there are only " << bytes.size() << " bytes";
    return {};
  }
  return {bytes.data() + start, bytes.data() + start + count};
}

void RunTool(const Path& directory, const std::string& command) {
  EXPECT_EQ(std::system(("cd '" + directory.string() + "' && " + command).c_str()), 0) << command;
}

}  // namespace korvane::test
