/*
 * Runs the mirror's transfers for commands, showing a box on failure and returning a bool, so a
 * caller can stop on false without reporting the error again.
 */
#include "memory/common/image/transfers.h"

#include "memory/common/image/state.h"
#include "platform/text.h"

namespace korvane::memory::image {

bool FetchImage(MemoryShell& shell) {
  const ui::WaitCursor hourglass;
  if (MirrorOf(shell).DownloadBuffer() == Transfer::kDone) return true;
  shell.host.desktop.Show({"Error message", "DOWNLOAD RS232 ERROR!", ui::Icon::kQuestion});
  return false;
}

bool SendImage(MemoryShell& shell, std::optional<int> error_number) {
  const ui::WaitCursor hourglass;
  if (MirrorOf(shell).UploadBuffer() == Transfer::kDone) return true;
  // A given number wins even when it is 0. The link's code is read after the upload has failed.
  const int number = error_number.value_or(static_cast<int>(shell.link.LastErrorCode));
  shell.host.desktop.Show(
      {Format("Error message NO. %d", number), "UPLOAD RS232 ERROR", ui::Icon::kQuestion});
  return false;
}

}  // namespace korvane::memory::image
