// Files read and written in one piece. Both throw std::runtime_error when they fail.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane::sim {

std::string ReadWholeFile(const std::filesystem::path& file);

// Whoever reads the file meanwhile sees the old contents or the new, never a part.
void WriteWholeFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace korvane::sim
