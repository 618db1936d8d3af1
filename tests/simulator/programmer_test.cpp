// The frame, and the commands that don't touch the chip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/simulator/raw_host.h"

namespace korvane::sim {
namespace {

using testing::ElementsAre;

class ProgrammerTest : public testing::Test, public RawHost {
 protected:
  // The address F000h goes low byte first, then the count 3 and its number of 256-byte blocks, 1.
  // The three bytes come back as an echo.
  void LoadMonitor() { ASSERT_EQ(Command("l" + Raw({0x00, 0xF0, 3, 1}) + "mon"), "mon"); }
};

TEST_F(ProgrammerTest, AnswersQueriesAndIgnoresStrayBytes) {
  // No A is directly followed by a T here. The last A comes just before the next command's own AT,
  // which must still be recognised as a frame.
  EXPECT_EQ(Send(Raw({0, 'T', 'A', 0, 'B', 'A'})), "");
  EXPECT_EQ(Command("C" + Raw({0xA5, 0x0F})), Raw({0xAA}));
  EXPECT_EQ(Command("C" + Raw({0xA5, 0x10})), "");
  EXPECT_EQ(Command(""), "");  // the host saw DSR off and sent no letter
  EXPECT_EQ(Command("B"), Raw({1}));
  EXPECT_EQ(Command("e"), Raw({1}));
  EXPECT_EQ(Command("G" + Raw({0x09, 0x80, 5, 1, 0, 0, 0, 0, 0})), "3.05 ");

  programmer.PressStartKey();
  EXPECT_EQ(Command("J"), Raw({0}));
  EXPECT_EQ(Command("J"), Raw({0xFF}));
  // The key's latch outlives other commands, but not the opening of an operation dialog.
  programmer.PressStartKey();
  Command("T" + Raw({0x55}));
  Command("B");
  EXPECT_EQ(Command("J"), Raw({0}));
  programmer.PressStartKey();
  Command("T" + Raw({0x06}));
  EXPECT_EQ(Command("J"), Raw({0xFF}));
  Command("T" + Raw({0x06}));
  programmer.PressStartKey();
  EXPECT_EQ(Command("J"), Raw({0}));
  Command("F");
  EXPECT_EQ(programmer.pass_count(), 1);
  EXPECT_THAT(programmer.TakeLog(), ElementsAre("pass"));
}

TEST_F(ProgrammerTest, MonitorWritesNeedTheMonitorAndNeverPassForFrames) {
  Map(0, 0x10000, 3);
  // The data spell ATB, which would bring the answers O and 1 if the bytes of a block that can't
  // be written were read as a frame.
  const std::string block = "H2" + Raw({0x00, 0xF0}) + "ATB" + Raw({0});
  EXPECT_EQ(Command(block), "");
  EXPECT_EQ(Command("H1" + Raw({0x00, 0xF0, 7})), "");
  EXPECT_EQ(Command("D" + Raw({0, 0})), Raw({0xFF, 0xFF}));

  LoadMonitor();
  EXPECT_EQ(Command("H1" + Raw({0x00, 0xF0, 7})), Raw({0}));
  EXPECT_EQ(Command("D" + Raw({0, 0, 0, 0})), Raw({7, 7, 7, 0xFF}));
  Command(block);
  Command("H0" + Raw({0x00, 0xF0}) + "x");
  EXPECT_EQ(Command("D" + Raw({0, 0, 0})), "xTB");
  // The sum is 78h + 54h + 42h + FFh = 20Dh, sent low byte first.
  EXPECT_EQ(Command("S" + Raw({0x01, 0x00, 0x00, 4, 1, 1, 0})), Raw({0x0D, 0x02}));
}

TEST_F(ProgrammerTest, UploadTakesTheAnnouncedCountAndSetupClearsTheRegisters) {
  Map(0, 0, 3);
  Command("Uab" + Raw({0}));
  Map(0, 4, 2);
  // Only two bytes are announced, so the 0 behind them is a stray byte and address 6 keeps its
  // FFh.
  Command("Ucd" + Raw({0}));
  Command("g" + Raw({1, 0}));
  EXPECT_EQ(Command("D" + std::string(7, 0)), Raw({'a', 'b', 0, 0xFF, 'c', 'd', 0xFF}));
}

TEST_F(ProgrammerTest, StaysInsideASmallMemory) {
  programmer = Programmer(Memory::k128K);
  EXPECT_EQ(Command("e"), Raw({0}));
  // The second byte would fall on 20000h, one past the end of 128 K, so it is dropped and reads as
  // FFh.
  Map(0, 0x1FFFF, 2);
  Command("Uab");
  EXPECT_EQ(Command("D" + Raw({0, 0})), Raw({'a', 0xFF}));
}

TEST_F(ProgrammerTest, AreasAreWrittenAndReadBack) {
  // The first byte picks the memory: with 1 the main buffer keeps its FFh at FF00h, while the 0 in
  // the later table writes to that buffer. The length of 256 is sent as a low byte of 0 and 1
  // block.
  const std::string table = Raw({1, 0x00, 0xFF, 0, 1});
  const std::string bytes = "key" + std::string(253, 'A');
  Command("Y" + table + bytes);
  EXPECT_EQ(Command("X" + table + std::string(256, 0)), bytes);
  EXPECT_EQ(programmer.buffer()[0xFF00], 0xFF);

  Command("Y" + Raw({0, 0xFE, 0x1F, 1, 1, 0x09}));
  EXPECT_EQ(programmer.buffer()[0x1FFE], 0x09);
}

TEST_F(ProgrammerTest, OperationsFailOnceADriverDownloadHasBegun) {
  Map(0, 0, 1);
  LoadDriver("dialect paged\nsecurity\n");
  EXPECT_EQ(Command("PB"), Raw({0}));

  // The letter alone is enough to lose the former driver, even though the download is broken off
  // here.
  Command("L");
  programmer.Resynchronize();
  EXPECT_EQ(Command("PB"), Raw({1}));
  EXPECT_EQ(Command("PL"), "");  // any reply would count as success

  LoadDriver("dialect paged\nnonsense\n");
  EXPECT_EQ(Command("PB"), Raw({1}));
}

TEST_F(ProgrammerTest, ACopyGoesOnFromTheMiddleOfACommand) {
  Map(0, 0, 2);
  Command("Ua");
  // Taken after one of the two announced bytes. The original gets b as its second byte, and the
  // restored copy must still be waiting for one, so c takes that place.
  const Programmer snapshot = programmer;
  Send("b");
  programmer = snapshot;
  Send("c");
  EXPECT_EQ(Command("D" + Raw({0, 0})), "ac");
}

}  // namespace
}  // namespace korvane::sim
