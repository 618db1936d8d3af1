// Where the bytes of a file land, and in which blocks.
#include "framework/buffer/load.h"

#include <gtest/gtest.h>

#include "tests/framework/buffer/logged_buffer.h"

namespace korvane::test {
namespace {

// Eight chunks of 1024 bytes, so the last valid address is 0x1FFF.
constexpr std::uint32_t kSize = 0x2000;
constexpr AddressRange kAll{0, kSize - 1};

class LoadTest : public testing::Test {
 protected:
  // The bytes as srec_cat writes them at `address`, 32 to a record.
  std::string Convert(const Bytes& bytes, std::uint32_t address, const char* format) {
    // The tool runs in the scratch directory, which is why the command can name its files without
    // a path.
    WriteFile(scratch.path() / "in", ToText(bytes));
    RunTool(scratch.path(),
            Format("srec_cat in -binary -offset %d -o out %s -obs=32", address, format));
    return ReadFile(scratch.path() / "out");
  }

  ScratchDirectory scratch;
  NoProgress none;
};

TEST_F(LoadTest, BinaryGoesInChunksOf1024) {
  // Chunks are counted from the start of the file, not of the window: with the window 0x3FF to
  // 0x4FF, the first chunk gives one byte and the second 0x100. At 0x1801 the second chunk would
  // cover 0x1C01 to 0x2000, one byte too far, so it is dropped whole or cut to 0x3FF. The file of
  // 0x2001 bytes counts as out of range although its window takes only four.
  const struct {
    std::size_t size;
    Placement placement;
    std::string log;
    bool out_of_range;
    LastChunk last = LastChunk::kDropped;
  } cases[] = {
      {0, {kAll}, ""},
      {0x804, {kAll, 0x10}, "w10+400 w410+400 w810+4 "},
      {0x1000, {{0x3FF, 0x4FF}, 0x1000}, "w13FF+1 w1400+100 "},
      {0x400, {kAll, 0x1C00}, "w1C00+400 "},
      {0xC00, {kAll, 0x1801}, "w1801+400 ", true},
      {0xC00, {kAll, 0x1801}, "w1801+400 w1C01+3FF ", true, LastChunk::kCutToFit},
      {0x2001, {{0, 3}}, "w0+4 ", true},
      {1, {kAll, 0xFFFFFF}, "", true, LastChunk::kCutToFit},
  };
  for (const auto& c : cases) {
    LoggedBuffer buffer{Bytes(kSize)};
    const std::string text(c.size, 'x');
    ByteReader file(text);
    EXPECT_EQ(LoadBinaryFile(file, c.placement, c.last, buffer, none).out_of_range, c.out_of_range);
    EXPECT_EQ(buffer.log, c.log);
  }
}

TEST_F(LoadTest, EachFormatBringsTheWindowsBytesAndNoOthers) {
  // More than 64 K, and the window crosses 0x10000, so the hex loaders must follow addresses wider
  // than 16 bits.
  const Bytes data = RandomBytes(0x11000);
  const Placement placement{{0x0FF5, 0x10803}, 0x123};
  Bytes expected(0x20000);
  // The window's end is inclusive and the end of std::copy is not, hence 0x10804 for 0x10803.
  std::copy(&data[0x0FF5], &data[0x10804], &expected[0x0FF5 + 0x123]);

  // It captures nothing, so it converts to the function pointer type that the table shares with
  // the hex loaders.
  const auto load_binary = [](ByteReader& file, const Placement& to, Buffer& buffer, Progress& p) {
    return LoadBinaryFile(file, to, LastChunk::kDropped, buffer, p);
  };
  const struct {
    const char* format;
    decltype(&LoadIntelHexFile) load;
  } cases[] = {{"-binary", load_binary},
               {"-intel", LoadIntelHexFile},
               {"-intel -address-length=3", LoadIntelHexFile},
               {"-motorola", LoadMotorolaFile},
               {"-motorola -address-length=4 -crlf", LoadMotorolaFile}};
  for (const auto& c : cases) {
    LoggedBuffer buffer{Bytes(0x20000)};
    const std::string text = Convert(data, 0, c.format);
    ByteReader file(text);
    const LoadOutcome outcome = c.load(file, placement, buffer, none);
    EXPECT_TRUE(buffer.bytes == expected) << c.format;
    EXPECT_FALSE(outcome.out_of_range || outcome.first_bad_line) << c.format;
  }
}

TEST_F(LoadTest, ARecordIsOneBlockCutToTheWindowAndTheBuffer) {
  // Each file holds 0x40 bytes in two records of 0x20. With the window 0xF0 to 0x100, the record
  // at 0xE0 gives its last 0x10 bytes and the one at 0x100 its first byte. A negative offset
  // brings high addresses down: 0x8010 lands at 0. In the last case address plus offset would wrap
  // to 0 in 32 bits, and the test expects no write there.
  const struct {
    std::uint32_t address;
    Placement placement;
    std::string log;
    bool out_of_range;
  } cases[] = {
      {0xE0, {kAll}, "wE0+20 w100+20 "},
      {0xE0, {{0xF0, 0x100}}, "wF0+10 w100+1 "},
      {0x1FC0, {kAll}, "w1FC0+20 w1FE0+20 "},
      {0, {kAll, 0x1FF0}, "w1FF0+10 ", true},
      {0, {{0, 0xF}, 0x1FF0}, "w1FF0+10 "},  // the rest was not asked for
      {0x1FE0, {kAll}, "w1FE0+20 ", true},   // here the window could not be any wider
      {0x8000, {kAll}, "", true},
      {0x8000, {{0x8010, 0xFFFFFFFF}, -0x8010}, "w0+10 w10+20 "},
      {0x1FE0, {{0x1000, 0x1FFF}, -0x1000}, "wFE0+20 "},
      {0xFFFFFF00, {{0, 0xFFFFFFFF}, 0x100}, "", true},
  };
  for (const auto& c : cases) {
    LoggedBuffer buffer{Bytes(kSize)};
    const std::string text = Convert(Bytes(0x40), c.address, "-intel");
    ByteReader file(text);
    EXPECT_EQ(LoadIntelHexFile(file, c.placement, buffer, none).out_of_range, c.out_of_range)
        << c.address;
    EXPECT_EQ(buffer.log, c.log);
  }
}

TEST_F(LoadTest, GoesOnAfterABadRecord) {
  LoggedBuffer buffer{Bytes(kSize)};
  // The second record announces one data byte but ends before it, so address 1 keeps its zero
  // while the third record still lands at 2. Lines count from 1.
  ByteReader file(":0100000011EE\n:01000100\n:0100020033CA\n");
  EXPECT_EQ(LoadIntelHexFile(file, {kAll}, buffer, none).first_bad_line, 2);
  EXPECT_EQ(Slice(buffer.bytes, 0, 3), (Bytes{0x11, 0x00, 0x33}));
}

TEST_F(LoadTest, StopsAtTheFirstFailedWrite) {
  const std::string text = Convert(Bytes(0x1000), 0, "-motorola");
  // The binary pass takes the same Motorola text as plain bytes, since only its length matters. In
  // both passes the log ends with the failed write, which is noted before it fails.
  for (const bool binary : {false, true}) {
    LoggedBuffer buffer{Bytes(0x20000)};
    buffer.failing_transfer = 1;
    ByteReader file(text);
    const LoadOutcome outcome =
        binary ? LoadBinaryFile(file, {kAll}, LastChunk::kDropped, buffer, none)
               : LoadMotorolaFile(file, {kAll}, buffer, none);
    EXPECT_EQ(outcome.transfer, Transfer::kUploadFailed);
    EXPECT_EQ(buffer.log, binary ? "w0+400 w400+400 " : "w0+20 w20+20 ");
  }
}

}  // namespace
}  // namespace korvane::test
