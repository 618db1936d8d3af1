// The state of a running logic-device program, and the pieces that its roles are made of.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "logic/common/dialogs.h"
#include "logic/common/logic_program.h"

namespace korvane::logic {

struct LogicShell final : Shell {
  LogicShell(Host& host, const LogicProgram& program);

  void DoMenuCommand(int id) override;

  [[nodiscard]] const DeviceRecord& device() const {
    return SelectedRecord(program.devices, selection);
  }
  // The cells of the selected type. Those beyond keep what they hold.
  [[nodiscard]] std::span<std::uint8_t> fuses() {
    return std::span(FuseMap).first(FuseCount(device().geometry));
  }
  // An open editor's fuses are newer than the programmer's: a download would lose the edits.
  [[nodiscard]] bool is_being_edited() const { return editor.is_open() && !fuse_map_is_stale; }

  const LogicProgram& program;
  Cells FuseMap;
  // After a failed download the programmer may hold the only copy of a chip, and the fuse map is
  // not worth sending over it until something has been put into it.
  bool fuse_map_is_stale = false;
  Checksum BufferChecksum = 0;
  bool DriverLoadFailed = false;
  FuseEditor editor;
};

// Applies the selected type to the Device box, the commands and the editor.
void SetDeviceParameters(LogicShell& shell);

// Leaves its outcome in DriverLoadFailed too.
bool LoadSelectedDriver(LogicShell& shell);

inline constexpr std::string_view kDownloadText = "Download buffer";

// Transfers behind a progress box, and the box that tells of their failure. True when done.
Transfer FetchFuseMap(LogicShell& shell, std::string_view progress_text = kDownloadText,
                      ui::OwnedBy owner = ui::OwnedBy::kFrontWindow);
Transfer SendFuseMap(LogicShell& shell);
bool ReportTransfer(LogicShell& shell, Transfer transfer);

// For when the fuse map has been filled from a file or from the programmer, or has failed to be.
void NoteFuseMap(LogicShell& shell, bool is_fresh);

// Sums the fuse map into BufferChecksum and shows that.
void RefreshChecksum(LogicShell& shell);
// Reports a fetch, and shows the checksum of what it brought, or that there is none.
bool ShowFetched(LogicShell& shell, Transfer fetch);

LogicJob MakeJob(LogicShell& shell);
void RunOperation(LogicShell& shell, const LogicDialog& dialog);

// `collect` is as in ReadExtras. Usually the fuses stay in the programmer until they are needed,
// but an open editor must have them, or it would send its old ones back.
bool CollectForOpenEditor(LogicShell& shell);
void RunRead(LogicShell& shell, const LogicDialog& dialog, bool (*collect)(LogicShell&));

// For command tables.
template <const LogicDialog& kDialog>
void Operation(LogicShell& shell) {
  RunOperation(shell, kDialog);
}

// The driver's version is the value that the version operation leaves in ErrorAddress. One that is
// not between 3.01 and 3.FF reads as `otherwise`.
inline constexpr std::string_view kPaddedVersion = "%2X.%02X";
std::string FormatVersion(const LinkState& link, std::string_view format = kPaddedVersion,
                          std::uint16_t otherwise = 0x300);
void AskForVersion(LogicShell& shell);

}  // namespace korvane::logic
