// Alvern from end to end: file to chip to file, for each format and each type.
#include "framework/devices/devices.h"
#include "tests/framework/alvern_fixture.h"

namespace korvane::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;

using Alvern = AlvernFixture;

// Runs whole jobs through the rig and compares the chip's contents with the source bytes, once for
// each command that makes an input file and once for each type in the device table. A blank chip
// goes in before each job, so bytes burnt in an earlier pass cannot satisfy the check.
TEST_F(Alvern, TakesAFileOfEachFormatToTheChipAndBack) {
  const std::pair<std::string_view, std::string> kFiles[] = {
      {"Binary", "cp code.bin input"},
      {"Intel HEX", "srec_cat code.bin -binary -o input -intel"},
      {"Intel HEX", "objcopy -I binary -O ihex code.bin input"},
      {"MOTOROLA S Record", "srec_cat code.bin -binary -o input -motorola -address-length=3"},
      {"MOTOROLA S Record", "objcopy -I binary -O srec code.bin input"},
      {"MOTOROLA S Record", "objcopy -I binary -O srec --srec-forceS3 code.bin input"},
  };
  unsigned seed = 0;
  for (const auto& [format, command] : kFiles) {
    SCOPED_TRACE(command);
    // Another seed gives other bytes, so an input or a buffer left over from the pass before would
    // not match.
    const Bytes data = RandomBytes(4096, ++seed);
    RunTool(rig.MakeFile("code.bin", ToText(data)).parent_path(), command);
    rig.programmer.InsertBlankChip();

    rig.LoadData(Here("input"), format);
    EXPECT_THAT(rig.Run(kProgram), ElementsAre("Program OK !", "Verify OK !"));
    EXPECT_EQ(rig.programmer.chip().contents, data);

    // With the buffer zeroed, the dump can match only if the read fetched its bytes from the chip.
    std::ranges::fill(rig.programmer.buffer(), 0);
    EXPECT_THAT(rig.Run(kRead), ElementsAre("OK !"));
    rig.SaveData(Here("dump.bin"));
    EXPECT_EQ(ToBytes(ReadFile(Here("dump.bin"))), data);
  }
}

TEST_F(Alvern, EveryTypeHasADriverThatPassesAuto) {
  PutInBuffer(0, RandomBytes(32 * 1024));
  for (const auto& manufacturer : alvern::kDeviceTable) {
    for (const DeviceRecord& type : manufacturer.records) {
      SCOPED_TRACE(type.TypeName);
      rig.ChooseDevice(manufacturer.ManufacturerName, type.TypeName);
      rig.programmer.InsertBlankChip();
      EXPECT_THAT(rig.Run(kAuto), Each(EndsWith("OK !")));
      // Whatever the type's size, the chip takes the first DeviceSize bytes of the one random
      // fill.
      EXPECT_EQ(rig.programmer.chip().contents, InBuffer(0, type.DeviceSize));
    }
  }
}

}  // namespace
}  // namespace korvane::test
