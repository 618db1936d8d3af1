/*
 * Looks files up by name, reads them through a descriptor and replaces them in one step.
 * FindProgramPlaces gathers the directories that FindFile then searches in turn. The constructor
 * of OutputFile settles how the output is made: a regular or new file gets a draft in the target's
 * own directory, while an existing target of another kind is opened itself. Commit then writes,
 * and for a draft also flushes, closes and renames. Discard serves both a failed Commit and the
 * destructor.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/text.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

Path ConfigHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A variable that is set but empty counts as unset.
  if (config != nullptr && *config != '\0') return config;
  const char* home = std::getenv("HOME");
  return Path(home != nullptr ? home : ".") / ".config";
}

// A symbolic link is written through, not replaced.
Path FollowLinks(const Path& path) {
  std::error_code error;
  Path resolved = fs::weakly_canonical(path, error);
  // When the path can't be resolved, it is used as it was given.
  return error ? path : resolved;
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing counts as a failure; trying again could loop for ever.
    if (written <= 0) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

}  // namespace

ProgramPlaces FindProgramPlaces() {
  std::error_code error;
  const Path executable = fs::read_symlink("/proc/self/exe", error);
  return {.module_name = ToUpper(executable.filename().string()) + ".EXE",
          .current_directory = fs::current_path(error),
          .program_directory = executable.parent_path(),
          .config_directory = ConfigHome() / "korvane"};
}

std::optional<Path> FindFileIn(const Path& directory, std::string_view name) {
  std::error_code error;
  // The exact spelling wins. Otherwise the first match in directory order is taken, and that order
  // is not sorted.
  if (fs::is_regular_file(directory / name, error)) return directory / name;

  const std::string wanted = ToUpper(name);
  // On an error the iterator becomes equal to the end, so an unreadable directory simply yields no
  // file.
  for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
    if (ToUpper(entry->path().filename().string()) == wanted && entry->is_regular_file(error)) {
      return entry->path();
    }
  }
  return std::nullopt;
}

std::optional<Path> FindFile(const ProgramPlaces& places, std::string_view name) {
  if (auto found = FindFileIn(places.current_directory, name)) return found;
  return FindFileIn(places.program_directory, name);
}

bool FileExists(const Path& path) { return access(path.c_str(), F_OK) == 0; }

bool CanReplaceFile(const Path& path) {
  const Path target = FollowLinks(path);
  // The added "." stands for the current directory when the target has no directory part. Renaming
  // needs write access to the directory alone, so the file's own permission is asked for
  // separately.
  return access((target.parent_path() / ".").c_str(), W_OK) == 0 &&
         (!FileExists(target) || access(target.c_str(), W_OK) == 0);
}

InputFile::InputFile(const Path& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status {};
  if (!is_open()) {
    error_ = errno;
  } else if (fstat(descriptor_, &status) == 0) {
    size_ = status.st_size;
  }
}

InputFile::~InputFile() {
  if (is_open()) close(descriptor_);
}

std::optional<std::size_t> InputFile::Read(std::span<std::uint8_t> block) {
  std::size_t filled = 0;
  while (filled < block.size()) {
    const ssize_t count = read(descriptor_, block.data() + filled, block.size() - filled);
    // Zero means the end of the file. Short reads are continued, so a result smaller than the
    // block tells the caller that the end was reached.
    if (count == 0) break;
    if (count > 0) {
      filled += count;
    } else if (errno != EINTR) {
      error_ = errno;
      return std::nullopt;
    }
  }
  return filled;
}

OutputFile::OutputFile(const Path& path) : target_(FollowLinks(path)) {
  struct stat existing {};
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    descriptor_ = open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    return;
  }
  // errno still comes from the stat above; a call placed in between could overwrite it.
  if ((!exists && errno != ENOENT) || !CanReplaceFile(target_)) return;

  for (int attempt = 0; attempt < 100; ++attempt) {
    const Path draft = target_.parent_path() / Format(".korvane-%d-%d", getpid(), attempt);
    // O_EXCL refuses a name that exists, so another draft is not overwritten. Process 4711 tries
    // .korvane-4711-0, then .korvane-4711-1; an error other than EEXIST ends the search.
    descriptor_ = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (is_open()) draft_ = draft;
    if (is_open() || errno != EEXIST) break;
  }
  // A replaced file passes its permissions on to the draft, and fchmod is not subject to the umask
  // that open applied.
  if (is_open() && exists) fchmod(descriptor_, existing.st_mode & 0777);
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() {
  // The descriptor is marked closed first, so the destructor can call this again after a failed
  // Commit without closing a number that has been reused.
  if (is_open()) close(std::exchange(descriptor_, -1));
  if (!draft_.empty()) unlink(draft_.c_str());
  draft_.clear();
}

bool OutputFile::Commit(std::span<const std::uint8_t> contents) {
  if (!is_open()) return false;
  if (!WriteAll(descriptor_, contents)) {
    Discard();
    return false;
  }
  // A directly written target stays open until the destructor closes it.
  if (draft_.empty()) return true;

  // Some file systems report a full disk only when the data is flushed or the file is closed.
  if (fsync(descriptor_) != 0 || close(std::exchange(descriptor_, -1)) != 0 ||
      rename(draft_.c_str(), target_.c_str()) != 0) {
    Discard();
    return false;
  }
  draft_.clear();
  return true;
}

bool OutputFile::Commit(std::string_view contents) {
  return Commit({reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()});
}

}  // namespace korvane
