/*
 * Loads a text from the input through a format's load and compares the writes with those worked
 * out from a second, undisturbed reading of the same text. ShakyFile hands the text out in short
 * blocks and may fail, RecordingBuffer notes the bytes written and may refuse a write, and
 * BytesInWindow lists the writes that are wanted. ShakyFile takes the rest of the input, so the
 * placement and the buffer must be drawn before it.
 */
#include "fuzz/support/files.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace korvane::fuzz {
namespace {

constexpr std::size_t kNever = SIZE_MAX;

using Writes = std::vector<std::pair<std::int64_t, int>>;  // buffer address and byte

class RecordingBuffer final : public Buffer {
 public:
  explicit RecordingBuffer(Input& input)
      : size_(input.ConsumeBool() ? input.Scaled(20) : 512 * 1024),
        good_writes_(input.OneIn(8) ? input.Below(8) : kNever) {}

  [[nodiscard]] std::uint32_t size() const override { return size_; }

  Transfer Read(std::uint32_t /*address*/, std::span<std::uint8_t> /*bytes*/) override {
    ADD_FAILURE() << "a load reads nothing";
    return Transfer::kDownloadFailed;
  }

  Transfer Write(std::uint32_t address, ByteView bytes) override {
    EXPECT_FALSE(failed) << "the load goes on after a failure";
    EXPECT_FALSE(bytes.empty()) << "the programmer takes a length of 0 for 16 M";
    // With good_writes_ at 2, two writes pass and the third fails. None of the third's bytes are
    // recorded, so writes holds just what went through.
    failed = good_writes_-- == 0;
    if (failed) return Transfer::kUploadFailed;
    for (const std::uint8_t byte : bytes) writes.emplace_back(address++, byte);
    return Transfer::kDone;
  }

  Transfer WriteByte(std::uint32_t address, std::uint8_t byte) override {
    return Write(address, {&byte, 1});
  }

  Writes writes;
  bool failed = false;

 private:
  std::uint32_t size_;
  std::size_t good_writes_;
};

Placement PickPlacement(Input& input) {
  const AddressRange window{input.Scaled(32), input.ConsumeBool() ? input.Scaled(32) : UINT32_MAX};
  // Signed and 64 bits wide because the shift may be negative: a window from 0x100 and a buffer
  // start of 0x20 give -0xE0, which puts file address 0x100 at 0x20.
  const std::int64_t buffer_start = input.Scaled(24);
  // The buffer start takes either address 0 of the file or the window's start.
  return {window, input.ConsumeBool() ? buffer_start - window.start : buffer_start};
}

Writes BytesInWindow(RecordReader& records, const Placement& placement) {
  Writes writes;
  while (const auto record = records.Next()) {
    // In 64 bits, a record that runs past 0xFFFFFFFF goes on to 0x100000000 and so leaves the
    // window, where 32 bits would wrap to 0.
    auto address = static_cast<std::int64_t>(record->address);
    for (const std::uint8_t byte : record->data) {
      if (address >= placement.window.start && address <= placement.window.end) {
        writes.emplace_back(address + placement.shift, byte);
      }
      ++address;
    }
  }
  return writes;
}

}  // namespace

ShakyFile::ShakyFile(Input& input)
    : block_size_(1 + input.Scaled(12)),
      fails_at_(input.OneIn(4) ? input.Scaled(11) : kNever),
      text_(input.ConsumeRemainingBytesAsString()),
      reader_([this](std::span<std::uint8_t> block) { return Read(block); }, text_.size()) {}

// With fails_at_ at 5 and block_size_ at 4, a longer text gives 4 bytes, then 1, then a failure at
// each further call. A place beyond the text is never reached, and the reads end with a count of
// 0.
std::optional<std::size_t> ShakyFile::Read(std::span<std::uint8_t> block) {
  if (position_ == fails_at_) return std::nullopt;
  const std::size_t count =
      std::min({block.size(), block_size_, text_.size() - position_, fails_at_ - position_});
  std::copy_n(text_.data() + position_, count, block.begin());
  position_ += count;
  return count;
}

void FuzzHexLoad(Input& input, const HexFormat& format) {
  Placement placement = PickPlacement(input);
  RecordingBuffer buffer(input);
  ShakyFile file(input);
  NoProgress none;
  const LoadOutcome outcome = format.load(file.reader(), placement, buffer, none);

  ByteReader sound_file(file.text());
  const auto records = format.records(sound_file);
  // A window up to the buffer's end can't be set any wider, so what lies above counts as wanted.
  if (placement.window.end == buffer.size() - 1 && placement.shift >= 0) {
    placement.window.end = UINT32_MAX;
  }
  Writes wanted = BytesInWindow(*records, placement);
  const std::size_t homeless =
      std::erase_if(wanted, [&](const auto& write) { return write.first >= buffer.size(); });

  EXPECT_EQ(outcome.transfer != Transfer::kDone, buffer.failed);
  if (buffer.failed || file.reader().failed()) {
    // A load cut short has made just the first writes, so 32 recorded bytes are compared with the
    // first 32 wanted. More writes than wanted still fail below.
    wanted.resize(std::min(wanted.size(), buffer.writes.size()));
  } else {
    EXPECT_EQ(outcome.out_of_range, homeless != 0);
    EXPECT_EQ(outcome.first_bad_line, records->first_bad_line());
  }
  EXPECT_EQ(buffer.writes, wanted);
}

}  // namespace korvane::fuzz
