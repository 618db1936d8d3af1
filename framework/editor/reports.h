// Telling the user how a transfer, a checksum or a file came out.
#pragma once

#include <string>

#include "framework/link/transfers.h"
#include "platform/files.h"
#include "platform/ui/desktop.h"

namespace korvane {

// Shows the box for a failed transfer. True when it was done.
bool ReportTransfer(ui::Desktop& desktop, Transfer transfer);

// Four digits, or "----" for a checksum that was not obtained.
std::string FormatChecksum(Checksum checksum);

// Shows the box for a file that could not be opened or read. True when there is nothing to show.
bool ReportInputFile(ui::Desktop& desktop, const InputFile& file, const Path& path);

void ReportCannotCreate(ui::Desktop& desktop);
void ReportCannotWrite(ui::Desktop& desktop, const Path& path);

}  // namespace korvane
