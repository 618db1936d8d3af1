/*
 * Moves a PIC's configuration byte and ID digits between the programmer's buffer and a
 * ConfigIdBuffer. LayoutOf works out where both lie for the selected device, and reading and
 * writing share those addresses. The ID takes four words in the buffer but one digit each in
 * memory, so reading drops the rest of each word and writing fills the high bytes with zeros.
 */
#include "memory/brusk/config.h"

#include "framework/editor/reports.h"
#include "memory/brusk/devices.h"

namespace korvane::memory::brusk {
namespace {

using protocol::kBufferArea;

constexpr std::uint32_t kConfigPolls = 0xFFFFF;
constexpr std::uint32_t kIdPolls = 0xFFFF;

// Four words, low byte first.
using IdWords = std::array<std::uint8_t, 8>;

// In buffer bytes, two to a word.
struct Layout {
  std::uint16_t config_address;
  std::uint16_t id_address;
  std::uint8_t config_bits;
};

Layout LayoutOf(const MemoryShell& shell) {
  const int family = shell.device().traits.PicFamily;
  // In words these are 0x2007 for the configuration and 0x2000 for the ID.
  if (family == k14BitCore) return {0x400E, 0x4000, 0x1F};
  if (family == k14BitCoreFullConfig) return {0x400E, 0x4000, 0xFF};
  // The ID follows the mapped range, but the PIC16C52 has it where the 512-word parts do.
  const bool smallest = shell.selection.selected().SelectedType == 0;
  // A DeviceEnd of 0x1FF gives 2 * 0x200 = 0x400, the byte just past the program. Type index 0 has
  // to remain the PIC16C52 for the exception to hold.
  const std::uint16_t id_address = smallest ? 0x400 : 2 * (shell.mapping.DeviceEnd + 1);
  return {0x1FFE, id_address, 0x0F};
}

}  // namespace

bool ReadConfigAndId(MemoryShell& shell, ConfigIdBuffer& values) {
  if (shell.link.OfflineMode) return true;
  const Layout layout = LayoutOf(shell);
  const auto read = [&](std::uint16_t address, std::span<std::uint8_t> bytes, std::uint32_t polls) {
    return ReportTransfer(shell.host.desktop,
                          ReadArea(shell.link, kBufferArea, address, bytes, polls));
  };
  // Both transfers go into locals, so `values` is still untouched if the second one fails.
  std::uint8_t config = 0;
  IdWords words{};
  if (!read(layout.config_address, {&config, 1}, kConfigPolls) ||
      !read(layout.id_address, words, kIdPolls)) {
    return false;
  }
  values.config = config & layout.config_bits;
  // The low bytes are at 0, 2, 4 and 6; bytes FA 0F give the digit A.
  for (std::size_t i = 0; i < values.ids.size(); ++i) values.ids[i] = words[2 * i] & 0x0F;
  return true;
}

bool WriteConfigAndId(MemoryShell& shell, const ConfigIdBuffer& values) {
  if (shell.link.OfflineMode) return true;
  const Layout layout = LayoutOf(shell);
  const auto write = [&](std::uint16_t address, ByteView bytes) {
    return ReportTransfer(shell.host.desktop, WriteArea(shell.link, kBufferArea, address, bytes));
  };
  IdWords words{};
  for (std::size_t i = 0; i < values.ids.size(); ++i) words[2 * i] = values.ids[i];
  // The configuration goes first, and if that fails the ID isn't sent.
  return write(layout.config_address, {&values.config, 1}) && write(layout.id_address, words);
}

}  // namespace korvane::memory::brusk
