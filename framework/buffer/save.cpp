/*
 * Fetches the whole range into memory and commits it to the file in one go, so a failed fetch
 * returns before any byte is handed to the file.
 */
#include "framework/buffer/save.h"

#include <algorithm>
#include <vector>

namespace korvane {

SaveResult SaveBinaryFile(Buffer& buffer, AddressRange range, const Path& path,
                          Progress& progress) {
  constexpr std::size_t kBlock = 512;

  OutputFile file(path);
  if (!file.is_open()) return SaveResult::kCannotCreate;

  std::vector<std::uint8_t> bytes(LengthOf(range));
  for (std::size_t done = 0; done < bytes.size(); done += kBlock) {
    progress.DrawProgressBar(done, bytes.size());
    // The last block may be short: 1300 bytes are read as 512, 512 and 276.
    const auto block = std::span(bytes).subspan(done, std::min(kBlock, bytes.size() - done));
    if (buffer.Read(range.start + done, block) != Transfer::kDone) return SaveResult::kFetchFailed;
  }
  progress.DrawProgressBar(bytes.size(), bytes.size());
  return file.Commit(bytes) ? SaveResult::kSaved : SaveResult::kCannotWrite;
}

}  // namespace korvane
