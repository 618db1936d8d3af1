// The groups of rows, each in a file of its own.
#pragma once

#include "platform/ui/desktop.h"

namespace korvane::bench {

void AddLineRows(ui::Desktop& desktop);
void AddParsingRows();
void AddScalingRows(ui::Desktop& desktop);
void AddStartUpRows();
void AddWaitingRows(ui::Desktop& desktop);

}  // namespace korvane::bench
