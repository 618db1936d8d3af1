// Cardow's Auto and lock bits, on a type borrowed from Alvern.
#include <gmock/gmock.h>

#include "framework/devices/devices.h"
#include "memory/cardow/program.h"
#include "tests/support/memory_programs.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;

// None of Cardow's own types has lock bits or is erased, so it borrows one that has and is.
class CardowWithLockBits : public testing::Test {
 protected:
  CardowWithLockBits() {
    program_.devices = alvern::kDeviceTable;
    rig_.Start(program_, "ATMEL", "AT89C51");
  }

  MemoryProgram program_ = memory::cardow::kDefinition;
  Rig rig_;
};

TEST_F(CardowWithLockBits, ErasesInAutoInPlaceOfTheBlankCheck) {
  EXPECT_EQ(RunOnce(rig_, kAuto).sent,
            Passed(Operate({'E'}) + Operate({'P'}, 16) + Operate({'V'}, 16) + Operate({'L', '0'}) +
                   Operate({'L', '1'}) + Operate({'L', '2'})));
}

TEST_F(CardowWithLockBits, LocksByTheStartKeyAndStopsAtTheFirstFailure) {
  rig_.Open(kLockBits, [&](Window box) {
    EXPECT_EQ(rig_.TakeSent(), Frame('V') + Frame('T', {0x06}));
    rig_.programmer.set_adapter_code(2);
    rig_.programmer.PressStartKey();
    box.FireTimer();
    EXPECT_THAT(box.Area(kMessageArea), ElementsAre("Lockbit1 now...", "Error !"));
    EXPECT_EQ(rig_.TakeSent(), Frame('J') + Frame('V') + Frame('B'));
  });
}

}  // namespace
}  // namespace korvane::test
