#include "simulator/firmware/firmware_files.h"

#include "framework/devices/devices.h"
#include "logic/ambrel/devices.h"
#include "logic/bessin/devices.h"
#include "logic/calmet/devices.h"
#include "logic/mordane/devices.h"
#include "logic/nessel/devices.h"
#include "logic/orrin/devices.h"
#include "logic/qualen/devices.h"
#include "logic/rastel/devices.h"
#include "logic/sorvin/devices.h"
#include "logic/tulvar/devices.h"
#include "logic/ursel/devices.h"
#include "logic/vandry/devices.h"
#include "logic/yarrel/devices.h"
#include "logic/zorvel/devices.h"
#include "memory/brusk/devices.h"
#include "memory/cardow/devices.h"
#include "memory/delmor/devices.h"
#include "memory/eskel/devices.h"
#include "memory/farrin/devices.h"
#include "memory/gorvath/devices.h"
#include "memory/hestor/devices.h"
#include "memory/istrel/devices.h"
#include "memory/jessom/devices.h"
#include "memory/kestin/devices.h"
#include "memory/lurrow/devices.h"
#include "simulator/firmware/driver_set.h"

namespace korvane::sim {
namespace {

constexpr MemoryDrivers kMemoryPrograms[] = {
    {alvern::kDeviceTable},
    {memory::brusk::kDeviceTable, Dialect::kPic},
    {memory::cardow::kDeviceTable},
    {memory::delmor::kDeviceTable, Dialect::kFlash, Cells::kOverwrittenUnlessErased},
    {memory::eskel::kDeviceTable},
    {memory::farrin::kDeviceTable, Dialect::kPaged, Cells::kOverwritten},
    {memory::gorvath::kDeviceTable},
    {memory::hestor::kDeviceTable},
    {memory::istrel::kDeviceTable},
    {memory::jessom::kDeviceTable},
    {memory::kestin::kDeviceTable, Dialect::kWhole},
    {memory::lurrow::kDeviceTable},
};

constexpr LogicDrivers kLogicPrograms[] = {
    {.table = logic::mordane::kDeviceTable,
     .selected_by = SelectedBy::kDeviceCode,
     .dialect = Dialect::kEpld},
    {.table = logic::nessel::kDeviceTable, .selected_by = SelectedBy::kDeviceCode},
    {.table = logic::orrin::kDeviceTable, .driver = logic::orrin::kDriver, .all_erasable = true},
    {.table = logic::qualen::kDeviceTable, .driver = logic::qualen::kDriver},
    {.table = logic::rastel::kDeviceTable, .driver = logic::rastel::kDriver, .all_erasable = true},
    {.table = logic::sorvin::kDeviceTable, .driver = logic::sorvin::kDriver},
    {.table = logic::tulvar::kDeviceTable, .driver = logic::tulvar::kDriver, .all_erasable = true},
    {.table = logic::ursel::kDeviceTable, .driver = logic::ursel::kDriver, .all_erasable = true},
    {.table = logic::vandry::kDeviceTable, .driver = logic::vandry::kDriver},
    {.table = logic::yarrel::kDeviceTable, .driver = logic::yarrel::kDriver},
    {.table = logic::zorvel::kDeviceTable, .driver = logic::zorvel::kDriver},
    {.table = logic::ambrel::kDeviceTable, .driver = logic::ambrel::kDriver, .all_erasable = true},
    {.table = logic::bessin::kDeviceTable, .driver = logic::bessin::kDriver, .all_erasable = true},
    {.table = logic::calmet::kDeviceTable,
     .selected_by = SelectedBy::kDriverAlone,
     .all_erasable = true},
};

}  // namespace

std::map<std::string, std::string> FirmwareFiles() {
  DriverSet set;
  for (const MemoryDrivers& program : kMemoryPrograms) set.Add(program);
  for (const LogicDrivers& program : kLogicPrograms) set.Add(program);

  std::map<std::string, std::string> files = {{"MON.BIN", MonitorFile()}};
  for (const auto& [name, driver] : set.drivers()) files[name + ".bin"] = WriteDriverFile(driver);
  return files;
}

}  // namespace korvane::sim
