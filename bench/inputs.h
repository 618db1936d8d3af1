// Data files with random contents, and the outside tool that writes some of them.
#pragma once

#include <cstddef>
#include <string>

#include "platform/files.h"

namespace korvane::bench {

inline constexpr std::size_t kK = 1024;

// Converts a file. No shell is involved, so this can be timed.
void Objcopy(const std::string& from_format, const Path& from, const std::string& to_format,
             const Path& to);

// Both hold test::RandomBytes(size). `format` is objcopy's name for it: "ihex" or "srec".
Path MakeBinaryFile(const Path& directory, std::size_t size);
Path MakeHexFile(const Path& directory, std::size_t size, const std::string& format);

Path MakeJedecFile(const Path& directory, std::size_t fuses);

}  // namespace korvane::bench
