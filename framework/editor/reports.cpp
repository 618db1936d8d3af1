/*
 * Words the outcome of transfers and file work for the user, and lets a caller stop on a false
 * result without a message of its own.
 */
#include "framework/editor/reports.h"

#include "platform/text.h"

namespace korvane {

bool ReportTransfer(ui::Desktop& desktop, Transfer transfer) {
  if (transfer == Transfer::kDone) return true;
  desktop.Show({"ERROR", transfer == Transfer::kDownloadFailed ? "DOWNLOAD" : "UPLOAD"});
  return false;
}

std::string FormatChecksum(Checksum checksum) {
  // The padding keeps the width at four: 0x5A shows as "005A".
  return checksum ? Format("%04hX", *checksum) : "----";
}

bool ReportInputFile(ui::Desktop& desktop, const InputFile& file, const Path& path) {
  if (file.error() == 0) return true;
  // A file that is open has failed in reading, and one that is not has failed in opening.
  desktop.Show({Format(file.is_open() ? "Error %d reading %s." : "Error %d opening %s.",
                       file.error(), path.string())});
  return false;
}

void ReportCannotCreate(ui::Desktop& desktop) { desktop.Show({"Error filename specified."}); }

void ReportCannotWrite(ui::Desktop& desktop, const Path& path) {
  desktop.Show(
      {.text = Format("Cannot write to %s.", path.string()), .icon = ui::Icon::kExclamation});
}

}  // namespace korvane
