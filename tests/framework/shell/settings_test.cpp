// What the settings file holds, and where it lives.
#include "framework/shell/settings.h"

#include "tests/support/link_fixture.h"

namespace korvane::test {
namespace {

using SettingsTextTest = LinkFixture;

// The four numbers are port, manufacturer, type and rate, counted from 0. One that is out of range
// falls back to its default without spoiling those after it, but an x ends the reading: "1 x 2 3"
// keeps port 1 and nothing else. 4294967297 is 2^32 + 1, which would pass as type 1 if it were cut
// to 32 bits.
TEST_F(SettingsTextTest, TakesEachValueThatIsThereAndInRange) {
  const struct {
    const char* text;
    std::string taken;
  } cases[] = {
      {"8\r\n1\r\n27\r\n2\r\n", "8\r\n1\r\n27\r\n2\r\n"},
      {"9 1 28 5", "3\r\n1\r\n4\r\n0\r\n"},
      {"2 9 0 1", "2\r\n0\r\n0\r\n1\r\n"},  // the type is then the default manufacturer's
      {"A 1", "3\r\n1\r\n4\r\n0\r\n"},
      {"-1 -1 -1 4", "3\r\n0\r\n5\r\n4\r\n"},
      {"100000001 99999999999999999999 4294967297 3", "3\r\n0\r\n5\r\n3\r\n"},
      {"1 x 2 3", "1\r\n0\r\n5\r\n0\r\n"},
      {"x 1 2 3", "3\r\n0\r\n5\r\n0\r\n"},
      {"", "3\r\n0\r\n5\r\n0\r\n"},
  };
  for (const auto& c : cases) {
    LinkState defaults{.line = line, .clock = clock};
    // The list sizes set the limits for the type, 0 to 5 and 0 to 27, and the last numbers are the
    // default types. So 27 is taken for the second manufacturer, while 28 becomes 4.
    DeviceSelection selection{{{"first", std::vector<std::string_view>(6), 5},
                               {"second", std::vector<std::string_view>(28), 4}}};
    ParseSettings(c.text, defaults, selection);
    EXPECT_EQ(FormatSettings(defaults, selection), c.taken) << c.text;
  }
}

// The configuration directory is deliberately not created here, so a test that falls back on it
// also shows that writing creates it.
class SettingsFileTest : public testing::Test {
 protected:
  SettingsFileTest() {
    std::filesystem::create_directory(places.current_directory);
    std::filesystem::create_directory(places.program_directory);
  }

  [[nodiscard]] std::string Read(const SettingsFile& file = {}) const {
    return ReadSettingsFile(file, places, "BRUSK.EXE");
  }

  // The order of these members matters: root is taken from scratch, and places from root.
  ScratchDirectory scratch;
  const Path root = scratch.path();
  // The program's file name differs from the module name that the tests pass, BRUSK.EXE, so the
  // name of a settings file tells which of the two it was made from.
  ProgramPlaces places{"COPY.EXE", root / "here", root / "bin", root / "config/korvane"};
};

TEST_F(SettingsFileTest, IsWrittenWhereTheProgramKeepsIt) {
  const struct {
    SettingsFile file;
    const char* path;
  } cases[] = {
      {{}, "bin/COPY.DAT"},
      {{.written_to = SettingsFile::Place::kCurrentDirectory, .named_after_module = false},
       "here/BRUSK.DAT"},
  };
  for (const auto& c : cases) {
    // A missing file reads as empty text. In the second case the first case's COPY.DAT is still
    // there and must not be picked up.
    EXPECT_EQ(Read(c.file), "");
    WriteSettingsFile(c.file, places, "BRUSK.EXE", "text");
    EXPECT_EQ(ReadFile(root / c.path), "text");
    EXPECT_EQ(Read(c.file), "text");
  }
}

TEST_F(SettingsFileTest, IsSoughtInTheCurrentDirectoryFirstAndReadTo128Bytes) {
  WriteFile(root / "bin/COPY.DAT", "beside the program");
  // The name is in lower case, so the search has to ignore case. The 129th character must be cut
  // off.
  WriteFile(root / "here/copy.dat", std::string(129, '1'));
  EXPECT_EQ(Read(), std::string(128, '1'));
  EXPECT_EQ(Read({.searched_for = false}), "beside the program");
}

TEST_F(SettingsFileTest, LivesInTheConfigurationDirectoryWhenItsPlaceCannotBeWritten) {
  std::filesystem::remove(places.program_directory);  // permissions would not stop root
  WriteSettingsFile({}, places, "BRUSK.EXE", "text");
  EXPECT_EQ(ReadFile(root / "config/korvane/COPY.DAT"), "text");
  EXPECT_EQ(Read(), "text");
}

}  // namespace
}  // namespace korvane::test
