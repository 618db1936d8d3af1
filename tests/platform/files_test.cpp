// Finding, reading and replacing files.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/support/full_disk.h"
#include "tests/support/scratch.h"

namespace korvane::test {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  // The default-constructed iterator is the end. Entries directly in root are counted, links and
  // directories included, so a draft left beside its target raises the count.
  [[nodiscard]] auto CountFiles() const { return std::distance(fs::directory_iterator(root), {}); }

  // Declared first because the two paths below are initialised from it.
  ScratchDirectory scratch;
  const Path root = scratch.path();
  const Path file = root / "pièce.bin";
};

TEST_F(FilesTest, ABareNameIsSoughtHereThenBesideTheProgramInAnyCase) {
  const ProgramPlaces places{.current_directory = root / "here", .program_directory = root / "bin"};
  EXPECT_EQ(FindFile(places, "MON.BIN"), std::nullopt);
  fs::create_directories(root / "here/MON.bin");  // a directory is no match
  // The files pile up from worst to best, so each new one has to win over those before it: the
  // exact name beside the program, then another case here, then the exact name here.
  for (const char* better : {"bin/MON.BIN", "here/mon.bin", "here/MON.BIN"}) {
    WriteFile(root / better, "x");
    EXPECT_EQ(FindFile(places, "MON.BIN"), root / better);
  }
}

TEST_F(FilesTest, ReadingTellsTheEndFromAnError) {
  WriteFile(file, "abcde");
  Bytes block(3);
  InputFile input(file);
  EXPECT_EQ(input.size(), 5);
  // Five bytes through a block of three come as 3, then 2, then 0 for the end, which leaves
  // error() at 0. A failed read gives nullopt instead.
  for (const std::size_t count : {3, 2, 0}) EXPECT_EQ(input.Read(block), count);
  EXPECT_EQ(input.error(), 0);

  InputFile directory(root);
  EXPECT_EQ(directory.Read(block), std::nullopt);
  EXPECT_EQ(directory.error(), EISDIR);
  EXPECT_EQ(InputFile(root / "missing").error(), ENOENT);
}

TEST_F(FilesTest, ReplacingKeepsTheModeAndWritesThroughALink) {
  WriteFile(file, "the old contents");
  fs::permissions(file, fs::perms{0640});
  fs::create_symlink(file.filename(), root / "link");

  EXPECT_TRUE(OutputFile(root / "link").Commit("new"));
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms{0640});
  EXPECT_TRUE(fs::is_symlink(root / "link"));
  EXPECT_EQ(CountFiles(), 2);
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileAndNoPartialOne) {
  WriteFile(file, "old");
  for (const Path& target : {file, root / "new.bin"}) {
    // The lambda ends the life of the full disk before the expectations run. 101 bytes are one
    // more than it is given.
    const bool written = [&] {
      const FullDisk disk(100);
      return OutputFile(target).Commit(Bytes(101));
    }();
    EXPECT_FALSE(written) << target;
  }
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(CountFiles(), 1);
}

// Its caller may tell of the failure while it still holds the file: by then no draft is left.
TEST_F(FilesTest, AFailedCommitTakesItsDraftAwayAtOnce) {
  const Path target = root / "new.bin";
  {
    OutputFile output(target);
    const bool written = [&] {
      const FullDisk disk(100);
      return output.Commit(Bytes(101));
    }();
    // The output is still in scope, so the draft was removed by Commit and not by the destructor.
    EXPECT_FALSE(written);
    EXPECT_EQ(CountFiles(), 0);
  }
  {
    OutputFile output(target);
    // Made only after the output was opened, so that the failure comes at the last step. The one
    // entry counted below is this directory.
    fs::create_directory(target);  // what the draft cannot be renamed onto
    EXPECT_FALSE(output.Commit("new"));
    EXPECT_EQ(CountFiles(), 1);
  }
}

TEST_F(FilesTest, RefusesTargetsThatCannotBeFiles) {
  WriteFile(file, "old");
  // In turn: a directory, a name in a missing directory, a trailing slash, a file used as a
  // directory, and a name beyond the usual limit of 255 bytes.
  for (const Path& target :
       {root, root / "missing/x", root / "missing/", file / "x", root / std::string(300, 'n')}) {
    EXPECT_FALSE(OutputFile(target).is_open()) << target;
  }
  EXPECT_EQ(CountFiles(), 1);
}

TEST_F(FilesTest, ADeviceIsWrittenAndNotReplaced) {
  EXPECT_FALSE(OutputFile("/dev/full").Commit("x"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace korvane::test
