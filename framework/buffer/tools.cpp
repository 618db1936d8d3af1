#include "framework/buffer/tools.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

constexpr std::uint32_t kBlock = 4096;

enum class Direction { kUp, kDown };

// Calls work(offset, room) for each block of the range; `room` is as long as the block.
template <typename Work>
Transfer ForEachBlock(AddressRange range, Direction direction, Progress& progress, Work work) {
  const std::uint32_t total = LengthOf(range);
  const std::uint32_t blocks = (total + kBlock - 1) / kBlock;
  std::array<std::uint8_t, kBlock> room{};
  std::uint32_t done = 0;
  progress.DrawProgressBar(done, total);
  for (std::uint32_t i = 0; i < blocks; ++i) {
    const std::uint32_t offset = (direction == Direction::kUp ? i : blocks - 1 - i) * kBlock;
    const std::uint32_t count = std::min(kBlock, total - offset);
    const Transfer result = work(offset, std::span(room).first(count));
    if (result != Transfer::kDone) return result;
    done += count;
    progress.DrawProgressBar(done, total);
  }
  return Transfer::kDone;
}

// Reads each block, changes it, and writes it at the same offset from the destination.
template <typename Change>
Transfer Rewrite(Buffer& buffer, AddressRange range, std::uint32_t destination, Progress& progress,
                 Change change) {
  // Each block is copied before the blocks that could overwrite it.
  const Direction direction = destination > range.start ? Direction::kDown : Direction::kUp;
  return ForEachBlock(range, direction, progress, [&](std::uint32_t offset, auto block) {
    const Transfer fetch = buffer.Read(range.start + offset, block);
    if (fetch != Transfer::kDone) return fetch;
    std::ranges::transform(block, block.begin(), change);
    return buffer.Write(destination + offset, block);
  });
}

}  // namespace

Transfer FillBuffer(Buffer& buffer, AddressRange range, std::uint8_t value, Progress& progress) {
  return ForEachBlock(range, Direction::kUp, progress, [&](std::uint32_t offset, auto block) {
    std::ranges::fill(block, value);
    return buffer.Write(range.start + offset, block);
  });
}

Transfer SwapNibbles(Buffer& buffer, AddressRange range, Progress& progress) {
  return Rewrite(buffer, range, range.start, progress, [](std::uint8_t byte) {
    return static_cast<std::uint8_t>(byte << 4 | byte >> 4);
  });
}

Transfer MoveBytes(Buffer& buffer, AddressRange range, std::uint32_t destination,
                   Progress& progress) {
  return Rewrite(buffer, range, destination, progress, [](std::uint8_t byte) { return byte; });
}

SearchOutcome SearchBuffer(Buffer& buffer, AddressRange range, ByteView pattern, Overlap overlap,
                           Progress& progress) {
  // All that has been fetched is kept, since a match may begin in one block and end in the next.
  std::vector<std::uint8_t> bytes;
  SearchOutcome outcome;
  outcome.transfer =
      ForEachBlock(range, Direction::kUp, progress, [&](std::uint32_t offset, auto block) {
        const Transfer fetch = buffer.Read(range.start + offset, block);
        bytes.insert(bytes.end(), block.begin(), block.end());
        return fetch;
      });
  if (outcome.transfer != Transfer::kDone) return outcome;

  const std::size_t step = overlap == Overlap::kAllowed ? 1 : pattern.size();
  for (auto from = bytes.begin();; from += step) {
    from = std::search(from, bytes.end(), pattern.begin(), pattern.end());
    if (from == bytes.end()) return outcome;
    outcome.matches.push_back(range.start + (from - bytes.begin()));
  }
}

}  // namespace korvane
