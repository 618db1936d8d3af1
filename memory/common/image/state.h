// What a program with an image on the PC keeps beside the shell's state.
#pragma once

#include "framework/shell/memory_shell.h"
#include "memory/common/image/encrypt_box.h"
#include "memory/common/image/mirror.h"

namespace korvane::memory::image {

struct State {
  explicit State(MemoryShell& shell) : mirror(shell.link, shell.mapping), EncryptDialog(shell) {}

  Mirror mirror;
  AddressRange SaveRange;  // of the last save
  EncryptBox EncryptDialog;
};

inline Mirror& MirrorOf(MemoryShell& shell) { return OwnState<State>(shell).mirror; }

}  // namespace korvane::memory::image
