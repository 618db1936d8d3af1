// Loading a file into the image, and saving a range of it.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory::image {

inline constexpr FormatChoice kImageFormats[] = {
    kBinaryFormat, kIntelHexFormat, kMotorolaFormat, {FileFormat::kJedec, "JEDEC"}};

inline constexpr ui::FileFilter kImageFilters[] = {
    kAllFiles, kBinFiles, kHexFiles, {"*.JDC", "*.jdc"}, {"*.JED", "*.jed"}, {"*.POF", "*.pof"},
};

// The commands. A load goes on to the programmer; a save asks it for nothing.
void LoadImage(MemoryShell& shell);
void SaveImage(MemoryShell& shell);

}  // namespace korvane::memory::image
