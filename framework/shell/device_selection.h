// The chosen manufacturer and type, and the dialog that chooses them.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/operations/device_table.h"
#include "platform/ui/desktop.h"

namespace korvane {

struct DeviceSelection {
  struct Entry {
    std::string_view ManufacturerName;
    std::vector<std::string_view> type_names;
    std::size_t SelectedType = 0;  // each manufacturer remembers its own
    std::string_view placeholder;  // names the record that stands in where no type is listed
  };

  std::vector<Entry> manufacturers;
  std::size_t SelectedManufacturer = 0;

  [[nodiscard]] const Entry& selected() const { return manufacturers[SelectedManufacturer]; }
};

template <typename Record>
DeviceSelection MakeSelection(DeviceTable<Record> table) {
  DeviceSelection selection;
  for (const Manufacturer<Record>& manufacturer : table) {
    DeviceSelection::Entry entry{manufacturer.ManufacturerName, {}, manufacturer.first_choice};
    for (const Record& record : manufacturer.records.first(manufacturer.TypeCount)) {
      entry.type_names.push_back(record.TypeName);
    }
    if (entry.type_names.empty()) entry.placeholder = manufacturer.records.front().TypeName;
    selection.manufacturers.push_back(entry);
  }
  return selection;
}

template <typename Record>
const Record& SelectedRecord(DeviceTable<Record> table, const DeviceSelection& selection) {
  return table[selection.SelectedManufacturer].records[selection.selected().SelectedType];
}

enum class ListOrder { kByName, kAsInTable };

// The controls of the Mfr/Type dialog.
inline constexpr int kManufacturerText = 1094;
inline constexpr int kTypeText = 1095;
inline constexpr int kManufacturerList = 1096;
inline constexpr int kTypeList = 1097;

// After OK has stored the choice, `apply` is called while the dialog is still up.
void RunMfrTypeBox(ui::Desktop& desktop, DeviceSelection& selection, ListOrder order,
                   const std::function<void()>& apply);

}  // namespace korvane
