// How a device table names the firmware that serves a type.
#pragma once

#include <string_view>

namespace korvane {

// A driver with this id is sent every time it is asked for.
inline constexpr int kNoDriverId = 0;

struct Driver {
  // The file's name without its extension; unique among all the programs, whose firmware files
  // share one directory.
  std::string_view DriverName;
  // The download is skipped while the programmer holds a driver of the same id.
  int DriverId = kNoDriverId;
};

}  // namespace korvane
