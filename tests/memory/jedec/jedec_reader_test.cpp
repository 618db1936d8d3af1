// Reading JEDEC files: the fields that set fuses, and the files that an outside tool writes.
#include "memory/jedec/jedec_reader.h"

#include <gtest/gtest.h>

#include "tests/support/scratch.h"

namespace korvane::test {
namespace {

// The cells lie between two guards, which no file may reach.
std::string Parse(std::string_view text, std::size_t count) {
  // The cells start as # too, so one that the parser never writes shows up in the result. Even a
  // file without fields must give zeros.
  Bytes room(count + 2, '#');
  ByteReader reader(text);
  ParseJedecFile(reader, std::span(room).subspan(1, count));
  EXPECT_EQ(room.front(), '#');
  EXPECT_EQ(room.back(), '#');
  return ToText(Slice(room, 1, count));
}

TEST(JedecReader, SetsTheFusesThatTheFieldsName) {
  // Fields act in file order. F1 sets every cell, also those an earlier L has cleared, while F0
  // leaves earlier ones alone. In the K lists a digit gives four cells, highest bit first, and
  // other characters are skipped: Ag5 is 1010 0101. The addresses 65536 and 4294967297 would land
  // on cells 0 and 1 if they were cut to 16 or 32 bits.
  const struct {
    std::string_view what;
    std::string file;
    std::string_view cells;
  } cases[] = {
      {"no field at all", "L0 1111", "000000000000"},
      {"the description is no field", "\x02L0 1111*L4 1*", "000010000000"},
      {"default state 1", "*F1*L0000 0101*", "010111111111"},
      {"default state 0 clears nothing", "*L0 11*F0*", "110000000000"},
      {"a late default state 1", "*L0 00*f1*", "111111111111"},
      {"the address is decimal", "*l10 11*", "000000000011"},
      {"only 0 and 1 are fuses", "*\r\n\t L2\t1 1\r\n2A1 0 1*", "001110100000"},
      {"hexadecimal lists", "*K0 Ag5*k8 f*", "101001011111"},
      {"lists that run past the end", "*K10 F*L9 10111*", "000000000101"},
      {"an address beyond the end", "*L12 1*", "000000000000"},
      {"a negative address", "*L-1 111*K-4 FF*L5 1*", "000001000000"},
      {"addresses that would wrap", "*L65536 1*L4294967297 1*K999999999999999 F*", "000000000000"},
      {"an address that is no number", "*Lx 11*", "110000000000"},
      {"an address as C reads a number", "*L\f5 1*L\v+7 1*L2x 1*L+-5 1*", "101001010000"},
      {"a negative address after white space", "*L\f-3 111*L4 1*", "000010000000"},
      {"a number ends at its 16th character", "*L00000000000000311*", "000100000000"},
      {"fields without data", "*L0*N 11*K0*CFFFF*F*L3 1*", "000100000000"},
      {"an unterminated field", "*L1 11", "011000000000"},
      {"fields that set nothing",
       "*QF12*G1*N L0 1*V1 11*C00FF*\x03"
       "F1F1",
       "000000000000"},
      {"Ctrl-Z ends the data",
       "*L0 1\x1A"
       "1*L4 1*",
       "100000000000"},
      {"E and U data", "*E 101*EHF1*UA L0 1*uhF1*U1 F1*L2 1*", "001000000000"},
      {"E and U data end with their line", "*EH12\nL0 1*U01\tL1 1*", "110000000000"},
      {"a mark that opens nothing", "*EAL0 1*UaL1 1*", "110000000000"},
      {"128 bits end a bit part", "*U" + std::string(128, '1') + "L0 1*", "100000000000"},
      {"127 do not", "*E " + std::string(127, '0') + "L2 *L1 1*", "010000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.file, 12), c.cells) << c.what;
}

TEST(JedecReader, ReadsWhatJedutilWrites) {
  // The tool leaves out the lines that hold nothing but the more frequent state.
  for (const std::uint8_t mostly : {0x00, 0xFF}) {
    Bytes packed = RandomBytes(1024);
    // 400 equal bytes out of 1024 make one state clearly the more frequent and leave whole lines
    // of it to be omitted. Both states are tried, so the default must be right for 0 and for 1.
    std::fill(packed.begin() + 100, packed.begin() + 500, mostly);
    std::string fuses;
    for (const std::uint8_t byte : packed) {
      // The lowest bit of a byte is its first fuse: 0x01 gives 10000000.
      for (int bit = 0; bit < 8; ++bit) fuses += (byte >> bit & 1) != 0 ? '1' : '0';
    }

    const ScratchDirectory scratch;
    // The count stands in front of the map with its highest byte first: 0x2000 is 8192, the bits
    // in 1024 bytes.
    const Bytes fuse_count = {0x00, 0x00, 0x20, 0x00};
    WriteFile(scratch.path() / "map.bin", ToText(fuse_count) + ToText(packed));
    RunTool(scratch.path(), "jedutil -convert map.bin map.jed >log");
    // The comparison covers the omitted lines too, so these cells must come from the default
    // state.
    EXPECT_EQ(Parse(ReadFile(scratch.path() / "map.jed"), fuses.size()), fuses);
  }
}

}  // namespace
}  // namespace korvane::test
