// Saving a range, and what a failed save leaves behind.
#include "framework/buffer/save.h"

#include <gtest/gtest.h>

#include "tests/framework/buffer/logged_buffer.h"
#include "tests/support/full_disk.h"

namespace korvane::test {
namespace {

class SaveTest : public testing::Test {
 protected:
  // Every save in these tests meets an existing file, whose survival shows that a failed one
  // replaced nothing.
  SaveTest() { WriteFile(file, "old"); }

  SaveResult Save(AddressRange range) { return SaveBinaryFile(buffer, range, file, none); }

  void ExpectOnlyTheOldFile() const {
    EXPECT_EQ(ReadFile(file), "old");
    // A single directory entry means that no partly written file was left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
  }

  ScratchDirectory scratch;
  // Declared after `scratch`, whose path it needs when it is initialised.
  const Path file = scratch.path() / "chip.bin";
  LoggedBuffer buffer{RandomBytes(0x1000)};
  NoProgress none;
};

TEST_F(SaveTest, FetchesExactlyTheRangeInBlocksOf512) {
  // The blocks count from the start of the range and are not aligned: 0x201 bytes from 0x11 give
  // 0x200 at 0x11 and one at 0x211.
  const struct {
    std::uint32_t start, count;
    std::string log;
  } cases[] = {{0, 0x200, "r0+200 "}, {0x11, 0x201, "r11+200 r211+1 "}, {0xFFF, 1, "rFFF+1 "}};
  for (const auto& c : cases) {
    buffer.log.clear();
    EXPECT_EQ(Save({c.start, c.start + c.count - 1}), SaveResult::kSaved);
    EXPECT_EQ(buffer.log, c.log);
    EXPECT_EQ(ToBytes(ReadFile(file)), Slice(buffer.bytes, c.start, c.count));
  }
}

TEST_F(SaveTest, StopsAtTheFirstFailedFetch) {
  buffer.failing_transfer = 1;
  EXPECT_EQ(Save({0, 0xFFF}), SaveResult::kFetchFailed);
  EXPECT_EQ(buffer.log, "r0+200 r200+200 ");
  ExpectOnlyTheOldFile();
}

TEST_F(SaveTest, ReportsAFullDisk) {
  // The lambda ends the life of `disk` before the directory is looked at. The range of 0x1000
  // bytes is twice the 0x800 given to it.
  const SaveResult result = [&] {
    const FullDisk disk(0x800);
    return Save({0, 0xFFF});
  }();
  EXPECT_EQ(result, SaveResult::kCannotWrite);
  ExpectOnlyTheOldFile();
}

TEST_F(SaveTest, FetchesNothingForAFileThatCannotBeCreated) {
  // A path below a regular file cannot be created, and the empty log shows that this is found out
  // before the first fetch.
  EXPECT_EQ(SaveBinaryFile(buffer, {0, 9}, file / "x", none), SaveResult::kCannotCreate);
  EXPECT_EQ(buffer.log, "");
}

}  // namespace
}  // namespace korvane::test
