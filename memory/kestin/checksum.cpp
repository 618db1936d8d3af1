/*
 * Gets a buffer checksum by having the programmer add up a range and then correcting the sum for
 * the selected type's family. The preparation command must be answered before the first sum is
 * asked for, and it is sent once even when more sums follow. Depending on the family, one to three
 * sums are requested. A request that fails yields std::nullopt, not a partly corrected value.
 */
#include "memory/kestin/checksum.h"

#include "framework/link/frame.h"
#include "memory/kestin/devices.h"

namespace korvane::memory::kestin {
namespace {

// Limits the wait for the answer to the preparation command. That the byte arrives is enough; its
// value is not looked at.
constexpr int kPreparationTicks = 336;
constexpr AddressRange kUncountedRanges[] = {{0x8E0, 0x8E4}, {0x8E8, 0x8EB}};

bool PrepareChecksum(LinkState& link) {
  return SendFrame(link, protocol::kOperate, {protocol::kPrepareChecksum}) &&
         ReceiveLinkByte(link, kPreparationTicks).has_value();
}

Checksum LessUncountedRanges(MemoryShell& shell, std::uint16_t sum) {
  for (const AddressRange range : kUncountedRanges) {
    const Checksum part = SumInProgrammer(shell, range);
    if (!part) return std::nullopt;
    // Arithmetic is modulo 65536, as the sum is 16 bits wide: 0x0010 less 0x0020 gives 0xFFF0.
    sum -= *part;
  }
  return sum;
}

}  // namespace

Checksum QueryBufferChecksum(MemoryShell& shell, AddressRange range) {
  const ui::WaitCursor hourglass;
  if (!PrepareChecksum(shell.link)) return std::nullopt;
  const Checksum sum = SumInProgrammer(shell, range);
  if (!sum) return std::nullopt;

  switch (kChecksumFamilies[shell.selection.selected().SelectedType]) {
    // The subtraction is done in int and the cast wraps it back to 16 bits: a sum of 100 becomes
    // 65126.
    case ChecksumFamily::kMinus510: return static_cast<std::uint16_t>(*sum - 510);
    case ChecksumFamily::kMinusSubRanges: return LessUncountedRanges(shell, *sum);
    // The first answer only had to arrive; the second is the result.
    case ChecksumFamily::kAskedTwice: return SumInProgrammer(shell, range);
    case ChecksumFamily::kPlain: break;
  }
  return sum;
}

}  // namespace korvane::memory::kestin
