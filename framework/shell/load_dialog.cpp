#include "framework/shell/load_dialog.h"

#include <algorithm>
#include <vector>

#include "framework/editor/range_fields.h"
#include "framework/editor/reports.h"
#include "platform/text.h"
#include "platform/ui/progress_box.h"

namespace korvane {
namespace {

constexpr RangeFields kWindowFields{kFileStartField, kFileEndField, "LOAD"};

struct PreFill {
  int button;
  std::string_view label;
  std::optional<std::uint8_t> value;
};
constexpr PreFill kPreFills[] = {
    {kDontCareButton, "Don't Care"}, {kZeroFillButton, "00", 0x00}, {kOnesFillButton, "FF", 0xFF}};

ui::DialogTemplate LoadFileFormatBox(bool names_the_file) {
  ui::Controls fills;
  for (const PreFill& fill : kPreFills) fills.push_back(ui::RadioButton(fill.button, fill.label));
  const ui::Control window = ui::Grid({
      {ui::Label("File start:"), ui::HexField(kWindowFields.start_field, 8)},
      {ui::Label("File end:"), ui::HexField(kWindowFields.end_field, 8)},
      {ui::Label("Buff start:"), ui::HexField(kBufferStartField, kAddressDigits)},
  });
  ui::DialogTemplate layout{
      "File Format",
      {ui::Label("File Formats :"), ui::List(kFormatList, 20, 4),
       ui::Row({ui::Group("File Status :", {window}), ui::Group("Unused Bytes :", fills)}),
       ui::OkCancel()}};
  if (names_the_file) {
    layout.rows.insert(layout.rows.begin(),
                       ui::Grid({{ui::Label("File Name :"), ui::Text(kFileNameText)}}));
  }
  return layout;
}

std::optional<LoadRequest> ReadRequest(ui::Dialog& box, MemoryShell& shell,
                                       const LoadRules& rules) {
  LoadChoices& choices = shell.load_choices;
  const auto checked = [&](const PreFill& fill) { return box.IsChecked(fill.button); };
  choices.PreFillChoice = std::ranges::find_if(kPreFills, checked) - std::begin(kPreFills);

  LoadRequest request = rules.first_shown;
  request.format = shell.program.formats[choices.LoadFormat];
  if (request.format.format != FileFormat::kBinary) {
    request.pre_fill = kPreFills[choices.PreFillChoice].value;
  }
  request.buffer_start = box.GetHex(kBufferStartField).value_or(request.buffer_start);
  if (!rules.window_limit) {
    request.window = {box.GetHex(kWindowFields.start_field).value_or(request.window.start),
                      box.GetHex(kWindowFields.end_field).value_or(request.window.end)};
  } else if (!ReadRange(box, kWindowFields, *rules.window_limit, request.window)) {
    return std::nullopt;
  }
  return request;
}

void LOADFORMATWNDPROC(ui::Dialog& box, MemoryShell& shell, const LoadRules& rules, bool& loaded) {
  LoadChoices& choices = shell.load_choices;
  std::vector<std::string> names;
  for (const FormatChoice& format : shell.program.formats) names.emplace_back(format.name);
  box.SetItems(kFormatList, names);
  box.Select(kFormatList, choices.LoadFormat);
  box.SetChecked(kPreFills[choices.PreFillChoice].button);
  if (shell.program.load_dialog_names_the_file) {
    box.SetText(kFileNameText, shell.files.WorkFilePath.filename().string());
  }
  ShowRange(box, kWindowFields, rules.first_shown.window);
  box.SetHex(kBufferStartField, rules.first_shown.buffer_start);

  box.OnCommand(kFormatList, [&] {
    choices.LoadFormat = box.Selection(kFormatList).value_or(choices.LoadFormat);
    const bool binary = shell.program.formats[choices.LoadFormat].format == FileFormat::kBinary;
    choices.PreFillChoice = binary ? 0 : 1;
    box.SetChecked(kPreFills[choices.PreFillChoice].button);
  });
  box.OnCommand(ui::kOk, [&] {
    const auto request = ReadRequest(box, shell, rules);
    if (!request) return;
    const ui::WaitCursor hourglass;
    loaded = rules.LoadFileToBuffer(*request);
    shell.editor.Refetch(loaded ? Fetch::kReported : Fetch::kQuiet);
    box.End();
  });
}

LoadOutcome RunLoader(MemoryShell& shell, ByteReader& file, const LoadRequest& request) {
  const Placement placement{request.window, request.buffer_start};
  if (request.pre_fill) {
    const Transfer fill = shell.buffer.Fill(
        {request.buffer_start + request.window.start, request.buffer_start + request.window.end},
        *request.pre_fill);
    if (fill != Transfer::kDone) return {fill};
  }
  ui::ProceingBox progress(shell.host.desktop, request.format.progress_text);
  switch (request.format.format) {
    case FileFormat::kIntelHex: return LoadIntelHexFile(file, placement, shell.buffer, progress);
    case FileFormat::kMotorola: return LoadMotorolaFile(file, placement, shell.buffer, progress);
    default: return LoadBinaryFile(file, placement, LastChunk::kDropped, shell.buffer, progress);
  }
}

bool LoadFileToBuffer(MemoryShell& shell, const LoadRequest& request) {
  InputFile file(shell.files.WorkFilePath);
  if (!ReportInputFile(shell.host.desktop, file, shell.files.WorkFilePath)) return false;
  ByteReader reader(file);
  const bool binary = request.format.format == FileFormat::kBinary;
  return ReportLoad(
      shell, RunLoader(shell, reader, request), file,
      {std::string(binary ? kBinaryOutOfRange : kHexOutOfRange), {}, ui::Icon::kQuestion});
}

}  // namespace

void RunLoadFlow(MemoryShell& shell, const LoadRules& rules) {
  const auto path = ChooseFileToLoad(shell, "Load File");
  if (!path) return;
  shell.files.WorkFilePath = *path;

  bool loaded = false;
  ui::RunDialog(shell.host.desktop, LoadFileFormatBox(shell.program.load_dialog_names_the_file),
                LOADFORMATWNDPROC, shell, rules, loaded);
  RefreshChecksum(shell);
  if (loaded) ShowLoadedFile(shell, rules.title_names_the_directory ? *path : path->filename());
}

bool ReportLoad(MemoryShell& shell, const LoadOutcome& outcome, const InputFile& file,
                const ui::Message& out_of_range) {
  ui::Desktop& desktop = shell.host.desktop;
  if (!ReportTransfer(desktop, outcome.transfer) ||
      !ReportInputFile(desktop, file, shell.files.WorkFilePath)) {
    return false;
  }
  if (outcome.out_of_range) desktop.Show(out_of_range);
  if (outcome.first_bad_line) {
    desktop.Show({Format("Bad record at line %d !", *outcome.first_bad_line), "LOAD"});
  }
  return true;
}

void LoadFile(MemoryShell& shell) {
  const std::uint32_t memory = shell.buffer.size();
  RunLoadFlow(shell, {.first_shown = {{0, memory - 1}, shell.mapping.BufferStart},
                      .window_limit = memory,
                      .LoadFileToBuffer = [&](const LoadRequest& request) {
                        return LoadFileToBuffer(shell, request);
                      }});
}

}  // namespace korvane
