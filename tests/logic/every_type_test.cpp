// Every type of Nessel, Orrin and Orrin's sisters takes a design from file to chip to file. The
// tables here are a second, independent catalogue: a type's place in them is what the driver must
// be told.
#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "tests/logic/sisters.h"

namespace korvane::test::sisters {
namespace {

// Where the JEDEC columns, rows and extra fuses lie in a larger array: "0-2 8" is 0, 1, 2, 8.
struct Layout {
  // Zero means that there is no larger array: the editor shows the JEDEC fuses one after another.
  int array_rows = 0;
  // Cells after the last array row, where the extra fuses may lie.
  int array_extras = 0;
  const char* columns = "";
  const char* rows = "";
  // Counted from the end of the array rows, not from the first cell.
  const char* extras = "";
};

// The sum of the L lines must equal the fuse count: "64x32 8 64 8 64 2" is 2048 + 146, or 2194.
struct Shape {
  int fuse_count;
  // Need not match the L lines: one type has lines of 74 fuses and an editor 45 cells wide.
  int editor_width;
  // The lengths of the L lines, which give their numbers: "2x5 3" is 5, 5, 3, and "2x5,1" is
  // 5, 1, 5, 1.
  const char* lines;
  Layout layout;
};

// Neighbours in the table that are alike.
struct Types {
  Shape shape;
  Lines names;
  // An empty text is not the same as none: it says that the type offers neither, whatever is
  // usual.
  const char* offers = nullptr;  // E for Erase, S for Security; none: as usual in the program
  const char* driver = nullptr;  // none: the program's one driver
  // Holds for each name in the entry, so two names can share one number.
  std::optional<int> selector;   // none: the type's index
};

// The maker's place in the table is its number for the driver, so the order of the makers matters.
struct Maker {
  const char* name;
  std::vector<Types> types;
};

// For "0-2 8" it reads 0, sees the dash, reads 2 and adds 0, 1 and 2; then 8 stands alone as a run
// of one. An empty text gives no places. The end of the text makes the next read fail, which ends
// the loop.
std::vector<int> Places(const char* text) {
  std::vector<int> places;
  std::istringstream runs(text);
  for (int first = 0; runs >> first;) {
    int last = first;
    if (runs.peek() == '-') runs.ignore() >> last;
    while (first <= last) places.push_back(first++);
  }
  return places;
}

// The first number is a length until an 'x' after it turns it into a count. For "2x5,1" the count
// becomes 2, the length 5 and the second length 1, and the pair is added twice.
std::vector<int> Lengths(const char* text) {
  std::vector<int> lengths;
  std::istringstream runs(text);
  for (int length = 0; runs >> length;) {
    int count = 1;
    int second = 0;
    if (runs.peek() == 'x') {
      count = length;
      runs.ignore() >> length;
    }
    if (runs.peek() == ',') runs.ignore() >> second;
    while (count-- > 0) {
      lengths.push_back(length);
      if (second != 0) lengths.push_back(second);
    }
  }
  return lengths;
}

// Works out the editor's rows from the JEDEC fuses, keyed by the address of their first cell. In a
// larger array, cells without a JEDEC fuse stay dots. With columns "0-5 8 9" and a width of 32,
// fuse 6 goes to cell 8.
std::map<int, std::string> ExpectedRows(const Shape& shape, const std::string& fuses) {
  const Layout& layout = shape.layout;
  const int width = shape.editor_width;
  std::string cells = fuses;
  if (layout.array_rows != 0) {
    cells.assign(width * layout.array_rows + layout.array_extras, '.');
    // One iterator runs through both loops, so the order counts: row by row, in each row by
    // column, then the extras. Rows times columns plus extras must equal the fuse count, for the
    // iterator is not checked against the end.
    auto fuse = fuses.begin();
    for (const int row : Places(layout.rows)) {
      // A place outside the array throws at at() instead of writing elsewhere, which shows up a
      // wrong entry in the table.
      for (const int column : Places(layout.columns)) cells.at(row * width + column) = *fuse++;
    }
    for (const int extra : Places(layout.extras)) {
      cells.at(width * layout.array_rows + extra) = *fuse++;
    }
  }
  std::map<int, std::string> rows;
  for (int first = 0; first < std::ssize(cells); first += width) {
    // At the end substr gives what is left, so the last row may be shorter.
    rows[first] = cells.substr(first, width);
  }
  return rows;
}

// Asks whether the erase control exists before asking for its state, as not each program has it.
// The letters come in a fixed order, E before S, and the tables must write them so.
std::string Offered(const Window& window) {
  const bool erase = window.Has(kEraseFuses) && window.IsEnabled(kEraseFuses);
  return std::string(erase ? "E" : "") + (window.IsEnabled(kSecurity) ? "S" : "");
}

// The blank chip comes first, so what the chip holds afterwards can have come only from this
// design.
void ProgramChip(Rig& rig, const std::string& fuses) {
  rig.programmer.InsertBlankChip();
  LoadFuses(rig, fuses);
  EXPECT_THAT(rig.Run(kProgram),
              ElementsAre("Programming now...", "Program ok !", "Verifying now...", "Verify ok !"));
  EXPECT_EQ(ToText(rig.programmer.chip().contents), fuses);
}

void ReadChipBack(Rig& rig, const std::string& name, const Shape& shape, const std::string& fuses) {
  // By way of the editor, the PC forgets the design too.
  std::fill_n(rig.programmer.buffer().begin(), fuses.size(), '0');
  // Opening the editor downloads the zeros just put into the buffer over the PC's fuse map. From
  // here on the chip is the one place that still has the design.
  OpenEditor(rig).Press("Esc");

  EXPECT_THAT(rig.Run(kRead), ElementsAre("Read ok !"));
  EXPECT_EQ(ShownChecksum(rig), FuseSum(fuses));
  // The saved file is taken apart again, so the name, the count, the line lengths and the checksum
  // are each compared with the table and not just the fuses.
  const SavedJedec saved = SaveFuses(rig);
  EXPECT_EQ(saved.name, name);
  EXPECT_EQ(saved.fuse_count, shape.fuse_count);
  EXPECT_EQ(saved.line_lengths, Lengths(shape.lines));
  EXPECT_EQ(saved.fuses, fuses);
  EXPECT_EQ(saved.checksum, FuseSum(fuses));

  const Window editor = OpenEditor(rig);
  EXPECT_EQ(EditorRows(editor), ExpectedRows(shape, fuses));
  // Leaving uploads the map, and the buffer must come out unchanged, also where the editor shows a
  // larger array with dots.
  editor.Press("Esc");
  EXPECT_EQ(BufferedFuses(rig, fuses.size()), fuses);
}

// Compares the lengths of both lists with the table, so a maker or type that the table lacks is
// found too.
void ExpectListed(Rig& rig, const Maker& maker, std::size_t makers, std::size_t types) {
  rig.Open(kDevice, [&](Window box) {
    box.Choose(kManufacturerList, maker.name);
    EXPECT_EQ(box.Items(kManufacturerList).size(), makers);
    EXPECT_EQ(box.Items(kTypeList).size(), types) << maker.name;
  });
}

// One rig serves the whole table, so each change of type starts from the state that the type
// before it left. The arguments driver and offers are the usual values, which an entry may
// override.
void TryEveryType(const LogicProgram& program, const char* driver, const char* offers,
                  const std::vector<Maker>& makers) {
  Rig rig;
  rig.Start(program);
  // Grows with each type, so each gets a design of its own and fuses left over from the last one
  // cannot pass for the new ones.
  unsigned seed = 0;
  for (int m = 0; m < std::ssize(makers); ++m) {
    // Counts names and not entries, and starts again for each maker. An entry with two names moves
    // it on by two.
    int index = 0;
    for (const Types& types : makers[m].types) {
      for (const std::string& name : types.names) {
        // The parentheses make a std::string first; two plain C strings could not be added.
        SCOPED_TRACE(makers[m].name + (" " + name));
        rig.ChooseDevice(makers[m].name, name);
        EXPECT_EQ(Offered(rig.main_window()), types.offers != nullptr ? types.offers : offers);
        EXPECT_TRUE(HoldsDriverFile(rig, types.driver != nullptr ? types.driver : driver));

        const std::string fuses = RandomFuses(types.shape.fuse_count, ++seed);
        ProgramChip(rig, fuses);
        // The driver is told the type in these two registers: the maker's place in 0x7F, and in
        // 0x7E the type's place or the entry's own selector.
        EXPECT_EQ(rig.programmer.registers()[0x7F], m);
        EXPECT_EQ(rig.programmer.registers()[0x7E], types.selector.value_or(index));
        ReadChipBack(rig, name, types.shape, fuses);
        EXPECT_THAT(rig.TakeBoxes(), IsEmpty());
        ++index;
      }
    }
    // By now index is the number of the maker's types.
    ExpectListed(rig, makers[m], makers.size(), index);
  }
}

// clang-format off
constexpr Shape k16L8{2048, 32, "64x32"};
constexpr Shape k82S167{3361, 70, "48x70 1"};
constexpr Shape k20RA10{3210, 40, "80x40 10"};
constexpr Shape k22V10{5828, 44, "132x44 20"};
// As k22V10 with a last line of 64 fuses: 5828 + 64.
constexpr Shape k22V10Ues{5892, 44, "132x44 20 64"};
constexpr Shape k22VP10{5838, 44, "132x44 30"};
constexpr Shape k16V8{2194, 32, "64x32 8 64 8 64 2"};
constexpr Shape k20V8{2706, 40, "64x40 8 64 8 64 2"};
// The same 2194 fuses as k16V8, but the last three lines of 8, 64 and 2 are one line of 74. The
// checksum and the editor are alike, so the line lengths alone tell them apart.
constexpr Shape k16V8In3{2194, 32, "64x32 8 64 74"};
constexpr Shape k20V8In3{2706, 40, "64x40 8 64 74"};

TEST(EveryType, Nessel) {
  constexpr Shape k18P8{2600, 36, "72x36 8"};
  constexpr Shape k153{1842, 46, "32x46 10x36 10"};
  constexpr Shape k173{2178, 54, "32x54 10x44 10"};
  // The L lines have 74 fuses and the editor 45, so the rows of the two do not line up: 3553 cells
  // make 78 full rows and one of 43.
  constexpr Shape k105{3553, 45, "48x74 1"};
  constexpr const char* kSequencer = "nessel-sequencer";
  // The types with a driver of their own carry a selector, for the driver's number is then not the
  // place in the list. The last two names stand at places 16 and 17, yet the driver must be told 4
  // for both. The blank at the end of some names belongs to them, as the name in the saved file is
  // compared whole.
  TryEveryType(nessel::kDefinition, "nessel-array", "", {
    {"PHILIPS", {
      {k18P8, {"PLHS18P8A/B"}, "S"},
      {k153, {"PLS152/153/A"}},
      {k153, {"PLUS153B/D/-10"}, "S"},
      {k173, {"PLS173"}},
      {k173, {"PLUS173B/D/-10"}, "S"},
      {k16L8, {"PLHS16L8A/B"}, "S"},
      {{2108, 54, "32x54 10x33 38 8 4"}, {"PLS155 "}},
      {{2108, 54, "32x54 10x33 42 4 4"}, {"PLS159A"}},
      {{2108, 54, "32x54 10x33 40 6 4"}, {"PLS157 "}},
      {{2452, 62, "32x62 10x41 50 4 4"}, {"PLS179 "}},
      {k82S167, {"PLS167/A"}},
      {{3553, 74, "48x74 1"}, {"PLS168/A"}},
      {k105, {"PLS104/A/105/A"}, "", kSequencer, 0},
      {k105, {"PLUS105-45/-55 "}, "S", kSequencer, 1},
      {{5410, 50, "64x84 1 1 32"}, {"PLUS405-37/-45/-55"}, "S", kSequencer, 2},
      {{5880, 52, "68x86 32"}, {"PLC415-16"}, "S", kSequencer, 3},
      {{1928, 40, "48x40 8"}, {"PLS100/101", "82S100/101"}, "", "nessel-fpla", 4},
    }},
    {"AMD", {{k18P8, {"AmPAL18P8AL"}, "S"}}},
    {"TI", {{k105, {"TIB82S105A/B"}, "", kSequencer}}},
  });
}

TEST(EveryType, Orrin) {
  constexpr Shape k18CV8{2696, 36, "74x36 32"};
  constexpr Shape k22CV10Z{5873, 44, "132x44 40 1 24"};
  // Shared by two makers. The editor is 32 cells wide for the first two types, though their L
  // lines have 46 or 54 fuses.
  const std::vector<Types> gould = {
      {{1842, 32, "32x46 10x36 10"}, {"PEEL153"}},
      {{2178, 32, "32x54 10x44 10"}, {"PEEL173"}},
      {{2378, 42, "42x56 10 16"}, {"PEEL253"}},
      {{2714, 42, "42x64 10 16"}, {"PEEL273"}},
      {k18CV8, {"PEEL18CV8"}},
      {k22V10, {"PEEL22CV10"}},
      {k22CV10Z, {"PEEL22CV10Z"}},
      {k22V10, {"PEEL22CV10A"}},
      {k22CV10Z, {"PEEL22CV10A+"}},
  };
  std::vector<Types> ict = gould;
  // Goes at the end so that the nine types before it keep their numbers; this one is number 9.
  ict.push_back({{3289, 44, "74x44 32 1"}, {"PEEL22CV8"}});
  TryEveryType(orrin::kDefinition, "orrin", "ES", {
    {"ICT", ict},
    {"AMI,GOULD", gould},
    {"HYUNDAI", {{k18CV8, {"HY18CV8"}}}},
    {"PHILIPS", {{k22V10, {"PL22V10"}}}},
    {"NS", {{k22V10, {"GAL22CV10"}}}},
  });
}

TEST(EveryType, Qualen) {
  constexpr Shape k16P8{2056, 32, "64x32 8"};
  // The first four rows of each group of eight, 32 of the array's 64.
  constexpr const char* kRows = "0-3 8-11 16-19 24-27 32-35 40-43 48-51 56-59";
  // In the last maker but one the four smaller types use part of a 64 by 32 array with 24 extra
  // cells. The first has 32 rows of 20 columns and 24 extras, 664 fuses, and its fuse 80 is the
  // first of array row 8, cell 256. In the second, the extras start at 3, so fuse 768 is cell 2048
  // + 3. The same name can have different numbers under two makers.
  TryEveryType(qualen::kDefinition, "qualen", "S", {
    {"NS", {{k16P8, {"16RA8"}}, {k20RA10, {"20RA10"}}}},
    {"MMI", {{k16P8, {"16P8", "16RP8", "16RP6", "16RP4", "16RA8"}}, {k20RA10, {"20RA10"}}}},
    {"SEEQ", {{k20RA10, {"PQ20RA10Z-45"}, "ES"}}},
    {"RICOH", {
      {{2072, 32, "64x32 24"}, {"16P8B", "16RP8B", "16RP6B", "16RP4B"}},
      {{664, 32, "32x20 24", {64, 24, "0-5 8 9 12 13 16 17 20 21 24 25 28-31", kRows, "0-23"}},
       {"10P8B"}},
      {{786, 32, "32x24 18", {64, 24, "0-9 12 13 16 17 20 21 24-31", kRows, "3-20"}}, {"12P6B"}},
      {{908, 32, "32x28 12", {64, 24, "0-13 16 17 20-31", kRows, "6-17"}}, {"14P4B"}},
      {{1030, 32, "32x32 6", {64, 24, "0-31", kRows, "9-14"}}, {"16P2B"}},
    }},
    {"TI", {{k82S167, {"TIB82S167"}, ""}}},
  });
}

TEST(EveryType, Rastel) {
  // The entries follow the program's list and must not be merged by shape: the second one with
  // k22V10 starts at number 8, after three types of other shapes.
  TryEveryType(rastel::kDefinition, "rastel", "ES", {
    {"AMD", {
      {k16V8, {"PALCE16V8H(Q)/4(5)/PALLV16V8", "PALCE16V8Z/PALLV16V8Z"}},
      {k20V8, {"PALCE20V8H(Q)"}},
      {k22V10, {"PALCE22V10H(Q)", "PALCE22V10Z/PALLV22V10Z"}},
      {{6482, 40, "160x40 82"}, {"PALCE610H"}},
      {{11040, 58, "188x58 136"}, {"PALCE29M16H/4"}},
      {{10460, 58, "178x58 136"}, {"PALCE29MA16H/4"}},
      {k22V10, {"PALCE22V10H(Q)/4", "PALCE22V10H(Q)/5/PALLV22V10"}},
      {{2226, 32, "64x32 8 64 8 64 2 4x8"}, {"PALCE16V8HD"}},
      {k20RA10, {"PALCE20RA10H(Q)/4"}},
      {k20V8, {"PALCE20V8H(Q)/4(5)"}},
    }},
  });
}

TEST(EveryType, Sorvin) {
  // 16 rows of 20 columns, spread over an array of 64 rows of 32. The rows are the first two of
  // each group of eight, so fuse 20 begins at cell 32 and fuse 40 at row 8, cell 256.
  constexpr Shape k10L8{320, 32, "16x20", {64, 0, "0-5 8 9 12 13 16 17 20 21 24 25 28-31",
                        "0 1 8 9 16 17 24 25 32 33 40 41 48 49 56 57"}};
  // With fewer outputs more columns are in use and the rows are shared out differently, but there
  // are still 16: four, four pairs and four.
  constexpr Shape k12L6{384, 32, "16x24", {64, 0, "0-9 12 13 16 17 20 21 24-31",
                        "8-11 16 17 24 25 32 33 40 41 48-51"}};
  constexpr Shape k14L4{448, 32, "16x28", {64, 0, "0-13 16 17 20-31", "16-19 24-27 32-35 40-43"}};
  constexpr Shape k16L2{512, 32, "16x32", {64, 0, "0-31", "24-39"}};
  // The same count and lines as k16L2, but without a larger array: the editor shows 16 full rows
  // here and 64 with dots there.
  constexpr Shape k16N8{512, 32, "16x32"};
  constexpr Shape k18N8{304, 36, "8x36 8 8"};
  // The arrays from here on have 80 rows of 40. This one uses the first two rows of each of the
  // ten groups: 20 rows of 24 columns.
  constexpr Shape k12L10{480, 40, "20x24",
                         {80, 0, "0-5 8 9 12 13 16 17 20 21 24 25 28 29 32 33 36-39",
                         "0 1 8 9 16 17 24 25 32 33 40 41 48 49 56 57 64 65 72 73"}};
  constexpr Shape k14L8{560, 40, "20x28", {80, 0, "0-9 12 13 16 17 20 21 24 25 28 29 32-39",
                        "8-11 16 17 24 25 32 33 40 41 48 49 56 57 64-67"}};
  constexpr Shape k16L6{640, 40, "20x32", {80, 0, "0-13 16 17 20 21 24 25 28-39",
                        "16-19 24-27 32 33 40 41 48-51 56-59"}};
  constexpr Shape k18L4{720, 40, "20x36", {80, 0, "0-17 20 21 24-39", "24-29 32-35 40-43 48-53"}};
  constexpr Shape k20L2{640, 40, "16x40", {80, 0, "0-39", "32-47"}};
  // Each column is in use, but the first and last eight rows are not, so fuse 0 is cell 320.
  constexpr Shape k20L8{2560, 40, "64x40", {80, 0, "0-39", "8-71"}};
  // Four rows of each group of eight, 40 in the end. Fuse 160 is the first of row 8.
  constexpr Shape k20L10{1600, 40, "40x40", {80, 0, "0-39",
                         "0-3 8-11 16-19 24-27 32-35 40-43 48-51 56-59 64-67 72-75"}};
  // The order of names is part of what is tested. One maker lists R4 before R6 and R8, while the
  // others begin with R8, and the driver's number follows the list. Shapes therefore come back in
  // later entries of the same maker.
  TryEveryType(sorvin::kDefinition, "sorvin", "S", {
    {"MMI PAL", {
      {k10L8, {"10H8/-2", "10L8/-2"}},
      {k12L6, {"12H6/-2", "12L6/-2"}},
      {k14L4, {"14H4/-2", "14L4/-2"}},
      {k16L2, {"16H2/-2", "16L2/-2", "16C1/-2"}},
      {k16L8, {"16L8/B-2/B-4/A/A-2/A-4", "16R8/B-2/B-4/A/A-2/A-4", "16R6/B-2/B-4/A/A-2/A-4",
               "16R4/B-2/B-4/A/A-2/A-4", "16L8D/B", "16R8D/B", "16R6D/B", "16R4D/B", "C16L8Z-35",
               "C16R8Z-35", "C16R6Z-35", "C16R4Z-35", "16X4"}},
      {k12L10, {"12L10"}},
      {k14L8, {"14L8"}},
      {k16L6, {"16L6"}},
      {k18L4, {"18L4"}},
      {k20L2, {"20L2", "20C1"}},
      {k20L10, {"20L10/A", "20X10/A", "20X8/A", "20X4/A"}},
      {k20L8, {"20L8B/B-2/A/A-2/D", "20R8B/B-2/A/A-2/D", "20R6B/B-2/A/A-2/D", "20R4B/B-2/A/A-2/D",
               "20L8-10", "20R8-10", "20R6-10", "20R4-10", "C20L8Z", "C20R8Z", "C20R6Z", "C20R4Z"}},
    }},
    {"NS DMPAL A/B", {
      {k10L8, {"10H8/A/A2", "10L8/A/A2"}},
      {k12L6, {"12H6/A/A2", "12L6/A/A2"}},
      {k14L4, {"14H4/A/A2", "14L4/A/A2"}},
      {k16L2, {"16H2/A/A2", "16L2/A/A2", "16C1/A/A2"}},
      {k16L8, {"16L8/A/A2/B/B2", "16R8/A/A2/B/B2", "16R6/A/A2/B/B2", "16R4/A/A2/B/B2"}},
      {k12L10, {"12L10/A"}},
      {k14L8, {"14L8/A"}},
      {k16L6, {"16L6/A"}},
      {k18L4, {"18L4/A"}},
      {k20L2, {"20L2/A", "20C1/A"}},
      {k20L10, {"20L10/A", "20X10/A", "20X8/A", "20X4/A"}},
      {k20L8, {"20L8A/B", "20R8A/B", "20R6A/B", "20R4A/B"}},
    }},
    {"TI TIBPAL", {
      {k16L8, {"16L8-12/-15/-25", "16R8-12/-15/-25", "16R6-12/-15/-25", "16R4-12/-15/-25",
               "16L8-10", "16R8-10", "16R6-10", "16R4-10", "16L8-7/H-15", "16R8-7/H-15",
               "16R6-7/H-15", "16R4-7/H-15"}},
      {k20L8, {"20L8-7/-10", "20R8-7/-10", "20R6-7/-10", "20R4-7/-10", "20L8-15/-25", "20R8-15/-25",
               "20R6-15/-25", "20R4-15/-25"}},
      {k20L10, {"20L10", "20X10", "20X8", "20X4"}},
      {k16L8, {"16L8-5", "16R8-5", "16R6-5", "16R4-5"}},
      {k20L8, {"20L8-5", "20R8-5", "20R6-5", "20R4-5"}},
      {k16N8, {"TIBPAD16N8-7"}},
      {k18N8, {"TIBPAD18N8-6"}},
    }},
    {"AMD PAL", {
      {k16L8, {"AmPAL16L8/B/AL/A/Q/L", "AmPAL16R8/B/AL/A/Q/L", "AmPAL16R6/B/AL/A/Q/L",
               "AmPAL16R4/B/AL/A/Q/L", "16L8-5/-7/H-10/(D/2)", "16R8-5/-7/H-10/(D/2)",
               "16R6-5/-7/H-10/(D/2)", "16R4-5/-7/H-10/(D/2)"}},
      {k20L8, {"20L8-5/-7/(-10/2)", "20R8-5/-7/(-10/2)", "20R6-5/-7/(-10/2)", "20R4-5/-7/(-10/2)"}},
      {k20L10, {"AmPAL20L10B/-20/AL"}},
      {k16L8, {"16L8-4", "16R8-4", "16R6-4", "16R4-4"}},
      {k20L8, {"20L8-4", "20R8-4", "20R6-4", "20R4-4"}},
    }},
    {"CYPRESS PAL", {
      {k16L8, {"PALC16L8", "PALC16R8", "PALC16R6", "PALC16R4", "PAL16L8-5/-7/B", "PAL16R8-5/-7/B",
               "PAL16R6-5/-7/B", "PAL16R4-5/-7/B"}},
    }},
    {"PHILIPS", {
      {k16L8, {"PLUS16L8D/-7", "PLUS16R4D/-7", "PLUS16R6D/-7", "PLUS16R8D/-7"}},
      {k20L8, {"PLUS20L8D/-7", "PLUS20R4D/-7", "PLUS20R6D/-7", "PLUS20R8D/-7"}},
      {k16N8, {"PHD16N8-5"}},
    }},
    {"SAMSUNG CPL", {
      {k16L8, {"CPL16L8", "CPL16R8", "CPL16R6", "CPL16R4"}},
      {k20L8, {"CPL20L8", "CPL20R8", "CPL20R6", "CPL20R4"}},
      {k20L10, {"CPL20L10"}},
    }},
  });
}

TEST(EveryType, Tulvar) {
  // Lines of 78 and 36 fuses take turns 64 times, 7296 in all. The editor does not follow them:
  // its second row starts with the 36 fuses of the second line and goes on into the third.
  constexpr Shape k6001{8294, 78, "64x78,36 10x78 78 24 40 4 72"};
  // Differs from k6001 in one line, 40 fuses in place of 4, which moves the last 72 fuses on by
  // 36.
  constexpr Shape k6002{8330, 78, "64x78,36 10x78 78 24 40 40 72"};
  TryEveryType(tulvar::kDefinition, "tulvar", "ES", {
    {"LATTICE", {{k6001, {"GAL6001", "GAL6001B"}}, {k6002, {"GAL6002B"}}}},
    {"NS", {{k6001, {"GAL6001"}}}},
    {"SGS-THOMSON", {{k6001, {"GAL6001"}}}},
  });
}

TEST(EveryType, Ursel) {
  constexpr Shape k20RA10Ues{3274, 40, "80x40 10 64"};
  // Two devices appear twice, with and without the last 64 fuses. Each form is a type with its own
  // number, so both the count and the number must change with the choice.
  TryEveryType(ursel::kDefinition, "ursel", "ES", {
    {"LATTICE", {
      {k16V8, {"GAL16V8"}}, {k20V8, {"GAL20V8"}},
      {k16V8, {"GAL16V8A/B/B-7/C/Z"}}, {k20V8, {"GAL20V8A/B/B-7/C/Z"}},
      {k22V10Ues, {"GAL22V10/B/C UES"}}, {k22V10, {"GAL22V10/B/C (no UES)"}},
      {k20RA10Ues, {"GAL20RA10/B UES"}}, {k20RA10, {"GAL20RA10/B (no UES)"}},
      {{3540, 36, "96x36 20 64"}, {"GAL18V10/B"}},
      {{1671, 40, "40x40 31 40"}, {"GAL20XV10/B"}},
      {{2202, 32, "64x32 8 64 8 64 2 8"}, {"GAL16VP8B"}},
      {{2714, 40, "64x40 8 64 8 64 2 8"}, {"GAL20VP8B"}},
      {k16V8, {"GAL16LV8C/D/Z"}}, {k20V8, {"GAL20LV8C/D/Z"}}, {k22V10Ues, {"GAL22LV10C/D/Z"}},
    }},
    {"SGS-THOMSON", {
      {k16V8, {"GAL16V8/S"}}, {k20V8, {"GAL20V8/S"}},
      {k16V8, {"GAL16V8A/AS/GAL16AS"}}, {k20V8, {"GAL20V8A/AS/GAL20AS"}},
    }},
    {"NS", {
      {k16V8, {"GAL16V8"}}, {k20V8, {"GAL20V8"}},
      {k16V8, {"GAL16V8A/QS/GAL16V8-7/-10"}}, {k20V8, {"GAL20V8A/QS/GAL20V8-7/-10"}},
      {k22V10Ues, {"GAL22V10/B"}}, {k20RA10Ues, {"GAL20RA10"}},
    }},
    {"VLSI", {{k16V8, {"VP16V8"}}, {k20V8, {"VP20V8"}}}},
  });
}

TEST(EveryType, Vandry) {
  // The 2617 fuses of the first type below, followed by two more lines of 36.
  constexpr Shape k18V8Z{2689, 36, "72x36 8 16 1 36 36"};
  TryEveryType(vandry::kDefinition, "vandry", "S", {
    {"PHILIPS", {
      {{2617, 36, "72x36 8 16 1"}, {"PLC16V8"}},
      {{3193, 44, "72x44 8 16 1"}, {"PLC20V8"}},
      {k18V8Z, {"PLC18V8Z/P3C18V8Z"}},
      {{3281, 44, "72x44 8 16 1 44 44"}, {"PLC22V8Z"}},
    }},
    {"TI", {{k22V10, {"TIBPAL22V10/A/-7/-10/-15"}}, {k22VP10, {"TIBPAL22VP10-20/-25"}}}},
    {"ATMEL", {{k18V8Z, {"AT18V8Z"}}}},
  });
}

TEST(EveryType, Yarrel) {
  constexpr Shape kV750{14394, 84, "171x84 30"};
  // The program offers Security alone as a rule, and the entries marked ES add Erase. The last
  // maker but one offers neither, hence the empty text.
  TryEveryType(yarrel::kDefinition, "yarrel", "S", {
    {"AMD", {
      {k22V10, {"AmPAL22V10/A/-15/-20", "PAL22V10-7/-10/-15"}},
      {{3970, 44, "90x44 10"}, {"AmPAL22P10"}},
      {{3536, 41, "86x41 10"}, {"AmPAL20RP4"}},
      {{3454, 41, "84x41 10"}, {"AmPAL20RP6"}},
      {{3372, 41, "82x41 10"}, {"AmPAL20RP8"}},
      {{3290, 41, "80x41 10"}, {"AmPAL20RP10"}},
    }},
    {"ATMEL", {
      {k22V10, {"AT22V10/LV10/L"}},
      {kV750, {"ATV750/L"}},
      {{14435, 84, "171x84 71"}, {"ATV750B/BL/BQ/BQL"}},
      {k22V10Ues, {"ATF22V10B/BL/BQ/BQL"}, "ES"},
      {k20V8In3, {"ATF20V8B/BL/BQ/BQL"}, "ES"},
      {k16V8In3, {"ATF16V8B/BL/BQ/BQL", "ATF16V8B(16R4)", "ATF16V8B(16R6)", "ATF16V8B(16R8)",
                  "ATF16V8B(16L8)"}, "ES"},
      {k22V10, {"AT22V10B"}},
      {k20V8In3, {"ATF20V8B(20R4)", "ATF20V8B(20R6)", "ATF20V8B(20R8)", "ATF20V8B(20RP4)",
                  "ATF20V8B(20RP6)", "ATF20V8B(20RP8)", "ATF20V8B(20L8)"}, "ES"},
      {k16V8In3, {"ATF16V8C", "ATF16V8CZ", "ATF16V8CEXT"}, "ES"},
    }},
    {"TI", {
      {{10680, 110, "97x110 10"}, {"TIBFPLS506"}, ""},
      {{7370, 92, "80x92 10"}, {"TIBPSG507"}, ""},
    }},
    {"PHILIPS", {{kV750, {"PLV750"}}, {k22V10, {"ABT(PLQ)22V10", "LVT(P3Q)22V10"}}}},
  });
}

TEST(EveryType, Zorvel) {
  constexpr Shape k20G10{3990, 44, "90x44 30"};
  constexpr Shape k85C22V10{5848, 44, "132x44 40"};
  // Equal shapes stay in separate entries where another type stands between them, or where one of
  // them can be erased and the other not.
  TryEveryType(zorvel::kDefinition, "zorvel", "S", {
    {"CYPRESS", {
      {k20G10, {"PLDC20G10/A"}}, {k22V10, {"PALC22V10/A"}},
      {k20G10, {"PLDC20G10B"}}, {k22V10, {"PALC22V10B"}},
      {k20RA10, {"PLDC20RA10"}},
      {k22V10, {"PAL22V10C"}}, {k22VP10, {"PAL22VP10C"}},
      {k22V10, {"PALC22V10D(PALCE22V10)"}, "ES"},
      {k22V10, {"PAL22V10G"}}, {k22VP10, {"PAL22VP10G"}},
      {k20G10, {"PLDC20G10C"}},
      {k16V8In3, {"PALCE16V8", "PALCE16V8(16R4)", "PALCE16V8(16R6)", "PALCE16V8(16R8)",
                  "PALCE16V8(16L8)"}, "ES"},
      {k20V8In3, {"PALCE20V8"}, "ES"},
    }},
    {"MMI,SAMSUNG", {{k22V10, {"PALC22V10H-25/35"}}}},
    {"TI", {{k22V10, {"TICPAL22V10Z(ZERO POWER MODE)", "TICPAL22V10Z(TURBO MODE)"}}}},
    {"INTEL", {{k85C22V10, {"85C22V10"}}, {k22V10, {"iPLD22V10"}}}},
    {"ALTERA", {{k85C22V10, {"EP22V10EDC/ELC/EPC"}}, {k22V10, {"EP22V10LC/PC"}}}},
  });
}

TEST(EveryType, Ambrel) {
  // Two names in one entry, used by both makers. For the first maker they take numbers 0 and 1, so
  // the next type is number 2.
  const Types peel20cg10{{4088, 44, "92x44 40"}, {"PEEL20CG10", "PEEL20CG10A"}};
  TryEveryType(ambrel::kDefinition, "ambrel", "ES", {
    {"ICT", {
      peel20cg10,
      {k16V8In3, {"PEEL16V8"}},
      {k20V8In3, {"PEEL20V8"}},
      {k16V8In3, {"PEEL16V8(16R4)", "PEEL16V8(16R6)", "PEEL16V8(16R8)", "PEEL16V8(16L8)"}},
    }},
    {"AMI,GOULD", {peel20cg10}},
  });
}

TEST(EveryType, Bessin) {
  // The smallest shape here: 121 + 66 + 32 fuses. In rows of 11 the last row of the editor has ten
  // cells.
  TryEveryType(bessin::kDefinition, "bessin", "E", {
    {"LATTICE", {{{219, 11, "11x11 3x22 32"}, {"ispGDS14", "ispGDS22"}}}},
  });
}

TEST(EveryType, Calmet) {
  // Each type has a driver of its own, and for the second and third the selector is 0 in spite of
  // their places 1 and 2. The first needs no entry, as it has the usual driver and stands at place
  // 0.
  TryEveryType(calmet::kDefinition, "calmet-pa7024", "ES", {
    {"ICT", {
      {{14088, 84, "167x84 60"}, {"PA7024"}},
      {{8488, 76, "111x76 52"}, {"PA7128"}, "ES", "calmet-pa7128", 0},
      {{22103, 175, "126x175 53"}, {"PA7140"}, "ES", "calmet-pa7140", 0},
    }},
  });
}
// clang-format on

}  // namespace
}  // namespace korvane::test::sisters
