#include "memory/common/image/files.h"

#include <algorithm>

#include "framework/editor/reports.h"
#include "framework/shell/load_dialog.h"
#include "framework/shell/save_dialog.h"
#include "memory/common/image/state.h"
#include "memory/common/image/transfers.h"
#include "memory/jedec/jedec_reader.h"

namespace korvane::memory::image {
namespace {

LoadOutcome RunLoader(ByteReader& file, const LoadRequest& request, BufferImage& image) {
  if (request.pre_fill) std::ranges::fill(image.bytes(), *request.pre_fill);
  // At the buffer start lies address 0 of a binary file, but the window's start of a hex file.
  const Placement binary{request.window, request.buffer_start};
  const Placement hex{request.window, binary.shift - request.window.start};
  NoProgress none;
  switch (request.format.format) {
    case FileFormat::kBinary:
      return LoadBinaryFile(file, binary, LastChunk::kCutToFit, image, none);
    case FileFormat::kIntelHex: return LoadIntelHexFile(file, hex, image, none);
    case FileFormat::kMotorola: return LoadMotorolaFile(file, hex, image, none);
    case FileFormat::kJedec: ParseJedecFile(file, image.bytes());
  }
  return {};
}

ui::Message OutOfRangeBox(FileFormat format) {
  if (format == FileFormat::kBinary) return {std::string(kBinaryOutOfRange)};
  return {std::string(kHexOutOfRange), {}, ui::Icon::kQuestion};
}

// Works on a copy, so that half a file is never left in the image for a later upload.
bool LoadFileToBuffer(MemoryShell& shell, const LoadRequest& request) {
  InputFile file(shell.files.WorkFilePath);
  if (!ReportInputFile(shell.host.desktop, file, shell.files.WorkFilePath)) return false;
  ByteReader reader(file);
  BufferImage& image = MirrorOf(shell).image();
  BufferImage draft = image;
  const LoadOutcome outcome = RunLoader(reader, request, draft);
  if (!ReportLoad(shell, outcome, file, OutOfRangeBox(request.format.format))) return false;
  image = draft;
  return true;
}

}  // namespace

void LoadImage(MemoryShell& shell) {
  const auto load_and_send = [&](const LoadRequest& request) {
    return LoadFileToBuffer(shell, request) && SendImage(shell);
  };
  RunLoadFlow(shell, {.first_shown = {.window = {0, 0xFFFFFFFF}},
                      .LoadFileToBuffer = load_and_send,
                      .title_names_the_directory = false});
}

void SaveImage(MemoryShell& shell) {
  auto& state = OwnState<State>(shell);
  // The chip that was read has not reached the image yet. Otherwise the image is saved as it
  // stands, a failed fetch for the editor included; offline, it is all there is.
  if (state.mirror.LacksTheReadChip() && !shell.link.OfflineMode) {
    if (!FetchImage(shell)) return;
    shell.editor.Refetch();
  }
  RunSaveFlow(shell, {.buffer = state.mirror.image(),
                      .range = state.SaveRange,
                      .name_can_be_typed = false,
                      .always_confirms = true,
                      .shows_progress = false});
}

}  // namespace korvane::memory::image
