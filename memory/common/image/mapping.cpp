/*
 * Checks four typed addresses against the programmer's memory size and stores them in the shell
 * only when none is refused. A second callback then brings the checksum up to date and sends the
 * stored mapping over the link.
 */
#include "memory/common/image/mapping.h"

#include "framework/link/registers.h"
#include "framework/shell/mapping_dialog.h"

namespace korvane::memory::image {
namespace {

// The device tests come first, since a span larger than `size` would make the subtraction below
// wrap. With a size of 0x20000 and a device range of 0 to 0xFFFF, BufferStart may be at most
// 0x10000.
Refusal CheckMapping(const BufferMapping& wanted, std::uint32_t size) {
  if (wanted.DeviceStart >= size) return kDeviceStartError;
  if (wanted.DeviceEnd >= size || wanted.DeviceEnd < wanted.DeviceStart) return kDeviceEndError;
  // Transfers move the device's span, so that has to fit too.
  if (wanted.BufferStart > size - DeviceSpan(wanted)) return kBufferStartError;
  if (wanted.BufferEnd >= size || wanted.BufferEnd < wanted.BufferStart) return kBufferEndError;
  return std::nullopt;
}

}  // namespace

void ModifyImageMapping(MemoryShell& shell) {
  const auto take = [&](const BufferMapping& wanted) {
    const Refusal refusal = CheckMapping(wanted, ProgrammerMemorySize(shell.link));
    if (!refusal) shell.mapping = wanted;
    return refusal;
  };
  const auto announce = [&] {
    RefreshChecksum(shell);
    SendBufferMapping(shell.link, shell.mapping);
  };
  RunMappingDialog(shell, {.buffer_end_is_typed = true, .take = take, .announce = announce});
}

}  // namespace korvane::memory::image
