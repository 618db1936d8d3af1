#include "simulator/firmware/driver_set.h"

#include <stdexcept>

#include "platform/text.h"

namespace korvane::sim {
namespace {

DriverDescription Describe(const MemoryDrivers& program, const DeviceRecord& device) {
  const DeviceTraits& traits = device.traits;
  return {
      .dialect = program.dialect,
      .overwrites = program.cells == Cells::kOverwritten ||
                    (program.cells == Cells::kOverwrittenUnlessErased && !traits.EraseFlag),
      .erasable = traits.EraseFlag,
      .second_pass = traits.SecondPass,
      .protection = traits.ProtectFlag,
      .security = traits.SecurityFlag,
      .lock_bits = static_cast<std::uint32_t>(traits.LockBitCount),
      .encryption = static_cast<std::uint32_t>(traits.EncryptionLength),
      .size = program.dialect == Dialect::kWhole ? device.DeviceSize : 0,
  };
}

// The bytes in the packed image of an EPLD, or 0 where its fuses travel one to a byte.
std::uint32_t PackedSize(std::uint8_t device_code) {
  switch (device_code) {
    case 30:
    case 34:
    case 35: return 812;
    case 31:
    case 32:
    case 33: return 2902;
    case 36: return 396;
    case 37: return 432;
    default: return 0;
  }
}

LogicType Describe(const LogicDrivers& program, const logic::DeviceRecord& device) {
  const std::uint32_t packed =
      program.dialect == Dialect::kEpld ? PackedSize(device.traits.DeviceCode) : 0;
  return {.size = packed != 0 ? packed : FuseCount(device.geometry),
          .packed = packed != 0,
          .erasable = program.all_erasable || device.traits.Erasable,
          .security = device.traits.SecurityFlag};
}

Selector SelectorOf(const LogicDrivers& program, std::size_t manufacturer, std::size_t type) {
  if (program.selected_by == SelectedBy::kDriverAlone) return {};
  const std::uint8_t code = program.table[manufacturer].records[type].traits.DeviceCode;
  return {static_cast<std::uint8_t>(manufacturer),
          program.selected_by == SelectedBy::kIndex ? static_cast<std::uint8_t>(type) : code};
}

}  // namespace

void DriverSet::Add(const MemoryDrivers& program) {
  for (const auto& manufacturer : program.table) {
    for (const DeviceRecord& device : manufacturer.records.first(manufacturer.TypeCount)) {
      Insert(device.traits.driver.DriverName, Describe(program, device));
    }
  }
  // A placeholder, or a type that is not offered, needs a file too but has no say in a shared one.
  for (const auto& manufacturer : program.table) {
    for (const DeviceRecord& device : manufacturer.records.subspan(manufacturer.TypeCount)) {
      const std::string name(device.traits.driver.DriverName);
      if (!drivers_.contains(name)) Insert(name, Describe(program, device));
    }
  }
}

void DriverSet::Add(const LogicDrivers& program) {
  std::map<std::string_view, DriverDescription> own;
  for (std::size_t m = 0; m < program.table.size(); ++m) {
    for (std::size_t t = 0; t < program.table[m].TypeCount; ++t) {
      const logic::DeviceRecord& device = program.table[m].records[t];
      const std::string_view name = device.traits.driver.DriverName;
      DriverDescription& driver = own[name.empty() ? program.driver.DriverName : name];
      driver.dialect = program.dialect;
      const LogicType type = Describe(program, device);
      if (driver.types.try_emplace(SelectorOf(program, m, t), type).first->second != type) {
        throw std::runtime_error(Format("%s has the selector of another type", device.TypeName));
      }
    }
  }
  for (const auto& [name, driver] : own) Insert(name, driver);
}

void DriverSet::Insert(std::string_view name, const DriverDescription& description) {
  const std::string folded = ToUpper(name);
  if (name.empty() || folded == "MON") {
    throw std::runtime_error(Format("a driver can't be named \"%s\"", name));
  }
  const auto [entry, added] = names_.try_emplace(folded, name);
  if (added) drivers_[entry->second] = description;
  if (entry->second != name || drivers_[entry->second] != description) {
    throw std::runtime_error(Format("two different drivers are named \"%s\"", name));
  }
}

}  // namespace korvane::sim
