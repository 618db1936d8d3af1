/*
 * Builds the constant subjects from the shipped program definitions. Memory and Logic each copy a
 * definition into a Variant, cut its device table down to one manufacturer and shrink the two
 * chosen types in place. For each type they also derive a driver description from the shipped
 * driver file, altered to the same size, so that the program and the simulated programmer agree.
 * The start function of a subject shares ownership of its Variant, since the program's table
 * points into it. All this runs during static initialization, so a name that cannot be found
 * throws before any test starts.
 */
#include "tests/sweep/subjects.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "all_programs.h"
#include "simulator/firmware/firmware_files.h"

namespace korvane::test::sweep {
namespace {

struct Choice {
  std::string_view manufacturer;
  std::array<std::string_view, 2> types;
};

// A copy of a program with one manufacturer, whose records can be changed.
template <typename Program, typename Record>
struct Variant {
  // The program's device table is made to point at this object's own manufacturer member, so a
  // copied or moved Variant would still refer to the old one. Its users therefore create it in
  // place with make_shared and pass the pointer around.
  Variant(const Program& shipped, const Choice& choice) : program(shipped) {
    const auto maker = std::ranges::find(shipped.devices, choice.manufacturer,
                                         &Manufacturer<Record>::ManufacturerName);
    if (maker == shipped.devices.end()) throw std::invalid_argument("no such manufacturer");
    records.assign(maker->records.begin(), maker->records.end());
    manufacturer = {choice.manufacturer, records, maker->TypeCount, IndexOf(choice.types[0])};
    program.devices = {&manufacturer, 1};
  }

  // Names must match in full. For an unknown name the result is records.size(), which the callers
  // turn into an exception by indexing with at().
  [[nodiscard]] std::size_t IndexOf(std::string_view type) const {
    return std::ranges::find(records, type, &Record::TypeName) - records.begin();
  }

  std::vector<Record> records;
  Manufacturer<Record> manufacturer;
  Program program;
};

using MemoryVariant = Variant<MemoryProgram, DeviceRecord>;
using LogicVariant = Variant<logic::LogicProgram, logic::DeviceRecord>;

// The firmware files are loaded once, on the first call. A driver name without a file throws,
// while a file that does not parse gives an empty description.
Type WithShippedDriver(std::string_view name, const Driver& driver) {
  static const auto kFirmware = sim::FirmwareFiles();
  const std::string file = std::string(driver.DriverName) + ".bin";
  return {.name = name,
          .driver_file = file,
          .driver = sim::ParseDriverFile(kFirmware.at(file)).value_or(sim::DriverDescription{})};
}

struct Shrinking {
  std::uint32_t size = 0x200;  // the second type is half as large again
  int EncryptionLength = 0;    // for types that have no table
  std::vector<Extent> uncounted;
};

// Changes the record that the program will read and returns the matching type for the simulator.
// The table length is only ever raised: a length of 32 gives a table to a type with none, and the
// default of 0 leaves the record as it was.
Type Shrink(DeviceRecord& record, std::uint32_t size, int EncryptionLength) {
  record.DeviceSize = size;
  record.traits.EncryptionLength = std::max(record.traits.EncryptionLength, EncryptionLength);

  Type type = WithShippedDriver(record.TypeName, record.traits.driver);
  type.size = type.driver.size = size;  // which also tells the two drivers apart
  type.driver.encryption = record.traits.EncryptionLength;
  if (record.traits.WordWide) {
    type.cells = Cells::kWords;
    // The ID follows the cells, which take two bytes per address: at 0x400 for a size of 0x200,
    // and at 0x600 for 0x300.
    type.annex = {{2 * size, 8}, {0x1FFE, 2}};  // the ID and the configuration word
  }
  return type;
}

Subject Memory(std::string_view name, const MemoryProgram& shipped, const Choice& choice,
               const Shrinking& shrinking = {}) {
  const auto variant = std::make_shared<MemoryVariant>(shipped, choice);
  Subject subject{name, choice.manufacturer};
  // The factor is 2/2 for the first type and 3/2 for the second, so 0x200 gives 0x200 and 0x300,
  // and 32 gives 32 and 48.
  for (const int i : {0, 1}) {
    subject.types[i] = Shrink(variant->records.at(variant->IndexOf(choice.types[i])),
                              shrinking.size * (2 + i) / 2, shrinking.EncryptionLength);
  }
  subject.types[0].uncounted = shrinking.uncounted;
  subject.start = [variant](Rig& rig) { rig.Start(variant->program); };
  return subject;
}

sim::Selector SelectorOf(const LogicVariant& variant, std::size_t index) {
  switch (variant.program.operations.selector) {
    case logic::Selector::kIndexes: return {0, static_cast<std::uint8_t>(index)};
    case logic::Selector::kDeviceCode: return {0, variant.records[index].traits.DeviceCode};
    case logic::Selector::kNone: break;
  }
  return {};
}

// A packed type keeps its size, which its layout depends on.
Type Shrink(LogicVariant& variant, std::size_t index, int rows) {
  logic::DeviceRecord& record = variant.records.at(index);
  const Driver& own = record.traits.driver;
  Type type =
      WithShippedDriver(record.TypeName, own.DriverName.empty() ? variant.program.driver : own);
  // The first type in the shipped driver file serves as the pattern, so the file must describe at
  // least one. Its packing decides below whether the size may be changed.
  sim::LogicType chip = type.driver.types.begin()->second;
  chip.security = record.traits.SecurityFlag;
  if (!chip.packed) {
    // Eight columns by the given rows, plus a section of 3: two rows make 19 fuses and three make
    // 27. The record and the simulated chip must get the same count.
    record.geometry = {.columns = 8, .rows = rows, .sections = {3}};
    chip.size = 8 * rows + 3;
  }
  type.cells = chip.packed ? Cells::kPackedFuses : Cells::kFuses;
  type.size = chip.size;
  type.driver.types = {{SelectorOf(variant, index), chip}};
  // Mordane's uploads store their closing prompt, and a packed image is 8 K whatever the device.
  if (type.driver.dialect == sim::Dialect::kEpld) {
    // A packed image is filled up to 0x2000 bytes, so the annex is whatever the chip leaves of
    // that. Otherwise it is the one byte after the last fuse, at offset 19 for a chip of two rows.
    type.annex = {{chip.size, chip.packed ? 0x2000 - chip.size : 1}};
  }
  return type;
}

Subject Logic(std::string_view name, const logic::LogicProgram& shipped, const Choice& choice) {
  const auto variant = std::make_shared<LogicVariant>(shipped, choice);
  Type first = Shrink(*variant, variant->IndexOf(choice.types[0]), 2);
  Type second = Shrink(*variant, variant->IndexOf(choice.types[1]), 3);
  // Both types are written under their driver's file name, so with a shared name the second file
  // replaces the first. Each description must then hold both types, whichever is written last.
  // merge moves over the entries whose selector the first does not have yet.
  if (first.driver_file == second.driver_file) {
    first.driver.types.merge(second.driver.types);
    second.driver = first.driver;
  }
  return {name, choice.manufacturer, {first, second}, [variant](Rig& rig) {
            rig.Start(variant->program);
          }};
}

}  // namespace

// clang-format off
const Subject kAlvern = Memory("Alvern", alvern::kDefinition, {"INTEL", {"87C52", "87C51"}});
const Subject kAlvernErasable =
    Memory("AlvernErasable", alvern::kDefinition, {"ATMEL", {"AT89C51", "AT89C55"}});
const Subject kAlvernWithSecurity =
    Memory("AlvernWithSecurity", alvern::kDefinition, {"INTEL", {"8751", "8755A"}});
const Subject kBrusk =
    Memory("Brusk", memory::brusk::kDefinition, {"MICROCHIP", {"PIC16C54", "PIC16C55"}});
const Subject kCardow =
    Memory("Cardow", memory::cardow::kDefinition, {"8748-series", {"8742AH", "8742"}});
// The space at the end of the first name counts, because IndexOf compares whole names.
const Subject kDelmor =
    Memory("Delmor", memory::delmor::kDefinition, {"AMD", {"AM29F010 ", "AM28F256A"}});
const Subject kEskel =
    Memory("Eskel", memory::eskel::kDefinition, {"TI", {"TMS320E14", "TMS320E25"}});
const Subject kFarrin =
    Memory("Farrin", memory::farrin::kDefinition, {"XICOR", {"X28C16", "X2804A/AI"}});
const Subject kGorvath =
    Memory("Gorvath", memory::gorvath::kDefinition, {"ZILOG", {"Z86E02", "Z86E31"}}, {.size = 32});
const Subject kGorvathWithTable =
    Memory("GorvathWithTable", memory::gorvath::kDefinition, {"ZILOG", {"Z86E02", "Z86E31"}},
           {.size = 32, .EncryptionLength = 32});
const Subject kHestor =
    Memory("Hestor", memory::hestor::kDefinition, {"TI", {"TMS77C82", "TMS320E17"}});
const Subject kIstrel =
    Memory("Istrel", memory::istrel::kDefinition, {"CYPRESS", {"27C128", "27C256"}});
const Subject kJessom =
    Memory("Jessom", memory::jessom::kDefinition, {"TI", {"TMS27C32", "TMS2516"}});
const Subject kKestin =
    Memory("Kestin", memory::kestin::kDefinition,
           {"XILINX", {"XC7336 (PLCC 44)", "XC7354 (PLCC 44)"}},
           {.uncounted = {{0x8E0, 5}, {0x8E8, 4}}});
const Subject kLurrow =
    Memory("Lurrow", memory::lurrow::kDefinition, {"AMD", {"Am27C010", "Am27C020"}});

const Subject kBessin =
    Logic("Bessin", logic::bessin::kDefinition, {"LATTICE", {"ispGDS14", "ispGDS22"}});
const Subject kCalmet = Logic("Calmet", logic::calmet::kDefinition, {"ICT", {"PA7024", "PA7128"}});
const Subject kMordane =
    Logic("Mordane", logic::mordane::kDefinition, {"ALTERA", {"EP310I", "EP220"}});
// The same pair as in kMordane, the other way round, so that the program starts with the other
// type and a type change is swept in both directions.
const Subject kMordanePacked =
    Logic("MordanePacked", logic::mordane::kDefinition, {"ALTERA", {"EP220", "EP310I"}});
const Subject kNessel =
    Logic("Nessel", logic::nessel::kDefinition, {"PHILIPS", {"PLHS18P8A/B", "PLC415-16"}});
const Subject kOrrin = Logic("Orrin", logic::orrin::kDefinition, {"ICT", {"PEEL153", "PEEL173"}});
const Subject kSorvin =
    Logic("Sorvin", logic::sorvin::kDefinition, {"MMI PAL", {"10H8/-2", "12H6/-2"}});
// clang-format on

}  // namespace korvane::test::sweep
