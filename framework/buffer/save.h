// Saving a range of a buffer as a raw binary file.
#pragma once

#include "framework/buffer/buffer.h"
#include "platform/files.h"
#include "platform/progress.h"

namespace korvane {

enum class [[nodiscard]] SaveResult{kSaved, kCannotCreate, kFetchFailed, kCannotWrite};

// Unless it succeeds, a file of that name stays as it was.
SaveResult SaveBinaryFile(Buffer& buffer, AddressRange range, const Path& path, Progress& progress);

}  // namespace korvane
