// The shape of a compiled-in device table, whatever the edition's record holds.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace korvane {

template <typename Record>
struct Manufacturer {
  std::string_view ManufacturerName;
  std::span<const Record> records;
  // Only the first TypeCount records are offered. With none, record 0 is a placeholder.
  std::size_t TypeCount = records.size();
  // The type that is selected until the user chooses another.
  std::size_t first_choice = 0;
};

// The order matters: settings files hold indexes into it, and some drivers are sent them.
template <typename Record>
using DeviceTable = std::span<const Manufacturer<Record>>;

// Where a type of that name stands among the records; past their end when it is not there.
template <typename Record>
constexpr std::size_t IndexOfType(std::span<const Record> records, std::string_view name) {
  std::size_t index = 0;
  while (index < records.size() && records[index].TypeName != name) ++index;
  return index;
}

template <typename Record, std::size_t N>
constexpr std::size_t CountTypes(const Manufacturer<Record> (&table)[N]) {
  std::size_t count = 0;
  for (const Manufacturer<Record>& manufacturer : table) count += manufacturer.TypeCount;
  return count;
}

}  // namespace korvane
