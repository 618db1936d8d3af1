/*
 * Reads a file into a string in one go, and writes one through a draft beside it that is then
 * renamed over it.
 */
#include "simulator/whole_file.h"

#include <fstream>
#include <stdexcept>

namespace korvane::sim {

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::string contents(std::filesystem::file_size(file), '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(contents.data(), std::ssize(contents))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return contents;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path draft = file.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  stream << contents;
  // Closing flushes what is still buffered, so a failure there is seen by the check below, before
  // the rename can replace the old contents.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  std::filesystem::rename(draft, file);
}

}  // namespace korvane::sim
