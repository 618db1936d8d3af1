/*
 * Moves whole fuse maps over the link, announcing the byte count through a set-up before the data
 * follows.
 */
#include "logic/common/transfers.h"

#include <algorithm>
#include <vector>

#include "framework/link/registers.h"

namespace korvane::logic {

bool SetUpAsMapping(LinkState& link, std::uint32_t count) {
  // Ends are inclusive: 2916 bytes end at 2915. A count of 0 would wrap round, so it must be at
  // least 1.
  return SendBufferMapping(link, {.DeviceEnd = count - 1, .BufferEnd = count - 1});
}

bool SetUpAsRange(LinkState& link, std::uint32_t count) { return SendBufferRange(link, 0, count); }

Transfer DownloadWhole(LinkState& link, TransferSetup set_up, std::span<std::uint8_t> bytes,
                       Progress& progress) {
  if (set_up != nullptr && !set_up(link, bytes.size())) return Transfer::kDownloadFailed;
  // Received aside and copied only when complete.
  std::vector<std::uint8_t> received(bytes.size());
  const Transfer result = DownloadRange(link, received, kDownloadPolls, progress);
  if (result == Transfer::kDone) std::ranges::copy(received, bytes.begin());
  return result;
}

Transfer UploadWhole(LinkState& link, TransferSetup set_up, ByteView bytes, Progress& progress) {
  // Here set_up must not be null.
  return set_up(link, bytes.size()) ? UploadRange(link, bytes, progress) : Transfer::kUploadFailed;
}

Transfer FillProgrammerBuffer(LinkState& link, std::uint32_t count, std::uint8_t value) {
  if (link.MonitorLoadFailed || !SetUpAsRange(link, count)) return Transfer::kUploadFailed;
  // FillRange takes no length; the range just set up supplies it.
  return FillRange(link, value);
}

}  // namespace korvane::logic
