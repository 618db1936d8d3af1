// The editor on the image. Its edits reach the programmer when it is closed.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory::image {

inline constexpr ui::Menu kImageEditorMenu[] = {
    {"&Fill", kFill},
    {"&Move", kMove},
    {"S&wap", kSwap},
    {"&CalcSum", kCalcSum},
    {.text = "&Search", .items = kSearchMenu},
    {"E&xit", kEditorExit},
};

inline constexpr EditorManner kImageEditor{
    .view = {.backspace_steps = 1,
             .pages_sideways = false,
             .thumb_avoids_separators = false,
             .resize_homes_the_caret = true},
    .menus = kImageEditorMenu,
    .reopen = Reopen::kAtStart,
    .escape_closes = false,
};

// The command.
void EditImage(MemoryShell& shell);

}  // namespace korvane::memory::image
