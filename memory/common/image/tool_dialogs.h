// The tools of the editor on the image. They remember nothing and refuse nothing: an address beyond
// the image stands for its last one.
#pragma once

#include "framework/buffer/buffer.h"
#include "platform/ui/desktop.h"

namespace korvane::memory::image {

// Runs the dialog of Fill, Move, Swap or a search.
void RunImageTool(ui::Desktop& desktop, BufferImage& image, int command);

}  // namespace korvane::memory::image
