// Keeps the chip in the socket between runs. The file holds the chip's contents and nothing else;
// its locks, encryption table and PIC words go into a text file beside it, "<file>.state".
#pragma once

#include <filesystem>

#include "simulator/chip.h"

namespace korvane::sim {

// A file that does not exist is a blank chip. Both throw std::runtime_error when they fail.
Chip LoadChip(const std::filesystem::path& file);
void SaveChip(const std::filesystem::path& file, const Chip& chip);

}  // namespace korvane::sim
