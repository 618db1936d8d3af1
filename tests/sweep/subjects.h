// The programs that are swept. Each is the shipped one, but for its device table: that has a single
// manufacturer, two of whose types have been made tiny, with driver files to match.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/driver_description.h"
#include "tests/support/rig.h"

namespace korvane::test::sweep {

struct Extent {
  std::size_t start = 0;
  std::size_t count = 0;
};

// How a chip's contents lie in the programmer's buffer.
enum class Cells { kBytes, kWords, kFuses, kPackedFuses };

struct Type {
  std::string_view name;
  Cells cells = Cells::kBytes;
  std::uint32_t size = 0;  // in device addresses; of packed fuses, the bytes of their image
  std::string driver_file;
  sim::DriverDescription driver;
  std::vector<Extent> annex;      // buffer bytes that go with the chip's own
  std::vector<Extent> uncounted;  // buffer bytes that the checksum leaves out

  [[nodiscard]] bool is_logic() const { return cells >= Cells::kFuses; }
  [[nodiscard]] std::size_t width() const { return cells == Cells::kWords ? 2 : 1; }
};

struct Subject {
  std::string_view name;
  std::string_view manufacturer;
  std::array<Type, 2> types;  // it starts with the first
  std::function<void(Rig&)> start;
};

extern const Subject kAlvern;  // with lock bits and an encryption table
extern const Subject kAlvernErasable;
extern const Subject kAlvernWithSecurity;
extern const Subject kBrusk;
extern const Subject kCardow;
extern const Subject kDelmor;
extern const Subject kEskel;
extern const Subject kFarrin;
extern const Subject kGorvath;  // smaller than a page, as each of its transfers moves a whole chip
extern const Subject kGorvathWithTable;
extern const Subject kHestor;
extern const Subject kIstrel;
extern const Subject kJessom;  // with a second pass
extern const Subject kKestin;
extern const Subject kLurrow;

// Orrin's other sisters put the same bytes on the line as Orrin, or as Sorvin in their Auto.
extern const Subject kBessin;
extern const Subject kCalmet;
extern const Subject kMordane;
extern const Subject kMordanePacked;
extern const Subject kNessel;
extern const Subject kOrrin;
extern const Subject kSorvin;

}  // namespace korvane::test::sweep
