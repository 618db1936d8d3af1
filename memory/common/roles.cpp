/*
 * Forgets the loaded driver before reconnecting, so the old id cannot pass for a driver still
 * present.
 */
#include "memory/common/roles.h"

namespace korvane::memory {

void ReconnectWithDriver(MemoryShell& shell) {
  shell.link.LoadedDriverId = kNoDriverId;
  Reconnect(shell);
}

}  // namespace korvane::memory
