#include <gmock/gmock.h>

#include "framework/devices/program.h"
#include "tests/support/rig.h"
#include "tests/support/wire.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Alvern, TakesABinaryFileToTheChipAndBack) {
  Rig rig;
  rig.Start(alvern::kDefinition, "AMD", "87C51");
  const Bytes data = RandomBytes(4096);

  rig.LoadData(rig.MakeFile("code.bin", ToText(data)), "Binary");
  EXPECT_THAT(rig.Run(kProgram), ElementsAre("Program OK !", "Verify OK !"));
  EXPECT_EQ(rig.programmer.chip().contents, data);

  std::ranges::fill(rig.programmer.buffer(), 0);
  EXPECT_THAT(rig.Run(kRead), ElementsAre("OK !"));
  const Path dump = rig.host.places.current_directory / "dump.bin";
  rig.SaveData(dump);
  EXPECT_EQ(ToBytes(ReadFile(dump)), data);
  EXPECT_THAT(rig.boxes, IsEmpty());
}

}  // namespace
}  // namespace korvane::test
