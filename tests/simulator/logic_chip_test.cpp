// Logic chips behave as chips, in both dialects.
#include <gtest/gtest.h>

#include "tests/simulator/raw_host.h"

namespace korvane::sim {
namespace {

enum Code { kRead = 1, kBlank, kVerify, kErase, kProgram, kSecure, kVersion = 16 };

class LogicChipTest : public testing::Test, public RawHost {
 protected:
  void Select(int manufacturer, int device) {
    Write(0x7F, manufacturer);
    Write(0x7E, device);
  }
  // Writes the operation's code to register 0x7D and runs it with "PR". The first byte of the
  // reply is the status.
  int Operate(Code code) {
    Write(0x7D, code);
    return Command("PR").at(0);
  }
  // Fills only the start of the buffer; what lies behind the given fuses stays as it was.
  int Program(const std::string& fuses) {
    std::ranges::copy(fuses, programmer.buffer().begin());
    return Operate(kProgram);
  }
};

TEST_F(LogicChipTest, FusesGoOneWayAndReadGivesTheirChecksum) {
  LoadDriver("dialect pld\nchip 10 0:0 1:3\nchip 12 0:1");
  Select(1, 3);
  EXPECT_EQ(Operate(kBlank), 0);
  EXPECT_EQ(Program("1000000101"), 0);
  // Fuse 7, counted from 0, would have to go back from 1 to 0. That gives status 3 and the fuse's
  // number in the registers, but fuse 1 is still set.
  EXPECT_EQ(Program("1100000001"), 3);
  EXPECT_EQ(Read({0x08, 0x09}), 7U);
  EXPECT_EQ(Operate(kErase), 3);
  EXPECT_EQ(Operate(kSecure), 3);
  EXPECT_EQ(Operate(kRead), 0);
  // Eight fuses make a byte, the first one lowest: 11000001 is 0x83 and the remaining 01 is 0x02.
  EXPECT_EQ(Read({0x08, 0x09}), 0x83U + 0x02);
  EXPECT_EQ(Command("D" + std::string(11, 0)), "1100000101\xFF");

  Select(0, 1);
  // The chip in the socket has 10 fuses and the selected device 12. A device that the driver does
  // not list, 2:0 below, gives the same status.
  EXPECT_EQ(Operate(kVerify), 2);
  programmer.InsertBlankChip();
  EXPECT_EQ(Operate(kBlank), 0);
  Select(2, 0);
  EXPECT_EQ(Operate(kBlank), 2);
  EXPECT_EQ(Operate(kVersion), 3);
  EXPECT_EQ(Read({0x08, 0x09}), 0x305U);
}

TEST_F(LogicChipTest, SecurityHoldsUntilTheChipIsErased) {
  LoadDriver("dialect pld\nchip 4 erasable security 0:0");
  EXPECT_EQ(Program("1100"), 0);
  // On an erasable chip a fuse can go back: the first one turns from 1 to 0 here.
  EXPECT_EQ(Program("0110"), 0);
  EXPECT_EQ(Operate(kSecure), 0);
  EXPECT_EQ(Operate(kVerify), 3);
  // Reading a secured chip succeeds but yields zeros, while the blank check still refuses it.
  EXPECT_EQ(Operate(kRead), 0);
  EXPECT_EQ(Command("D" + std::string(4, 0)), "0000");
  EXPECT_EQ(Operate(kBlank), 3);
  EXPECT_EQ(Operate(kErase), 0);
  EXPECT_EQ(Operate(kBlank), 0);
}

TEST_F(LogicChipTest, AnEpldTakesAPackedImageAndHasItsOwnStatusAndRegisters) {
  LoadDriver("dialect epld\nchip 3 packed 1:30");
  // Device 0:0 is not in this driver; this dialect says so with 4, where the other one says 2.
  EXPECT_EQ(Operate(kBlank), 4);
  Select(1, 30);
  EXPECT_EQ(Program(Raw({0x81, 0x00, 0x10})), 0);
  EXPECT_EQ(programmer.chip().contents, (Bytes{0x81, 0x00, 0x10}));
  // Byte 2 would have to lose its bit 0x10, so its number, 2, is reported, in registers 0x0A and
  // 0x0B.
  EXPECT_EQ(Program(Raw({0x81, 0x02, 0x00})), 3);
  EXPECT_EQ(Read({0x0A, 0x0B}), 2U);
  EXPECT_NE(Operate(kVersion), 0);
  EXPECT_EQ(Read({0x0A, 0x0B}), 0x305U);
}

}  // namespace
}  // namespace korvane::sim
