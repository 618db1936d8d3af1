// The simulator's firmware for all the programs, made from their device tables.
#pragma once

#include <map>
#include <string>

namespace korvane::sim {

// The contents of MON.BIN and of every driver file, by file name.
std::map<std::string, std::string> FirmwareFiles();

}  // namespace korvane::sim
