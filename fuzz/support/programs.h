// The programs and their types, for the input to choose from.
#pragma once

#include <type_traits>
#include <vector>

#include "all_programs.h"
#include "fuzz/support/fuzz.h"

namespace korvane::fuzz {

// One of an edition: a MemoryProgram or a LogicProgram.
template <typename Program>
const Program& PickProgram(Input& input) {
  std::vector<const Program*> programs;
  ForEachProgram([&](const char* /*name*/, const auto& program) {
    if constexpr (std::is_same_v<decltype(program), const Program&>) programs.push_back(&program);
  });
  return *input.Pick(programs);
}

template <typename Visit>
void WithAnyProgram(Input& input, Visit visit) {
  if (input.ConsumeBool()) {
    visit(PickProgram<logic::LogicProgram>(input));
  } else {
    visit(PickProgram<MemoryProgram>(input));
  }
}

template <typename Record>
struct Type {
  std::string_view manufacturer;
  const Record* device;
};

template <typename Record>
Type<Record> PickType(Input& input, DeviceTable<Record> table) {
  std::vector<Type<Record>> types;
  for (const Manufacturer<Record>& maker : table) {
    for (const Record& device : maker.records.first(maker.TypeCount)) {
      types.push_back({maker.ManufacturerName, &device});
    }
  }
  return input.Pick(types);
}

}  // namespace korvane::fuzz
