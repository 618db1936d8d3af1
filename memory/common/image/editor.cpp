/*
 * Runs the shell's editor directly on the mirror's image. EditImage first brings in the
 * programmer's buffer, then hands the editor a callback for its menu ids. Exit uploads and closes,
 * CalcSum asks the programmer, and other ids run as tools on the image, after which the editor
 * refetches.
 */
#include "memory/common/image/editor.h"

#include "framework/buffer/mapping.h"
#include "framework/editor/reports.h"
#include "memory/common/image/state.h"
#include "memory/common/image/tool_dialogs.h"
#include "memory/common/image/transfers.h"
#include "platform/text.h"

namespace korvane::memory::image {
namespace {

// The programmer sums its own buffer, so the edits are not in it yet.
void CalcSum(MemoryShell& shell) {
  const Checksum sum = shell.program.roles.QueryBufferChecksum(shell, BufferRange(shell.mapping));
  shell.host.desktop.Show(
      {Format("CheckSum = %s", FormatChecksum(sum)), "Check Sum", ui::Icon::kQuestion});
}

void ExitEditor(MemoryShell& shell) {
  // A stale image is not sent, as it would overwrite newer bytes in the programmer. The editor
  // closes even if the upload fails.
  if (!MirrorOf(shell).IsStale()) SendImage(shell, /*error_number=*/1);
  CloseEditor(shell);
}

}  // namespace

void EditImage(MemoryShell& shell) {
  Mirror& mirror = MirrorOf(shell);
  // A fetch would overwrite edits that have not been sent yet.
  if (!mirror.is_unsent()) FetchImage(shell);
  OpenEditor(shell, mirror.image(), [&shell, &mirror](int id) {
    if (id == kEditorExit) return ExitEditor(shell);
    if (id == kCalcSum) return CalcSum(shell);
    RunImageTool(shell.host.desktop, mirror.image(), id);
    shell.editor.Refetch();
  });
}

}  // namespace korvane::memory::image
