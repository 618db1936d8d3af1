/*
 * Copies the mapped range between the image and the programmer's buffer, and keeps flags and a
 * snapshot that tell how the last transfer ended. Each transfer first makes sure that the
 * programmer has the current mapping. A download lands in a temporary vector, so a failure cannot
 * leave the image half overwritten.
 */
#include "memory/common/image/mirror.h"

#include <algorithm>

#include "framework/link/registers.h"

namespace korvane::memory::image {
namespace {

constexpr std::uint32_t kBytePolls = 0xFFFF;

}  // namespace

Mirror::Mirror(LinkState& link, const BufferMapping& mapping)
    : link_(link), mapping_(mapping), image_(ProgrammerMemorySize(link)) {}

Transfer Mirror::DownloadBuffer() {
  unsent_ = false;
  at_failed_download_.clear();
  std::vector<std::uint8_t> bytes(DeviceSpan(mapping_));
  NoProgress none;
  if (EnsureBufferMapping(link_, mapping_) &&
      DownloadRange(link_, bytes, kBytePolls, none) == Transfer::kDone) {
    read_unfetched_ = false;
    return image_.Write(mapping_.BufferStart, bytes);
  }
  at_failed_download_.assign(image_.bytes().begin(), image_.bytes().end());
  return Transfer::kDownloadFailed;
}

Transfer Mirror::UploadBuffer() {
  at_failed_download_.clear();
  NoProgress none;
  // The `||` stops at the first failure, so no bytes are sent under a mapping that the programmer
  // has not taken.
  unsent_ = !EnsureBufferMapping(link_, mapping_) ||
            UploadRange(link_, Mapped(image_.bytes()), none) != Transfer::kDone;
  // A failed upload leaves the mark of an earlier read alone. A successful one clears it, as the
  // programmer's buffer then holds the image's bytes.
  read_unfetched_ &= unsent_;
  return unsent_ ? Transfer::kUploadFailed : Transfer::kDone;
}

// Only bytes under the present mapping are compared, so an edit outside it does not count, and
// typing an old value back makes the image stale again.
bool Mirror::IsStale() {
  return !at_failed_download_.empty() &&
         std::ranges::equal(Mapped(at_failed_download_), Mapped(image_.bytes()));
}

// The programmer counts the device's span, whatever BufferEnd says.
std::span<std::uint8_t> Mirror::Mapped(std::span<std::uint8_t> bytes) const {
  return bytes.subspan(mapping_.BufferStart, DeviceSpan(mapping_));
}

}  // namespace korvane::memory::image
