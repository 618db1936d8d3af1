// The file that keeps the chip between runs.
#include "simulator/chip_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "simulator/whole_file.h"

namespace korvane::sim {
namespace {

TEST(ChipFileTest, HoldsTheBareContentsAndKeepsTheRestBeside) {
  // The process number keeps test programs that run at the same time off each other's file. A file
  // that does not exist loads as a default chip.
  const std::string file = testing::TempDir() + "chip-" + std::to_string(getpid());
  EXPECT_EQ(LoadChip(file), Chip{});

  const Chip chip{.contents = {'a', 0, 0xFF},
                  .secured = true,
                  .lock_bits = {false, true, false},
                  .write_protected = true,
                  .encryption = {0x1F, 0xE0},
                  .config_word = 0xF09,
                  .id_words = {1, 2, 3, 0xABC}};
  SaveChip(file, chip);
  // The length is given because the string would otherwise end at the zero byte.
  EXPECT_EQ(ReadWholeFile(file), std::string("a\0\xFF", 3));
  EXPECT_EQ(LoadChip(file), chip);

  WriteWholeFile(file + ".state", "secured maybe\n");
  EXPECT_THROW(LoadChip(file), std::runtime_error);
  // Saving again must also replace the unreadable state, or the next load would still throw.
  SaveChip(file, {});
  EXPECT_EQ(LoadChip(file), Chip{});
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace korvane::sim
