// The mapping, transfers to and from the programmer's buffer, and checksums.
#include "framework/link/transfers.h"

#include <functional>

#include "framework/link/registers.h"
#include "tests/support/link_fixture.h"

namespace korvane::test {
namespace {

// No two of its bytes are alike, so none can pass in another's register.
constexpr BufferMapping kMapping{0x030201, 0x040501, 0x011234, 0x021534};
// The range 0x030201 to 0x040501 holds 0x010301 bytes. The low counter is 0x01; the middle one is
// 0x03 raised to 0x04 for the page begun, and the high one is 0x01 raised to 0x02 for the block
// begun.
const std::string kMappingSent = Mapping(0x030201, 0x011234, {0x01, 0x04, 0x02});
const std::string kThreeBytesSetup = TransferSetup(0x030201, 0x012345, {3, 1, 1});
const std::string kTableHeader = Raw({0x01, 0x00, 0xFF, 0x00, 0x01});

class TransfersTest : public LinkFixture {
 protected:
  Bytes bytes = {0x11, 0x22, 0x33};
  // The four transfers are kept as functions so that tests can loop over them. They use the same
  // buffer address, so the single byte lands on the first byte of the block, and the download
  // reads both back into `bytes`.
  const std::function<Transfer()> download = [this] {
    return DownloadBuffer(link, kMapping, 0x12345, bytes);
  };
  const std::function<Transfer()> write_byte = [this] {
    return WriteBufferByte(link, kMapping, 0x12345, 0x5A);
  };
  const std::function<Transfer()> write_block = [this] {
    return WriteBufferBlock(link, kMapping, 0x12345, bytes);
  };
  const std::function<Transfer()> fill = [this] {
    return FillProgrammerBuffer(link, kMapping, 0x12345, 3, 0xE7);
  };
};

// Each counter is one byte of a nested countdown in which 0 stands for 256. The low one is the
// length modulo 256, the middle one the 256-byte pages begun, the high one the 64K blocks begun.
// So 0x100FF gives 0xFF, then 0x101 pages cut to 1, then 2 blocks.
TEST(LengthCountersTest, CountDownWithZeroFor256) {
  const struct {
    std::uint32_t length;
    std::array<std::uint8_t, 3> counters;
  } cases[] = {{1, {1, 1, 1}},       {256, {0, 1, 1}},      {257, {1, 2, 1}},
               {4096, {0, 0x10, 1}}, {0x10000, {0, 0, 1}},  {0x100FF, {0xFF, 1, 2}},
               {0x80000, {0, 0, 8}}, {0x1000000, {0, 0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(EncodeLengthCounters(c.length), c.counters) << c.length;
}

TEST_F(TransfersTest, EachGoesBetweenItsSetupAndTheMapping) {
  // The order of the rows matters: the fill writes E7 three times, the block replaces that with 11
  // 22 33, the byte puts 5A over the 11, and the download then fetches 5A 22 33 for the check
  // after the loop.
  const struct {
    std::function<Transfer()> transfer;
    std::string sent;
    bool lines_stay_on;
  } cases[] = {
      {fill, kThreeBytesSetup + Frame('H', {'1', 0x00, 0xF0, 0xE7}), true},
      {write_block, kThreeBytesSetup + Frame('H', {'2', 0x00, 0xF0, 0x11, 0x22, 0x33, 0x00})},
      {write_byte, TransferSetup(0x030201, 0x12345, {1, 1, 1}) + Frame('H', {'0', 0, 0xF0, 0x5A})},
      {download, kThreeBytesSetup + "ATD" + Zeros(3)},
  };
  for (const auto& c : cases) {
    line.SetModemOutputs(true);
    EXPECT_EQ(c.transfer(), Transfer::kDone);
    EXPECT_EQ(TakeSent(), c.sent + kMappingSent);
    EXPECT_EQ(line.dtr_and_rts(), c.lines_stay_on);
  }
  EXPECT_EQ(bytes, (Bytes{0x5A, 0x22, 0x33}));
}

// Nine frames of set-up, one of the transfer, ten of the mapping.
TEST_F(TransfersTest, AnyRefusedFrameFailsItAndNoDataGoesAstray) {
  const Bytes before = programmer.buffer();
  for (const auto& transfer : {download, write_byte, write_block, fill}) {
    for (std::size_t frame = 0; frame < 20; ++frame) {
      SCOPED_TRACE(frame);
      programmer.buffer() = before;
      line.faults.refuse_after_frames = frame;
      EXPECT_NE(transfer(), Transfer::kDone);
      const std::string sent = TakeSent();
      // Each set-up frame is five bytes: "AT", a letter and two operands. Cutting off 5 * frame
      // bytes therefore leaves the refused "AT", which must be followed by the whole mapping and
      // nothing else. A refusal at frame 9 hits the transfer's own command.
      if (frame < 10) {
        EXPECT_EQ(sent.substr(5 * frame), "AT" + kMappingSent);
        EXPECT_TRUE(programmer.buffer() == before);
      }
      EXPECT_TRUE(EnsureBufferMapping(link, kMapping));
      // When the refusal came before frame 10, the mapping was restored in full and need not go
      // again. From frame 10 on, it was the restoring that broke off, so the mapping counts as
      // unknown and is sent from the start.
      EXPECT_EQ(TakeSent(), frame < 10 ? "" : kMappingSent);
    }
  }
}

TEST_F(TransfersTest, AMappingIsNotTrustedOnceTheNextFrameWasRefused) {
  // The last byte of the mapping is lost. Operands get no reply, so SendBufferMapping still
  // reports success; the loss shows when the next frame goes unanswered, and then the mapping has
  // to be forgotten.
  line.faults.silence_after_bytes = kMappingSent.size() - 1;
  EXPECT_TRUE(SendBufferMapping(link, kMapping));
  EXPECT_EQ(QueryBufferChecksum(link, 0, 1), std::nullopt);

  line.LiftFaults();
  line.ClearTranscript();
  EXPECT_TRUE(EnsureBufferMapping(link, kMapping));
  EXPECT_EQ(TakeSent(), kMappingSent);
}

TEST_F(TransfersTest, ADownloadStopsAtAMissingByteAfterASecond) {
  // Ten replies accept the ten frames and the eleventh is the first data byte. The zero that asks
  // for the second byte gets no timely answer, so the third is not asked for, yet the mapping is
  // still restored.
  line.faults.late_after_replies = 11;
  EXPECT_EQ(TicksOf([&] { EXPECT_EQ(download(), Transfer::kDownloadFailed); }), 19);
  EXPECT_EQ(TakeSent(), kThreeBytesSetup + "ATD" + Zeros(2) + kMappingSent);
}

TEST_F(TransfersTest, AFillWithoutAReplyHasFailed) {
  // All ten frames are accepted; what is missing is the reply that reports the fill done.
  line.faults.late_after_replies = 10;
  EXPECT_EQ(TicksOf([&] { EXPECT_EQ(fill(), Transfer::kUploadFailed); }), 100);
}

TEST_F(TransfersTest, WithoutTheMonitorWritesFailUnsent) {
  link.MonitorLoadFailed = true;
  for (const auto& write : {write_byte, write_block, fill}) {
    EXPECT_EQ(write(), Transfer::kUploadFailed);
  }
  EXPECT_EQ(TakeSent(), "");
  // The download does not depend on the monitor, so the flag that blocks the three writes leaves
  // it working.
  EXPECT_EQ(download(), Transfer::kDone);
}

TEST_F(TransfersTest, AnUploadIsClosedByAZeroAndFailsWithThePort) {
  const Bytes image = RandomBytes(1013);
  ASSERT_TRUE(SendBufferRange(link, 0, image.size()));
  TakeSent();
  EXPECT_EQ(UploadRange(link, image, no_progress), Transfer::kDone);
  EXPECT_EQ(TakeSent(), "ATU" + ToText(image) + Zeros(1));
  EXPECT_FALSE(line.dtr_and_rts());

  // The port goes once "ATU" and the last image byte are out, so the closing zero is the one byte
  // that can't be sent. That alone must fail the upload.
  line.on_send = [&](std::size_t sent) { line.faults.port_vanished = sent >= 3 + image.size(); };
  EXPECT_EQ(UploadRange(link, image, no_progress), Transfer::kUploadFailed);
}

TEST_F(TransfersTest, AChecksumQueryStartsWithTheTopAddressByte) {
  std::ranges::fill(programmer.buffer(), 0xFF);
  // The range is 0x100 bytes long, hence the counters 0, 1, 1, and 256 times 0xFF is 0xFF00. After
  // the top address byte come the low one and then the middle one.
  EXPECT_EQ(QueryBufferChecksum(link, 0x010203, 0x010302), 0xFF00);
  EXPECT_EQ(TakeSent(), Frame('S', {0x01, 0x03, 0x02, 0x00, 0x01, 0x01}) + Zeros(1));
}

TEST_F(TransfersTest, AChecksumThatDidNotComeWholeIsNoValue) {
  const struct {
    sim::Faults faults;
    int ticks;
  } cases[] = {{{.refuse_after_frames = 0}, 5},
               {{.late_after_replies = 1}, 1000},
               {{.mute_after_replies = 2}, 10}};
  // The three rows lose the answer to the command, the first checksum byte and the second one.
  // Each has its own wait, and half a checksum is not passed on.
  for (const auto& c : cases) {
    line.faults = c.faults;
    EXPECT_EQ(TicksOf([&] { EXPECT_EQ(QueryBufferChecksum(link, 0, 9), std::nullopt); }), c.ticks);
  }
}

TEST_F(TransfersTest, TheEncryptionTableGoesBothWays) {
  EncryptionTable written{};
  std::ranges::copy(RandomBytes(256), written.begin());
  EXPECT_EQ(WriteEncryptionTable(link, written), Transfer::kDone);
  EXPECT_EQ(TakeSent(), "ATY" + kTableHeader + std::string(written.begin(), written.end()));

  EncryptionTable read{};
  EXPECT_EQ(ReadEncryptionTable(link, read), Transfer::kDone);
  EXPECT_EQ(TakeSent(), "ATX" + kTableHeader + Zeros(256));
  EXPECT_EQ(read, written);
}

TEST_F(TransfersTest, AFailedReadOfTheTableLeavesItAsItWas) {
  link.dialect.encryption_byte_polls = 0xFFFF;  // too short a wait for a USB adapter
  // The replies are the 'O' and two table bytes, so the third request goes unanswered. The two
  // bytes already received must not show up in the caller's table.
  line.faults.mute_after_replies = 3;
  EncryptionTable table{};
  EXPECT_EQ(TicksOf([&] { EXPECT_NE(ReadEncryptionTable(link, table), Transfer::kDone); }), 5);
  EXPECT_EQ(TakeSent(), "ATX" + kTableHeader + Zeros(3));
  EXPECT_EQ(table, EncryptionTable{});
}

}  // namespace
}  // namespace korvane::test
