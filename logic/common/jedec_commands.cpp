#include "logic/common/jedec_commands.h"

#include <algorithm>

#include "framework/editor/reports.h"
#include "logic/common/jedec_writer.h"
#include "memory/jedec/jedec_reader.h"

namespace korvane::logic {
namespace {

// A file that can't be opened or read leaves the fuse map as it was.
bool LoadJedecFile(LogicShell& shell, const Path& path) {
  InputFile file(path);
  if (!file.is_open() && !shell.program.file_missing.empty()) {
    shell.host.desktop.Show({std::string(shell.program.file_missing)});
    return false;
  }
  Cells cells(shell.FuseMap.size());
  if (file.is_open()) {
    ByteReader reader(file);
    ParseJedecFile(reader, cells);
  }
  if (!ReportInputFile(shell.host.desktop, file, path)) return false;
  std::ranges::copy(cells, shell.FuseMap.begin());
  NoteFuseMap(shell, true);
  return true;
}

void SaveJedecFile(LogicShell& shell, const Path& path) {
  const DeviceRecord& device = shell.device();
  OutputFile file(path);
  if (!file.is_open()) return ReportCannotCreate(shell.host.desktop);
  if (!file.Commit(FormatJedecFile(device.TypeName, shell.fuses(), LinePlan(device.geometry)))) {
    ReportCannotWrite(shell.host.desktop, path);
  }
}

}  // namespace

void LoadJedec(LogicShell& shell) {
  const auto path = ChooseFileToLoad(shell, "Load  JEDEC  File");
  if (!path || !LoadJedecFile(shell, *path)) return;
  ReportTransfer(shell, SendFuseMap(shell));
  RefreshChecksum(shell);
  ShowLoadedFile(shell, *path);
}

void SaveJedec(LogicShell& shell) {
  const auto path = ChooseFileToSave(shell, "Save  JEDEC  File");
  if (!path) return;
  if (shell.link.OfflineMode || shell.is_being_edited() ||
      ReportTransfer(shell, FetchFuseMap(shell))) {
    SaveJedecFile(shell, *path);
  }
}

}  // namespace korvane::logic
