// The edges of the two kinds of buffer, and the editor's cache of one.
#include "framework/buffer/buffer.h"

#include "framework/buffer/transfer_cache.h"
#include "tests/framework/buffer/logged_buffer.h"
#include "tests/support/link_fixture.h"

namespace korvane::test {
namespace {

using ProgrammerBufferTest = LinkFixture;

TEST_F(ProgrammerBufferTest, AFillIsCutAtTheEndOfTheMemory) {
  const BufferMapping mapping;
  ProgrammerBuffer buffer(link, mapping);
  EXPECT_EQ(buffer.Fill({0, 0x7FFFF}, 0xFF), Transfer::kDone);
  // The length is sent low byte first: 00 00 02 is 0x20000, the whole 128 K, and not the 0x80000
  // asked for.
  EXPECT_THAT(TakeSent(), testing::StartsWith(TransferSetup(0, 0, {0x00, 0x00, 0x02})));
  // This range starts just past the last byte, so nothing at all is sent.
  EXPECT_EQ(buffer.Fill({0x20000, 0x7FFFF}, 0xFF), Transfer::kDone);
  EXPECT_EQ(TakeSent(), "");
}

TEST(BufferImageTest, TransfersStayInside) {
  BufferImage image(4);
  Bytes read(4, 9);
  // Only the bytes for addresses 2 and 3 fit; the third is dropped, and the result is still kDone.
  EXPECT_EQ(image.Write(2, Bytes{1, 2, 3}), Transfer::kDone);
  EXPECT_EQ(image.WriteByte(0xFFFFFFFF, 4), Transfer::kDone);
  EXPECT_EQ(image.Read(1, read), Transfer::kDone);
  EXPECT_EQ(Slice(read, 0, 3), (Bytes{0, 1, 2}));
}

TEST(TransferCacheTest, NeverGivesAByteThatIsNotKnown) {
  LoggedBuffer buffer(RandomBytes(0x2000));
  TransferCache cache;
  // The range runs from 0xFF0 to 0x100F and so crosses 0x1000, where the ring wraps.
  EXPECT_EQ(cache.DownloadToCache(buffer, 0xFF0, 0x20), Transfer::kDone);
  EXPECT_EQ(cache.At(0x100F), buffer.bytes[0x100F]);
  EXPECT_EQ(cache.At(0x000F), std::nullopt);  // the same place in the ring

  // Transfers count from 0 and the download above was the first, so this hits the upload.
  buffer.failing_transfer = 1;
  EXPECT_EQ(cache.WriteByte(buffer, 0xFF0, 1), Transfer::kUploadFailed);
  EXPECT_EQ(cache.At(0xFF0), std::nullopt);

  buffer.failing_transfer = 2;
  EXPECT_EQ(cache.DownloadToCache(buffer, 0x1000, 0x10), Transfer::kDownloadFailed);
  EXPECT_EQ(cache.At(0x100F), std::nullopt);
  // The failed download forgets its own range only; the byte just below it stays known.
  EXPECT_EQ(cache.At(0xFFF), buffer.bytes[0xFFF]);
}

}  // namespace
}  // namespace korvane::test
