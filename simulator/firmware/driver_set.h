// Turns device tables into driver descriptions, one for each driver name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/operations/device_record.h"
#include "logic/common/device_record.h"
#include "simulator/driver_description.h"

namespace korvane::sim {

// How a program's memory chips take data.
enum class Cells {
  kOneWay,                   // EPROM and flash: bits only go from 1 to 0
  kOverwritten,              // EEPROM and RAM
  kOverwrittenUnlessErased,  // flash where the type is erasable, otherwise EEPROM
};

struct MemoryDrivers {
  DeviceTable<DeviceRecord> table;
  Dialect dialect = Dialect::kPaged;
  Cells cells = Cells::kOneWay;
};

// What a logic program writes into the device register.
enum class SelectedBy {
  kIndex,
  kDeviceCode,
  kDriverAlone,  // both selector registers are 0
};

struct LogicDrivers {
  DeviceTable<logic::DeviceRecord> table;
  Driver driver;  // for the types that name none
  SelectedBy selected_by = SelectedBy::kIndex;
  bool all_erasable = false;
  Dialect dialect = Dialect::kPld;
};

// Add() throws std::runtime_error where one file would have to say two things. All the files share
// a directory that is searched without regard to case.
class DriverSet {
 public:
  void Add(const MemoryDrivers& program);
  void Add(const LogicDrivers& program);

  [[nodiscard]] const std::map<std::string, DriverDescription>& drivers() const { return drivers_; }

 private:
  void Insert(std::string_view name, const DriverDescription& description);

  std::map<std::string, DriverDescription> drivers_;
  std::map<std::string, std::string> names_;  // by their upper-case form
};

}  // namespace korvane::sim
