// The image's transfers as commands make them: under the hourglass, and with a box for a failure.
#pragma once

#include <optional>

#include "framework/shell/memory_shell.h"

namespace korvane::memory::image {

bool FetchImage(MemoryShell& shell);

// The box shows `error_number`, or else LastErrorCode.
bool SendImage(MemoryShell& shell, std::optional<int> error_number = std::nullopt);

}  // namespace korvane::memory::image
