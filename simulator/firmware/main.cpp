// Writes the simulator's firmware files into a directory. The build runs it.
#include <filesystem>
#include <iostream>

#include "simulator/firmware/firmware_files.h"
#include "simulator/whole_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTDIR\n";
    return 2;
  }
  try {
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    for (const auto& [name, contents] : korvane::sim::FirmwareFiles()) {
      korvane::sim::WriteWholeFile(directory / name, contents);
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
  }
}
