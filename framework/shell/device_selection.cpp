#include "framework/shell/device_selection.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/text.h"
#include "platform/ui/dialog.h"

namespace korvane {
namespace {

// A list whose lines each carry their index in the table, and the text that names its choice.
class NameList {
 public:
  NameList(ui::Dialog& box, int list, int text) : box_(box), list_(list), text_(text) {}

  void Fill(const std::vector<std::string_view>& names, ListOrder order, std::size_t chosen) {
    names_ = names;
    indexes_.resize(names.size());
    std::iota(indexes_.begin(), indexes_.end(), 0);
    if (order == ListOrder::kByName) {
      std::ranges::stable_sort(indexes_, {}, [&](std::size_t i) { return ToUpper(names[i]); });
    }
    std::vector<std::string> lines;
    for (const std::size_t index : indexes_) lines.emplace_back(names[index]);
    box_.SetItems(list_, lines);
    box_.Select(list_, std::ranges::find(indexes_, chosen) - indexes_.begin());
    Choose(chosen);
  }

  void FollowSelection() {
    if (const auto line = box_.Selection(list_)) Choose(indexes_[*line]);
  }

  [[nodiscard]] std::size_t chosen() const { return chosen_; }

 private:
  void Choose(std::size_t index) {
    chosen_ = index;
    if (!names_.empty()) box_.SetText(text_, names_[index]);
  }

  ui::Dialog& box_;
  int list_;
  int text_;
  std::vector<std::string_view> names_;
  std::vector<std::size_t> indexes_;
  std::size_t chosen_ = 0;
};

ui::DialogTemplate MfrTypeBox(const DeviceSelection& selection) {
  std::size_t maker_columns = 14;
  std::size_t type_columns = 18;
  for (const auto& manufacturer : selection.manufacturers) {
    maker_columns = std::max(maker_columns, manufacturer.ManufacturerName.size() + 2);
    for (const auto name : manufacturer.type_names) {
      type_columns = std::max(type_columns, name.size() + 2);
    }
  }
  const auto column = [](std::string_view name, int text, std::string_view title, int list,
                         int columns) {
    return ui::Column({ui::Row({ui::Label(name), ui::Text(text, columns)}), ui::Label(title),
                       ui::List(list, columns, 12)});
  };
  return {
      "Mfr./Type  Select",
      {ui::Row({column("Mfr.:", kManufacturerText, "Mfr. List :", kManufacturerList, maker_columns),
                column("Type:", kTypeText, "Type List :", kTypeList, type_columns)}),
       ui::OkCancel()}};
}

void MFRTYPEWNDPROC(ui::Dialog& box, NameList& makers, NameList& types, DeviceSelection& selection,
                    ListOrder order, const std::function<void()>& apply) {
  const auto list_types = [&, order] {
    const auto& manufacturer = selection.manufacturers[makers.chosen()];
    types.Fill(manufacturer.type_names, order, manufacturer.SelectedType);
    if (manufacturer.type_names.empty()) box.SetText(kTypeText, manufacturer.placeholder);
  };
  std::vector<std::string_view> names;
  for (const auto& entry : selection.manufacturers) names.push_back(entry.ManufacturerName);
  makers.Fill(names, order, selection.SelectedManufacturer);
  list_types();

  box.OnCommand(kManufacturerList, [&makers, list_types] {
    makers.FollowSelection();
    list_types();
  });
  box.OnCommand(kTypeList, [&] { types.FollowSelection(); });
  box.OnDoubleClick(kTypeList, [&] { box.SendCommand(ui::kOk); });
  box.OnCommand(ui::kOk, [&] {
    selection.SelectedManufacturer = makers.chosen();
    selection.manufacturers[makers.chosen()].SelectedType = types.chosen();
    apply();
    box.End();
  });
}

}  // namespace

void RunMfrTypeBox(ui::Desktop& desktop, DeviceSelection& selection, ListOrder order,
                   const std::function<void()>& apply) {
  ui::Dialog box(desktop, MfrTypeBox(selection));
  NameList makers(box, kManufacturerList, kManufacturerText);
  NameList types(box, kTypeList, kTypeText);
  MFRTYPEWNDPROC(box, makers, types, selection, order, apply);
  box.Run();
}

}  // namespace korvane
