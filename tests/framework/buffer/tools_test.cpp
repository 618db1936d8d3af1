// Fill, swap, move and search, block by block.
#include "framework/buffer/tools.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/framework/buffer/logged_buffer.h"

namespace korvane::test {
namespace {

class BufferToolsTest : public testing::Test {
 protected:
  // An untouched copy to compare with; it stands before `buffer`, which is initialised from it.
  const Bytes before = RandomBytes(0x4000);
  LoggedBuffer buffer{before};
  NoProgress none;
};

TEST_F(BufferToolsTest, FillWritesWithoutReading) {
  EXPECT_EQ(FillBuffer(buffer, {0x100, 0x11FF}, 0x5A, none), Transfer::kDone);
  // The range holds 0x1100 bytes: one full block of 0x1000 and the remaining 0x100.
  EXPECT_EQ(buffer.log, "w100+1000 w1100+100 ");
  EXPECT_EQ(Slice(buffer.bytes, 0x100, 0x1100), Bytes(0x1100, 0x5A));
}

TEST_F(BufferToolsTest, SwapExchangesNibbles) {
  // The first and the last byte of the range are set, so the swap is checked at both ends and in
  // both blocks.
  buffer.bytes[1] = 0x12;
  buffer.bytes[0x1001] = 0xF0;
  EXPECT_EQ(SwapNibbles(buffer, {1, 0x1001}, none), Transfer::kDone);
  EXPECT_EQ(buffer.log, "r1+1000 w1+1000 r1001+1 w1001+1 ");
  EXPECT_EQ(buffer.bytes[1], 0x21);
  EXPECT_EQ(buffer.bytes[0x1001], 0x0F);
}

TEST_F(BufferToolsTest, MoveCopiesEachBlockBeforeItIsOverwritten) {
  // The 0x2010 bytes overlap their destination. Moving up by one starts with the last block,
  // because writing 0x801 to 0x1800 first would destroy the byte at 0x1800 before its own block
  // was read. Moving down starts with the first block for the same reason. The short block of 0x10
  // is the one at 0x2800 either way.
  const struct {
    std::uint32_t destination;
    std::string log;
  } cases[] = {{0x801, "r2800+10 w2801+10 r1800+1000 w1801+1000 r800+1000 w801+1000 "},
               {0x7FF, "r800+1000 w7FF+1000 r1800+1000 w17FF+1000 r2800+10 w27FF+10 "}};
  for (const auto& c : cases) {
    LoggedBuffer moved{before};
    EXPECT_EQ(MoveBytes(moved, {0x800, 0x280F}, c.destination, none), Transfer::kDone);
    EXPECT_EQ(moved.log, c.log);
    EXPECT_EQ(Slice(moved.bytes, c.destination, 0x2010), Slice(before, 0x800, 0x2010));
  }
}

TEST_F(BufferToolsTest, SearchFindsWholeMatchesInsideTheRange) {
  // Zeros replace the random bytes, so that no chance match can turn up.
  buffer.bytes = Bytes(0x4000);
  // The four A's lie at 0xFFC to 0xFFF and the B at 0x1000, the first byte of the next block.
  // Without overlap, a search for "AA" goes on after each match: 0xFFC, then 0xFFE. Started at
  // 0xFFD it finds only that one, since 0xFFF is followed by the B.
  std::ranges::copy(ToBytes("AAAAB"), &buffer.bytes[0xFFC]);
  const struct {
    const char* pattern;
    AddressRange range;
    std::vector<std::uint32_t> matches;
    Overlap overlap = Overlap::kForbidden;
  } cases[] = {
      {"AB", {0, 0x1FFF}, {0xFFF}},  // it spans two blocks
      {"AB", {0, 0xFFF}, {}},
      {"AB", {0xFFF, 0x1000}, {0xFFF}},
      {"AA", {0, 0x1FFF}, {0xFFC, 0xFFE}},
      {"AA", {0xFFD, 0x1FFF}, {0xFFD}},
      {"AA", {0, 0x1FFF}, {0xFFC, 0xFFD, 0xFFE}, Overlap::kAllowed},
      {"AA", {0xFFC, 0xFFC}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SearchBuffer(buffer, c.range, ToBytes(c.pattern), c.overlap, none).matches, c.matches)
        << c.pattern << " from " << c.range.start;
  }
}

TEST_F(BufferToolsTest, ABlockThatWasNotFetchedIsNotWrittenBack) {
  // Transfers 0 and 1 are the read and write of the first block, so number 2 is the read of the
  // second.
  buffer.failing_transfer = 2;
  EXPECT_EQ(SwapNibbles(buffer, {0, 0x3FFF}, none), Transfer::kDownloadFailed);
  EXPECT_EQ(buffer.log, "r0+1000 w0+1000 r1000+1000 ");
}

TEST_F(BufferToolsTest, AFailedWriteEndsAMove) {
  buffer.failing_transfer = 1;
  // The destination lies below the source, so the move starts at the front, and its first write is
  // transfer 1.
  EXPECT_EQ(MoveBytes(buffer, {1, 0x3FFF}, 0, none), Transfer::kUploadFailed);
  EXPECT_EQ(buffer.log, "r1+1000 w0+1000 ");
}

TEST_F(BufferToolsTest, AFailedSearchFindsNothing) {
  buffer.failing_transfer = 1;
  const SearchOutcome outcome =
      SearchBuffer(buffer, {0, 0x3FFF}, Slice(before, 0, 1), Overlap::kForbidden, none);
  EXPECT_EQ(outcome.transfer, Transfer::kDownloadFailed);
  EXPECT_TRUE(outcome.matches.empty());
  EXPECT_EQ(buffer.log, "r0+1000 r1000+1000 ");
}

}  // namespace
}  // namespace korvane::test
