// Every type of Mordane, from a file to the chip and back to a file.
#include "tests/logic/mordane/mordane_rig.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fuse map is rows * row_length fuses, then block2, then block3, which is 0 where a type has
// no third block.
struct Shape {
  int row_length, rows, block2, block3;
};

constexpr Shape k224{44, 72, 36, 0};
constexpr Shape k310{36, 74, 56, 0};
constexpr Shape k312{68, 200, 112, 1};
// 36 * 80 + 36 = 2916 fuses, the count of both types that the rig names.
constexpr Shape k320{36, 80, 36, 0};
constexpr Shape k324{120, 394, 212, 1};
constexpr Shape k610{40, 160, 80, 2};
constexpr Shape k910{72, 240, 120, 2};

// The order matters twice: the value is sent in register 7Fh and is also the index into
// kMakerNames.
enum Maker { kTi, kAltera, kIntel, kCypress };
constexpr const char* kMakerNames[] = {"TI", "ALTERA", "INTEL", "CYPRESS"};

// The types of one manufacturer that share a device code.
struct Kin {
  Maker maker;
  // Sent in register 7Eh. It is unique only within a manufacturer: 36 is the EP220 of one and the
  // 85C220 of another.
  int code;
  Shape shape;
  Lines names;
};

std::vector<Kin> AllTypes() {
  return {
      {kTi, 0, k320, {"EP330"}},
      {kTi, 30, k610, {"EP610", "EP630"}},
      {kTi, 31, k910, {"EP910"}},
      {kTi, 35, k610, {"EP610-XXT", "EP630-XXT"}},
      {kAltera, 0, k310, {"EP310/-2/-3"}},
      {kAltera, 1, k320, {"EP320DC/-1/-2"}},
      {kAltera, 2, k320, {"EP330/-12/-15"}},
      {kAltera, 18, k320, {"EP320PC/-1/-2"}},
      {kAltera, 19, k310, {"EP310I"}},
      {kAltera, 20, k320, {"EP320IDC"}},
      {kAltera, 21, k320, {"EP320IPC"}},
      {kAltera, 24, k312, {"EP312"}},
      {kAltera, 25, k324, {"EP324"}},
      {kAltera, 30, k610, {"EP600", "EP610", "EP630", "EP600I", "EP610I", "EP630I"}},
      {kAltera, 31, k910, {"EP910", "EP910I", "EP900I", "EP910A"}},
      {kAltera, 33, k910, {"EP910-XXT"}},
      {kAltera, 35, k610, {"EP610-XXT", "EP630-XXT"}},
      {kAltera, 36, k320, {"EP220"}},
      {kAltera, 37, k224, {"EP224"}},
      {kIntel, 0, k310, {"5C031"}},
      {kIntel, 1, k320, {"D5C032-25/-30"}},
      {kIntel, 8, k312, {"5AC312-25/-30"}},
      {kIntel, 11, k320, {"P5C032-25/-30"}},
      {kIntel, 12, k324, {"5AC324"}},
      {kIntel, 32, k910, {"5C090", "85C090", "iPLD910"}},
      {kIntel, 34, k610, {"5C060", "85C060", "iPLD610"}},
      {kIntel, 36, k320, {"85C220"}},
      {kIntel, 37, k224, {"85C224"}},
      {kCypress, 0, k610, {"CY7B326(PLD610)"}},
  };
}

// Takes one name through load, program, read and save. The fuse count is worked out from the
// shape, not asked of the program, so a wrong geometry fails here.
void ExpectRoundTrip(MordaneRig& rig, const Kin& kin, const std::string& name, unsigned seed) {
  SCOPED_TRACE(kMakerNames[kin.maker] + (" " + name));
  const Shape& shape = kin.shape;
  const int count = shape.row_length * shape.rows + shape.block2 + shape.block3;
  rig.ChooseDevice(kMakerNames[kin.maker], name);
  // The rule goes by the end of the name and so covers both the EP324 and the 5AC324.
  EXPECT_EQ(rig.main_window().IsEnabled(kSecurity), !name.ends_with("324"));

  // The rig is shared by all types, so the chip still holds the fuses of the type before.
  rig.programmer.InsertBlankChip();
  const std::string fuses = rig.LoadRandomFuses(count, seed);
  EXPECT_THAT(rig.Run(kProgram),
              ElementsAre("Programming now...", "Program ok", "Verifying now...", "Verify ok"));
  // Loading has already dropped its own traffic, so these registers come from the programming.
  EXPECT_THAT(rig.TakeSent(), HasSubstr(Register(0x7F, kin.maker) + Register(0x7E, kin.code)));
  // Types with codes below 30 reach the chip as a character for each fuse, in file order; from 30
  // on the chip holds a packed image, which must differ from the text.
  EXPECT_EQ(ToText(rig.programmer.chip().contents) == fuses, kin.code < 30);

  rig.LoadFuses("");  // now only the chip has them
  EXPECT_THAT(rig.Run(kRead), ElementsAre("Read ok !"));
  // The buffer was emptied before the read, so this sum can only come from the chip.
  EXPECT_EQ(rig.ShownChecksum(), FuseSum(fuses));

  const SavedJedec saved = rig.Save();
  EXPECT_EQ(saved.name, name);
  EXPECT_EQ(saved.fuse_count, count);
  EXPECT_TRUE(saved.fuses == fuses);
  EXPECT_EQ(saved.checksum, FuseSum(fuses));
  // The file has a line for each row, then one line for each further block; for k610 that is 160
  // lines of 40, one of 80 and one of 2.
  EXPECT_EQ(saved.line_lengths,
            LineLengths({{shape.rows, shape.row_length}, {1, shape.block2}, {1, shape.block3}}));
  EXPECT_THAT(rig.TakeBoxes(), IsEmpty());
}

TEST(MordaneDevices, EveryTypeGoesFromFileToChipToFileUnchanged) {
  MordaneRig rig(kPackedType);
  unsigned seed = 0;
  for (const Kin& kin : AllTypes()) {
    // A new seed for each name keeps fuses left over from the name before from passing as the
    // right ones.
    for (const std::string& name : kin.names) ExpectRoundTrip(rig, kin, name, ++seed);
  }
}

}  // namespace
}  // namespace korvane::test
