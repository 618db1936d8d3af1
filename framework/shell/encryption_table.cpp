#include "framework/shell/encryption_table.h"

#include "framework/editor/reports.h"

namespace korvane {
namespace {

std::size_t TableLength(const MemoryShell& shell) { return shell.device().traits.EncryptionLength; }

}  // namespace

void ClearEncryptionTable(MemoryShell& shell, EncryptionTable& table) {
  table.fill(0xFF);
  if (HasEncryption(shell.device()) && !shell.link.OfflineMode) SendEncryptionTable(shell, table);
}

void FetchEncryptionTable(MemoryShell& shell, EncryptionTable& table) {
  ReportTransfer(shell.host.desktop, ReadEncryptionTable(shell.link, table));
}

bool SendEncryptionTable(MemoryShell& shell, const EncryptionTable& table) {
  return ReportTransfer(shell.host.desktop, WriteEncryptionTable(shell.link, table));
}

void LoadEncryptionFile(MemoryShell& shell, EncryptionTable& table,
                        const std::function<void()>& show) {
  const auto path = ChooseFileToLoad(shell, "Load File");
  if (!path) return;

  // A file that cannot be opened is told of before the hourglass comes up.
  std::optional<ui::WaitCursor> hourglass;
  {
    std::vector<std::uint8_t> bytes(TableLength(shell), 0xFF);
    InputFile file(*path);
    if (file.is_open()) {
      hourglass.emplace();
      static_cast<void>(file.Read(bytes));
    }
    if (!ReportInputFile(shell.host.desktop, file, *path)) return;
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = bytes[i % bytes.size()];
  }
  show();
}

void SaveEncryptionFile(MemoryShell& shell, const EncryptionTable& table) {
  const auto path = ChooseFileToSave(shell, "Save File");
  if (!path) return;
  OutputFile file(*path);
  bool written = false;
  if (file.is_open()) {
    const ui::WaitCursor hourglass;
    written = file.Commit(ByteView(table).first(TableLength(shell)));
  }
  if (!written) ReportCannotWrite(shell.host.desktop, *path);
}

void ProgramEncryptionTable(MemoryShell& shell, const EncryptionTable& table) {
  const ui::WaitCursor hourglass;
  MemoryJob job = MakeJob(shell);
  if (!SendEncryptionTable(shell, table) || ProgramEncryption(job) == Status::kOk) return;
  BeepError(shell.host.speaker, shell.host.clock);
  shell.host.desktop.Show({FormatOperationError(shell.link), "Encryption"});
}

}  // namespace korvane
