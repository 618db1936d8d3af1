// One type in the device table of a logic-device program, and the geometry of its fuses.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "framework/link/driver.h"
#include "framework/operations/device_table.h"

namespace korvane::logic {

// The lengths of the fuse groups that follow the arrays. Each is one line of a JEDEC file.
class Sections {
 public:
  constexpr Sections() = default;
  constexpr Sections(std::initializer_list<int> lengths) {
    for (const int length : lengths) lengths_.at(count_++) = length;
  }

  [[nodiscard]] constexpr auto begin() const { return lengths_.begin(); }
  [[nodiscard]] constexpr auto end() const { return lengths_.begin() + count_; }

 private:
  std::array<int, 9> lengths_{};
  int count_ = 0;
};

// A small PAL is a subset of a larger physical array, and its JEDEC numbering leaves out the rows
// and columns that it lacks. The maps give the physical place of each JEDEC column, row and extra.
struct FuseLayoutMap {
  int PhysColumns = 0;
  int PhysRows = 0;
  int PhysExtras = 0;
  std::span<const std::uint8_t> ColumnMap;
  std::span<const std::uint8_t> RowMap;
  std::span<const std::uint8_t> ExtraMap;
};

struct FuseArray {
  int columns = 0;
  int rows = 0;
};

// The fuses in JEDEC order: the main array, a second array, then the sections.
struct Geometry {
  int columns = 0;
  int rows = 0;
  int or_columns = 0;  // after each row of the main array, a line of this many OR fuses
  FuseArray second_array;
  Sections sections;

  int EditorRowWidth = columns;
  const FuseLayoutMap* layout = nullptr;  // none: the editor shows the fuses in JEDEC order
};

constexpr int FuseCount(const Geometry& geometry) {
  int count = (geometry.columns + geometry.or_columns) * geometry.rows +
              geometry.second_array.columns * geometry.second_array.rows;
  for (const int length : geometry.sections) count += length;
  return count;
}

// A table states only what its program reads.
struct DeviceTraits {
  Driver driver;                // where the program has more than one
  std::uint8_t DeviceCode = 0;  // where the driver knows a type by a code, not by its index
  bool Erasable = false;        // where the program offers Erase for some types only
  bool SecurityFlag = true;
  std::string_view AdaptorName = "NONE";
};

struct DeviceRecord {
  std::string_view TypeName;
  Geometry geometry;
  DeviceTraits traits;
};

constexpr bool IsErasable(const DeviceRecord& device) { return device.traits.Erasable; }
constexpr bool HasSecurity(const DeviceRecord& device) { return device.traits.SecurityFlag; }

// For a table's static_assert: every type fits the program's fuse map, and a layout places every
// fuse inside its physical array.
template <std::size_t N>
constexpr bool FitsFuseMap(const Manufacturer<DeviceRecord> (&table)[N], int FuseMapSize) {
  const auto places = [](std::span<const std::uint8_t> map, int count, int limit) {
    int previous = -1;
    for (const int place : map) {
      if (place <= previous || place >= limit) return false;
      previous = place;
    }
    return std::ssize(map) == count;
  };
  for (const auto& manufacturer : table) {
    for (const DeviceRecord& device : manufacturer.records) {
      const Geometry& geometry = device.geometry;
      if (FuseCount(geometry) > FuseMapSize) return false;
      if (geometry.layout == nullptr) continue;
      const FuseLayoutMap& layout = *geometry.layout;
      const int extras = FuseCount(geometry) - geometry.columns * geometry.rows;
      if (!places(layout.ColumnMap, geometry.columns, layout.PhysColumns) ||
          !places(layout.RowMap, geometry.rows, layout.PhysRows) ||
          !places(layout.ExtraMap, extras, layout.PhysExtras)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace korvane::logic
