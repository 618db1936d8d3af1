// Files: finding them by bare name, reading them in blocks, and replacing them whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

using Path = std::filesystem::path;

// Where the running program stands.
struct ProgramPlaces {
  std::string module_name;  // "ALVERN.EXE"
  Path current_directory;
  Path program_directory;
  Path config_directory;  // the user's own; it may not exist yet
};

ProgramPlaces FindProgramPlaces();

// Both ignore case. The second looks in the current directory, then in the program's.
std::optional<Path> FindFileIn(const Path& directory, std::string_view name);
std::optional<Path> FindFile(const ProgramPlaces& places, std::string_view name);

bool FileExists(const Path& path);

// Whether an OutputFile could be made for this path.
bool CanReplaceFile(const Path& path);

class InputFile {
 public:
  explicit InputFile(const Path& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  [[nodiscard]] bool is_open() const { return descriptor_ >= 0; }
  [[nodiscard]] std::uint64_t size() const { return size_; }
  // The system's code for the failed open or read; 0 while all is well.
  [[nodiscard]] int error() const { return error_; }

  // Fills the block, or as much of it as the file still holds. No value: a read error.
  [[nodiscard]] std::optional<std::size_t> Read(std::span<std::uint8_t> block);

 private:
  int descriptor_ = -1;
  int error_ = 0;
  std::uint64_t size_ = 0;
};

// A file is written beside its target and renamed into place. Until Commit has succeeded, an
// existing file stays as it was and no partial one is left; one that fails takes its draft away
// at once, before the caller tells of it.
class OutputFile {
 public:
  explicit OutputFile(const Path& path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  [[nodiscard]] bool is_open() const { return descriptor_ >= 0; }

  [[nodiscard]] bool Commit(std::span<const std::uint8_t> contents);
  [[nodiscard]] bool Commit(std::string_view contents);

 private:
  void Discard();

  int descriptor_ = -1;
  Path target_;
  Path draft_;  // empty for a device or a pipe, which is written directly
};

}  // namespace korvane
