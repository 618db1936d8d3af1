// Intel HEX and S-record text, sound and damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "framework/formats/intel_hex.h"
#include "framework/formats/s_record.h"
#include "platform/text.h"

namespace korvane {
namespace {

// Feeds short texts to the two record readers and compares the records they deliver and the first
// bad line they name. Describe drains a reader before Check asks for that line, because it is
// found only as the text is read. Malformed records are passed over and reading goes on behind
// them, while an end record stops it. The last test replaces the text by a source that fails,
// which must not look like either.
struct Case {
  const char* name;
  std::string text;
  std::string records;  // "address=data " for each
  std::optional<int> bad_line;
};

std::string Describe(RecordReader& reader) {
  std::string records;
  while (const auto record = reader.Next()) {
    // The blank that closes a record makes one without data, "10= ", differ from no record at all.
    records += Format("%X=", record->address);
    for (const std::uint8_t byte : record->data) records += Format("%02X", byte);
    records += ' ';
  }
  return records;
}

template <typename Reader>
void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // The reader draws on this text as it goes, so the text is declared first and outlives it.
    ByteReader text(c.text);
    Reader reader(text);
    EXPECT_EQ(Describe(reader), c.records) << c.name;
    EXPECT_EQ(reader.first_bad_line(), c.bad_line) << c.name;
  }
}

// Two bytes, AB CD, at 0x0010. The sum 02 + 10 + AB + CD is 18A, and 76 brings its low byte, 8A,
// to zero.
const std::string kIntel = ":02001000ABCD76";
// The count 05 covers two address bytes, two of data and the checksum. 05 + 10 + AB + CD is 18D,
// and 72 is the complement of 8D.
const std::string kS1 = "S1050010ABCD72";

TEST(IntelHexTest, ReadsSoundFiles) {
  // A segment of 1000 counts 16 times, 10000, and an upper half of 0002 adds 20000: with the
  // record's 10 that is 30010. The sum may pass 32 bits. The colon in 12:30 starts no record.
  // kIntel has 15 characters, so after 3057 line ends it stops at 3072, and after 3065 it lies
  // across that point.
  Check<IntelHexReader>({
      {"no line end", kIntel, "10=ABCD "},
      {"lower case and padding", ":02001000abcd76 \t\r\n\x1A", "10=ABCD "},
      {"nothing after the end record", ":00000001FF\n" + kIntel, ""},
      {"segment", ":020000021000EC\n" + kIntel, "10010=ABCD "},
      {"both bases add up", ":020000021000EC\n:020000040002F8\n" + kIntel, "30010=ABCD "},
      {"no wrap", ":02000004FFFFFC\n:02000002F0000C\n" + kIntel, "1000E0010=ABCD "},
      {"start addresses", ":0400000300001234B3\n:0400000500001234B1\n" + kIntel, "10=ABCD "},
      {"a comment", "; built at 12:30\n" + kIntel, "10=ABCD "},
      {"the longest record", ":FF000000" + std::string(510, '0') + "01",
       "0=" + std::string(510, '0') + " "},
      {"across two blocks of the file", std::string(3065, '\n') + kIntel, "10=ABCD "},
      {"ending with a block", std::string(3057, '\n') + kIntel, "10=ABCD "},
  });
}

TEST(IntelHexTest, SkipsMalformedRecordsAndNamesTheFirst) {
  // A wrong checksum alone gets the line named, but its data is still delivered. A lone \r ends a
  // line and \r\n counts as one end, so the bad lines are 2 and 3 in those cases. A damaged
  // address record leaves the base as it was, and kIntel stays at 10.
  Check<IntelHexReader>({
      {"only the checksum is wrong", ":02001000ABCD00", "10=ABCD ", 1},
      {"short", ":03001000ABCD75\n" + kIntel, "10=ABCD ", 1},
      {"cut off", kIntel + "\n:02001000ABCD7", "10=ABCD ", 2},
      {"cut off before its type", kIntel + "\r\n\r\n:0200", "10=ABCD ", 3},
      {"over-long", "\r" + kIntel + "00\r" + kIntel, "10=ABCD ", 2},
      {"longer than any buffer", kIntel + std::string(5000, '0') + "\n" + kIntel, "10=ABCD ", 1},
      {"not hexadecimal", ":02001000ABCG76\n:0200X000ABCD76", "", 1},
      {"a short address record", ":0100000401FA\n" + kIntel, "10=ABCD ", 1},
      {"a damaged address record", ":020000040G01F9\n" + kIntel, "10=ABCD ", 1},
  });
}

TEST(SRecordTest, ReadsSoundFiles) {
  // The address has 2, 3 or 4 bytes after S1, S2 and S3. A count of 03 in an S1 record is used up
  // by address and checksum, which gives a record with no data.
  Check<SRecordReader>({
      {"three widths", kS1 + "\nS205123456EE70\ns30612345678EEF7",
       "10=ABCD 123456=EE 12345678=EE "},
      {"header and count", "S00600004844521B\r\nS5030001FB\r\n" + kS1, "10=ABCD "},
      {"no data", "S1030010EC", "10= "},
      {"ended by S9", "S9030000FC\n" + kS1, ""},
      {"ended by S8", "S804000000FB\n" + kS1, ""},
      {"ended by S7", "S70500000000FA\n" + kS1, ""},
  });
}

TEST(SRecordTest, SkipsMalformedRecordsAndNamesTheFirst) {
  // S3 needs 4 address bytes and a checksum, so a count of 3 cannot hold them.
  Check<SRecordReader>({
      {"only the checksum is wrong", "S1050010ABCD00", "10=ABCD ", 1},
      {"short", kS1 + "\nS1060010ABCD71", "10=ABCD ", 2},
      {"over-long", kS1 + "00\n" + kS1, "10=ABCD ", 1},
      {"not hexadecimal", "S1050010AB-D72", "", 1},
      {"no room for its address", "S3030010EC", "", 1},
      {"cut off after its mark", kS1 + "\nS", "10=ABCD ", 2},
      {"cut off after its type", kS1 + "\nS1", "10=ABCD ", 2},
  });
}

TEST(RecordReaderTest, AReadErrorIsNeitherTheEndNorABadRecord) {
  std::string unread = kIntel + "\n:0200";
  ByteReader text(
      [&](std::span<std::uint8_t> block) -> std::optional<std::size_t> {
        if (unread.empty()) return std::nullopt;
        std::ranges::copy(unread, block.begin());
        // The exchange empties unread and returns its old length, so the next call reports the
        // read error.
        return std::exchange(unread, {}).size();
      },
      100);
  IntelHexReader reader(text);
  EXPECT_EQ(Describe(reader), "10=ABCD ");
  EXPECT_TRUE(text.failed());
  // At a true end of the text, the ":0200" would count as a record cut off.
  EXPECT_EQ(reader.first_bad_line(), std::nullopt);
}

}  // namespace
}  // namespace korvane
