// The PC's image of the programmer's buffer, and the two transfers that bring them into step. Files
// and the editor work on the image, device operations on the programmer's buffer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/buffer/buffer.h"

namespace korvane::memory::image {

class Mirror {
 public:
  Mirror(LinkState& link, const BufferMapping& mapping);

  [[nodiscard]] BufferImage& image() { return image_; }

  // Both move the mapped range. A failed download leaves the image as it was.
  Transfer DownloadBuffer();
  Transfer UploadBuffer();

  // The last upload failed: a download would lose what the user has loaded or typed.
  [[nodiscard]] bool is_unsent() const { return unsent_; }
  // The last download failed and nothing was changed since: an upload would only put old bytes over
  // the programmer's, which may be the one copy of a chip.
  [[nodiscard]] bool IsStale();
  // A Read has put a chip in the programmer's buffer; the image lacks it until a transfer succeeds.
  void NoteRead() { read_unfetched_ = true; }
  // The chip that was read could not be fetched, and the image is as that failure left it.
  [[nodiscard]] bool LacksTheReadChip() { return read_unfetched_ && IsStale(); }

 private:
  [[nodiscard]] std::span<std::uint8_t> Mapped(std::span<std::uint8_t> bytes) const;

  LinkState& link_;
  const BufferMapping& mapping_;
  BufferImage image_;
  bool unsent_ = false;
  bool read_unfetched_ = false;
  std::vector<std::uint8_t> at_failed_download_;  // empty after any other transfer
};

}  // namespace korvane::memory::image
