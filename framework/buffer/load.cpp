#include "framework/buffer/load.h"

#include <algorithm>
#include <array>

#include "framework/formats/intel_hex.h"
#include "framework/formats/s_record.h"

namespace korvane {
namespace {

// Writes the bytes of the record that lie in the window and have a place in the buffer.
void Place(const DataRecord& record, const Placement& placement, Buffer& buffer,
           LoadOutcome& outcome) {
  const auto address = static_cast<std::int64_t>(record.address);
  const std::int64_t first = std::max<std::int64_t>(address, placement.window.start);
  const std::int64_t wanted_end =
      std::min(address + std::ssize(record.data), std::int64_t{placement.window.end} + 1);
  if (first >= wanted_end) return;

  const std::int64_t end = std::min(wanted_end, buffer.size() - placement.shift);
  if (end < wanted_end) outcome.out_of_range = true;
  if (first >= end) return;
  outcome.transfer =
      buffer.Write(first + placement.shift, record.data.subspan(first - address, end - first));
}

LoadOutcome LoadRecords(RecordReader&& records, const ByteReader& file, Placement placement,
                        Buffer& buffer, Progress& progress) {
  // A window that ends with the buffer is as wide as it can be set. What lies above it was not left
  // out on purpose, so the user is told that it has no place.
  if (placement.window.end == buffer.size() - 1 && placement.shift >= 0) {
    placement.window.end = UINT32_MAX;
  }
  LoadOutcome outcome;
  progress.DrawProgressBar(0, file.size());
  while (const auto record = records.Next()) {
    Place(*record, placement, buffer, outcome);
    if (outcome.transfer != Transfer::kDone) return outcome;
    progress.DrawProgressBar(file.consumed(), file.size());
  }
  progress.DrawProgressBar(file.size(), file.size());
  outcome.first_bad_line = records.first_bad_line();
  return outcome;
}

ByteView ReadChunk(ByteReader& file, std::span<std::uint8_t> room) {
  std::size_t count = 0;
  while (count < room.size()) {
    const int byte = file.ReadFileByteBuffered();
    if (byte == ByteReader::kEnd) break;
    room[count++] = static_cast<std::uint8_t>(byte);
  }
  return room.first(count);
}

}  // namespace

LoadOutcome LoadBinaryFile(ByteReader& file, const Placement& placement, LastChunk last_chunk,
                           Buffer& buffer, Progress& progress) {
  LoadOutcome outcome;
  std::array<std::uint8_t, 1024> room{};
  while (outcome.transfer == Transfer::kDone && !outcome.out_of_range) {
    const std::uint64_t offset = file.consumed();
    progress.DrawProgressBar(offset, file.size());
    const ByteView chunk = ReadChunk(file, room);
    if (chunk.empty()) break;
    // The whole file must have a place, also the part of it outside the window.
    outcome.out_of_range = file.consumed() + placement.shift > buffer.size();
    if (!outcome.out_of_range || last_chunk == LastChunk::kCutToFit) {
      Place({offset, chunk}, placement, buffer, outcome);
    }
  }
  return outcome;
}

LoadOutcome LoadIntelHexFile(ByteReader& file, const Placement& placement, Buffer& buffer,
                             Progress& progress) {
  return LoadRecords(IntelHexReader(file), file, placement, buffer, progress);
}

LoadOutcome LoadMotorolaFile(ByteReader& file, const Placement& placement, Buffer& buffer,
                             Progress& progress) {
  return LoadRecords(SRecordReader(file), file, placement, buffer, progress);
}

}  // namespace korvane
