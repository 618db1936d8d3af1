// The fuse map's way to the programmer and back.
#include "tests/logic/mordane/mordane_rig.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::Not;

// The counters are the low byte and the number of 256-byte blocks begun: 0x65 and 0x0C stand for
// 0x0B65, or 2917. A download sends one zero for each byte it reads.
TEST(FuseTransfers, AnnounceOneByteMoreThanTheyMove) {
  MordaneRig rig(kUnpackedType);
  const std::string fuses = RandomFuses(kSmallFuseCount);
  const std::string set_up = Mapping(0, 0, {0x65, 0x0C, 0x01});
  rig.LoadFuses(fuses);
  EXPECT_EQ(rig.TakeSent(), set_up + Frame('U') + fuses + Zeros(1));
  EXPECT_FALSE(rig.line.dtr_and_rts());
  rig.Save();
  EXPECT_EQ(rig.TakeSent(), set_up + Frame('D') + Zeros(kSmallFuseCount));
}

// The counters announce 8192 bytes. The first fuse is the top bit of the first byte, hence 0x80;
// the packed fuses take 396 bytes, and '0' characters fill the rest up to 8191.
TEST(FuseTransfers, MoveAllButTheLastByteOfAnImage) {
  MordaneRig rig(kPackedType);
  const std::string set_up = Mapping(0, 0, {0x00, 0x20, 0x01});
  rig.LoadFuses("1");
  EXPECT_EQ(rig.TakeSent(),
            set_up + Frame('U', {0x80}) + Zeros(395) + std::string(8191 - 396, '0') + Zeros(1));
  rig.Save();
  EXPECT_EQ(rig.TakeSent(), set_up + Frame('D') + Zeros(8191));
}

TEST(FuseTransfers, AnyRefusedFrameFailsAnUploadBeforeItsData) {
  constexpr int kFrames = 11;
  MordaneRig rig(kUnpackedType);
  // Each round lets one more frame through before the refusal, from none to ten.
  for (int frame = 0; frame < kFrames; ++frame) {
    rig.line.faults.refuse_after_frames = frame;
    rig.LoadFuses("1111");
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kUploadBox));
    EXPECT_THAT(rig.TakeSent(), Not(testing::HasSubstr("1111")));
  }
}

TEST(FuseTransfers, ADownloadThatBreaksOffLeavesTheFuseMapAsItWas) {
  for (const std::string_view type : {kUnpackedType, kPackedType}) {
    SCOPED_TRACE(type);
    MordaneRig rig(type);
    const std::string fuses = rig.LoadRandomFuses();
    // Ones in the programmer's buffer would show up in the editor if part of the broken download
    // were kept.
    rig.PutInBuffer(std::string(kSmallFuseCount, '1'));
    rig.line.faults.silence_after_bytes = 1000;
    const Window editor = rig.OpenEditor();
    EXPECT_THAT(rig.TakeBoxes(), ElementsAre(kDownloadBox));
    EXPECT_EQ(editor.Cells().at(1), "000000  " + fuses.substr(0, 36));
  }
}

}  // namespace
}  // namespace korvane::test
