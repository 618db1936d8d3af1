// Memory chips behave as chips, in each dialect.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/simulator/raw_host.h"

namespace korvane::sim {
namespace {

using testing::ElementsAre;

// The status byte that ends an operation's replies, 0 for success and 1 for failure. They are
// built from a count and a value because a literal "\0" would convert to an empty string.
const std::string kOk(1, 0);
const std::string kBad(1, 1);

std::string Zeros(std::size_t count) { return std::string(count, 0); }

class MemoryChipTest : public testing::Test, public RawHost {
 protected:
  // A chip so small that it has no page: each operation answers with its status at once.
  void UseTinyChip(const std::string& driver) {
    LoadDriver(driver);
    Map(0, 0, 2);
  }
  std::string Program(std::uint8_t first, std::uint8_t second) {
    buffer[0] = first;
    buffer[1] = second;
    return Command("PP");
  }
  // The address comes low byte first from three registers: 10123h is read as 23h, 01h, 01h.
  std::uint32_t FailingAddress() { return Read({0x0A, 0x0B, 0x18}); }

  Bytes& buffer = programmer.buffer();
  Chip& chip = programmer.chip();
};

// `pages` counts the 256-byte boundaries reached between start and end + 1, not the length divided
// by 256: FFh to 100h is only two bytes but reaches one boundary, and 0 to 77Fh reaches seven. The
// host sends a zero for each page and gets one reply more, the closing status.
TEST_F(MemoryChipTest, CoversTheWholeRangeWhateverThePageCount) {
  const struct {
    std::uint32_t start, end, pages;
  } cases[] = {{0, 0xFFF, 16}, {0x80, 0x17F, 1}, {0x10, 0x20, 0}, {0xFF, 0x100, 1}, {0, 0x77F, 7}};
  LoadDriver("dialect paged");
  std::ranges::fill(buffer, 0x5A);
  for (const auto& c : cases) {
    // A fresh blank chip for each case, longer than the highest range, so that bytes written
    // outside the range show up in the comparison.
    programmer.InsertChip(Bytes(0x1100, 0xFF));
    Map(c.start, 0x2000, c.end - c.start + 1);
    EXPECT_EQ(Command("PP" + Zeros(c.pages)), Zeros(c.pages + 1));
    Bytes expected(0x1100, 0xFF);
    std::fill(&expected[c.start], &expected[c.end + 1], 0x5A);
    EXPECT_EQ(chip.contents, expected) << c.start;
  }
}

TEST_F(MemoryChipTest, AUsedEpromFailsAtItsAddressAndEndsThePages) {
  LoadDriver("dialect paged\nsecond-pass");
  Map(0x10000, 0, 0x300);
  EXPECT_EQ(Command("PP" + Zeros(6)), Zeros(7));
  EXPECT_EQ(Command("PV" + Zeros(3)), Zeros(4));

  // The byte holds 0Fh and is to become 3Ch, but programming only turns ones into zeros: 0Fh & 3Ch
  // leaves 0Ch. The first page answers 0, the second 1, and the final 1 follows at once although
  // the range has a third page.
  chip.contents[0x10123] = 0x0F;
  buffer[0x123] = 0x3C;
  EXPECT_EQ(Command("PP" + Zeros(2)), Raw({0, 1, 1}));
  EXPECT_EQ(FailingAddress(), 0x10123U);
  EXPECT_EQ(chip.contents[0x10123], 0x0C);
  EXPECT_EQ(Command("PR" + Raw({0, 1})), Raw({0, 1}));
  EXPECT_THAT(
      programmer.TakeLog(),
      ElementsAre("program 010000-0102FF: ok", "verify 010000-0102FF: ok",
                  "program 010000-0102FF: failed at 010123", "read 010000-0102FF: stopped"));
}

TEST_F(MemoryChipTest, AForcedOutcomeComesOnceAndLeavesTheChipAlone) {
  LoadDriver("dialect paged");
  Map(0, 0, 0x100);
  // A 0 in the buffer would mark the chip if the operation really ran, so the blank check at the
  // end proves that nothing was written.
  buffer[0] = 0;
  programmer.ForceOutcome(7, 0x1234);
  EXPECT_EQ(Command("PP" + Zeros(1)), Raw({0, 7}));
  EXPECT_EQ(FailingAddress(), 0x1234U);
  EXPECT_EQ(Command("PB" + Zeros(1)), Zeros(2));
}

TEST_F(MemoryChipTest, LockBitsHoldUntilTheChipIsErased) {
  UseTinyChip("dialect paged\nerasable\nlock-bits 2");
  EXPECT_EQ(Program(1, 0xFF), kOk);
  EXPECT_EQ(Command("PL0"), kOk);
  EXPECT_EQ(Command("PV"), kOk);
  EXPECT_EQ(Program(1, 2), kBad);
  EXPECT_EQ(Command("PL1"), kOk);
  EXPECT_EQ(Command("PL2"), "");
  // Reading the locked chip ends well but delivers FFh instead of the 1 that was programmed. The
  // blank check still fails, so such a read doesn't mean that the chip is empty.
  EXPECT_EQ(Command("PR"), kOk);
  EXPECT_EQ(buffer[0], 0xFF);
  EXPECT_EQ(Command("PB"), kBad);

  EXPECT_EQ(Command("PE"), kOk);
  EXPECT_EQ(chip, Chip{.contents = Bytes(2, 0xFF)});
}

TEST_F(MemoryChipTest, AnEncryptedChipVerifiesOnlyWithItsKey) {
  UseTinyChip("dialect paged\nencryption 32");
  programmer.encryption_table()[1] = 0x0F;
  EXPECT_EQ(Command("PE"), kOk);
  EXPECT_EQ(Program(0x11, 0x22), kOk);
  EXPECT_EQ(Command("PV"), kOk);

  programmer.encryption_table()[1] = 0xFF;
  EXPECT_EQ(Command("PV"), kBad);
  EXPECT_EQ(Command("PR"), kOk);
  // 22h comes out combined with the key byte 0Fh that the chip was given, not with the table's new
  // FFh: 22h ^ 0Fh is 2Dh, and its complement is D2h. The contents themselves stay plain.
  EXPECT_EQ(buffer[1], 0xD2);
  EXPECT_THAT(chip.contents, ElementsAre(0x11, 0x22));
}

TEST_F(MemoryChipTest, AnEepromIsOverwrittenUnlessProtected) {
  UseTinyChip("dialect paged\noverwrites\nprotection");
  EXPECT_EQ(Program(0, 0), kOk);
  EXPECT_EQ(Command("PO1"), kOk);
  EXPECT_EQ(Program(0, 0xA5), kBad);
  EXPECT_EQ(Command("PO2"), kOk);
  EXPECT_EQ(Program(0, 0xA5), kOk);
  EXPECT_THAT(chip.contents, ElementsAre(0, 0xA5));
}

TEST_F(MemoryChipTest, AFlashIsErasedByPagesUnlessProtected) {
  LoadDriver("dialect flash\nerasable\nprotection");
  Map(0, 0, 0x200);
  programmer.InsertChip(Bytes(0x200, 0));
  EXPECT_EQ(Command("PU"), kOk);
  // The protected chip fails on its first page and the final status follows, so one flag is enough
  // here; the full erasure below takes two.
  EXPECT_EQ(Command("PE" + Zeros(1)), Raw({1, 1}));
  EXPECT_EQ(Command("Pu"), kOk);
  EXPECT_EQ(Command("PE" + Zeros(2)), Zeros(3));
  EXPECT_EQ(chip.contents, Bytes(0x200, 0xFF));
}

TEST_F(MemoryChipTest, APicTakesWordsConfigurationAndId) {
  Map(0, 0, 384);
  buffer[0] = 0x34;
  buffer[1] = 0xF2;
  buffer[0x400] = 0x07;
  buffer[0x1FFE] = 0x09;
  // 234h + 383 x FFFh + F09h, which a program asks for before it has sent a driver.
  Command("PS" + Zeros(1));
  // The full sum is 17FFBEh, and these two registers give its low 16 bits.
  EXPECT_EQ(Read({0x14, 0x1D}), 0xFFBEU);

  LoadDriver("dialect pic");
  EXPECT_EQ(Command("PB" + Raw({0xE0, 0})), Zeros(2));
  EXPECT_EQ(Command("PP" + Raw({0x01, 0})), Zeros(2));
  ASSERT_EQ(chip.contents.size(), 768U);
  EXPECT_THAT(Bytes(&chip.contents[0], &chip.contents[4]), ElementsAre(0x34, 0x02, 0xFF, 0x0F));
  EXPECT_EQ(chip.id_words[0], 0xF07);

  buffer[0x1FFE] = 0x0B;
  EXPECT_EQ(Command("PV" + Raw({0x46, 0})), Raw({0, 1}));
  // The address counts words: byte 1FFEh of the buffer is word FFFh.
  EXPECT_EQ(FailingAddress(), 0xFFFU);

  EXPECT_EQ(Command("PL" + Zeros(1)), kOk);
  EXPECT_EQ(Command("PR" + Zeros(2)), Zeros(2));
  EXPECT_EQ(buffer[0], 0xFF);
  EXPECT_EQ(buffer[0x1FFE], 0x01);
}

TEST_F(MemoryChipTest, AWholeImageChipReportsSecurityAndAWrongType) {
  LoadDriver("dialect whole\nsize 1024");
  Map(0, 0, 1024);
  EXPECT_EQ(Program(1, 2), kOk);
  EXPECT_EQ(Command("PB"), kBad);
  EXPECT_EQ(Command("PS"), kOk);
  EXPECT_EQ(Command("PV"), Raw({2}));
  EXPECT_EQ(Command("PM"), kOk);

  programmer.InsertChip(Bytes(512, 0));
  EXPECT_EQ(Command("PR"), Raw({4}));
}

}  // namespace
}  // namespace korvane::sim
