// The text of a JEDEC file, and its checksum.
#include "logic/common/jedec_writer.h"

#include <gmock/gmock.h>

#include "logic/common/fuse_map.h"

namespace korvane::logic {
namespace {

// The cells that are not '1' become 0. Fuses 0, 4 and 7 give 0x91 and fuses 8 and 9 give 0x03,
// together 0094.
TEST(JedecWriter, WritesOnlyOnesAndZerosAndKeepsAnEmptyLine) {
  const Cells fuses = {'1', '0', '.', 0x00, '1', 0xFF, '*', '1', '1', '1'};
  const int lines[] = {4, 4, 2, 0};
  EXPECT_EQ(FormatJedecFile("EP1/-2", fuses, lines),
            "\x02\nEP1/-2\nFuse map produced by universal device programmer*\nQF10*\n"
            "L00000 1000*\nL00004 1001*\nL00008 11*\nL00010 *\nC0094*\n");
}

TEST(JedecWriter, PlansTheRowsWithTheirOrLinesThenTheSecondArrayThenTheSections) {
  const Geometry geometry{
      .columns = 7, .rows = 2, .or_columns = 3, .second_array = {5, 3}, .sections = {9, 1}};
  EXPECT_THAT(LinePlan(geometry), testing::ElementsAre(7, 3, 7, 3, 5, 5, 5, 9, 1));
}

// 6482 ones are 810 bytes of 0xFF and two bits more: 206550 + 3 is 206553, and less 3 * 65536 that
// is 0x26D9.
TEST(FuseChecksum, PadsTheLastByteAndWrapsAt16Bits) {
  EXPECT_EQ(CalcFuseChecksum(Cells(8, '1')), 0x00FF);
  EXPECT_EQ(CalcFuseChecksum(Cells(6482, '1')), 0x26D9);
}

}  // namespace
}  // namespace korvane::logic
