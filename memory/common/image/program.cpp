/*
 * Supplies the set-up, read and dialog functions that the program's roles and commands point to.
 * Start-up and a change of device share one set-up routine, while a reconnect only loads the
 * driver again.
 */
#include "memory/common/image/program.h"

#include "framework/link/registers.h"
#include "framework/shell/setup_dialogs.h"
#include "memory/common/image/state.h"
#include "memory/common/image/transfers.h"

namespace korvane::memory::image {

void StartWithDriver(MemoryShell& shell) {
  SetUpWithDriver(shell);
  RefreshMappingBox(shell);
  shell.window.Show();
}

// The device's mapping has to be in the shell before it is sent, so MapSelectedDevice runs first.
void SetUpWithDriver(MemoryShell& shell) {
  MapSelectedDevice(shell);
  OwnState<State>(shell).EncryptDialog.ApplySelectedDevice();
  SendBufferMapping(shell.link, shell.mapping);
  LoadSelectedDriver(shell);
}

void ReloadDriver(MemoryShell& shell) { LoadSelectedDriver(shell); }

Checksum SumWithoutHourglass(MemoryShell& shell, AddressRange range) {
  return QueryBufferChecksum(shell.link, range.start, range.end);
}

void ShowBanners(MemoryShell& shell) {
  RunAboutBox(shell.host.desktop, {.driver = std::string(shell.definition.driver_banner)});
}

// A save writes the image, so a read is complete only once its bytes are there.
void ReadToImage(MemoryShell& shell) {
  // NoteRead has to precede the fetch, because a successful download clears the mark. Set
  // afterwards, it would claim that the image lacks a chip it already holds.
  RunRead(shell, READBOX, [&shell] {
    MirrorOf(shell).NoteRead();
    return FetchImage(shell);
  });
}

void OpenEncryptBox(MemoryShell& shell) { OwnState<State>(shell).EncryptDialog.Open(); }

}  // namespace korvane::memory::image
