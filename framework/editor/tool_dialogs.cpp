#include "framework/editor/tool_dialogs.h"

#include <algorithm>
#include <optional>

#include "framework/buffer/tools.h"
#include "framework/editor/range_fields.h"
#include "framework/editor/reports.h"
#include "framework/editor/tool_controls.h"
#include "platform/text.h"
#include "platform/ui/progress_box.h"

namespace korvane {
namespace {

constexpr std::size_t kMatchesRemembered = 100;
constexpr std::uint32_t kBytesFetchedAtMatch = 400;

// One use of a tool.
struct ToolRun : Workbench {
  bool failed = false;
  std::optional<std::uint32_t> JumpAddress;
  std::vector<std::uint32_t> listed;
};

std::vector<ui::Controls> RangeRowsAnd(const ui::Controls& last_row = {}) {
  std::vector<ui::Controls> rows = {{ui::Label("START :"), AddressField(kStartField)},
                                    {ui::Label("END :"), AddressField(kEndField)}};
  if (!last_row.empty()) rows.push_back(last_row);
  return rows;
}

// Shows the range, and binds OK to `work` for a range that has passed its checks.
template <typename Work>
void OnRange(ui::Dialog& box, const ToolRun& run, std::string_view caption, AddressRange& range,
             Work work) {
  const RangeFields fields{kStartField, kEndField, caption};
  ShowRange(box, fields, range);
  box.OnCommand(ui::kOk, [&box, &run, &range, fields, work] {
    if (ReadRange(box, fields, run.buffer.size(), range)) work();
  });
}

template <typename Work>
void Proceed(ToolRun& run, std::string_view progress_text, Work work) {
  const Transfer result = [&] {
    const ui::WaitCursor hourglass;
    ui::ProceingBox progress(run.desktop, progress_text);
    return work(progress);
  }();
  run.failed = !ReportTransfer(run.desktop, result);
}

template <typename Work>
void ChangeBuffer(ui::Dialog& box, ToolRun& run, std::string_view progress_text,
                  std::uint32_t changed_at, Work work) {
  Proceed(run, progress_text, work);
  run.JumpAddress = changed_at;
  box.End();
}

void CALSUMWNDPROC(ui::Dialog& box, ToolRun& run) {
  OnRange(box, run, "CHECKSUM", run.tools.CalcSumRange, [&] {
    const ui::WaitCursor hourglass;
    const std::string sum = FormatChecksum(run.QueryBufferChecksum(run.tools.CalcSumRange));
    run.desktop.Show({Format("    Checksum = %s    ", sum), "CHECKSUM", ui::Icon::kNone});
    box.End();
  });
}

void FILLWNDPROC(ui::Dialog& box, ToolRun& run) {
  ToolState& tools = run.tools;
  box.SetHex(kDataField, tools.FillValue);
  OnRange(box, run, "FULL", tools.FillRange, [&] {
    const auto value = box.GetHex(kDataField);
    if (!value) return run.desktop.Show({"DATA ERROR", "FULL"});
    tools.FillValue = static_cast<std::uint8_t>(*value);
    ChangeBuffer(box, run, "Fill proceeding", tools.FillRange.start, [&](Progress& progress) {
      return FillBuffer(run.buffer, tools.FillRange, tools.FillValue, progress);
    });
  });
}

void CHANGEWNDPROC(ui::Dialog& box, ToolRun& run) {
  box.SetHex(kStartField, run.tools.JumpTarget);
  box.OnCommand(ui::kOk, [&] {
    const RangeFields field{.start_field = kStartField, .caption = "JUMP ADDRESS"};
    if (!ReadStart(box, field, run.buffer.size(), run.tools.JumpTarget)) return;
    run.JumpAddress = run.tools.JumpTarget;
    box.End();
  });
}

void SWAPWNDPROC(ui::Dialog& box, ToolRun& run) {
  AddressRange& range = run.tools.SwapRange;
  OnRange(box, run, "SWAP", range, [&] {
    ChangeBuffer(box, run, "Swap proceeding", range.start,
                 [&](Progress& progress) { return SwapNibbles(run.buffer, range, progress); });
  });
}

void MOVEWNDPROC(ui::Dialog& box, ToolRun& run) {
  ToolState& tools = run.tools;
  box.SetHex(kDestinationField, tools.move_destination);
  OnRange(box, run, "MOVE", tools.MoveRange, [&] {
    const std::uint32_t destination =
        box.GetHex(kDestinationField).value_or(tools.move_destination);
    if (destination + LengthOf(tools.MoveRange) > run.buffer.size()) {
      return run.desktop.Show({"DESTIATION ADDRESS ERROR", "MOVE", ui::Icon::kQuestion});
    }
    tools.move_destination = destination;
    ChangeBuffer(box, run, "Move proceeding", destination, [&](Progress& progress) {
      return MoveBytes(run.buffer, tools.MoveRange, destination, progress);
    });
  });
}

constexpr RangeFields kSearchFields{kStartField, kEndField, "SEARCH"};

bool ReadSearchRange(ui::Dialog& box, ToolRun& run) {
  return ReadRange(box, kSearchFields, run.buffer.size(), run.tools.SearchRange);
}

// Takes the field's text for the new search, and empties the list.
template <typename ToPattern>
bool ReadPattern(ui::Dialog& box, ToolRun& run, std::size_t longest, ToPattern to_pattern) {
  run.tools.SearchPattern = FirstCharacters(box.GetText(kDataField), longest);
  ShowMatches(box, {});
  if (!to_pattern(run.tools.SearchPattern).empty()) return true;
  run.desktop.Show({"SEARCH DATA ERROR", "SEARCH"});
  return false;
}

void Search(ui::Dialog& box, ToolRun& run, std::string_view progress_text, ByteView pattern) {
  Proceed(run, progress_text, [&](Progress& progress) {
    SearchOutcome outcome =
        SearchBuffer(run.buffer, run.tools.SearchRange, pattern, Overlap::kForbidden, progress);
    run.listed = std::move(outcome.matches);
    return outcome.transfer;
  });
  ShowMatches(box, run.listed);
  run.tools.MatchList.assign(run.listed.begin(),
                             run.listed.begin() + std::min(run.listed.size(), kMatchesRemembered));
}

// A match that is chosen in the list is jumped to when the dialog closes, by OK or by Cancel.
void ShowLastSearch(ui::Dialog& box, ToolRun& run) {
  ShowRange(box, kSearchFields, run.tools.SearchRange);
  box.SetText(kDataField, run.tools.SearchPattern);
  run.listed = run.tools.MatchList;
  ShowMatches(box, run.listed);
  box.OnCommand(kMatchList, [&] {
    if (const auto line = box.Selection(kMatchList)) run.JumpAddress = run.listed.at(*line);
  });
  box.OnDoubleClick(kMatchList, [&] { box.SendCommand(ui::kOk); });
}

void ASEARCHWNDPROC(ui::Dialog& box, ToolRun& run) {
  ShowLastSearch(box, run);
  box.OnCommand(ui::kOk, [&] {
    if (run.JumpAddress) {
      const Transfer fetch = run.editor.Prefetch(*run.JumpAddress, kBytesFetchedAtMatch);
      run.failed = !ReportTransfer(run.desktop, fetch);
      return box.End();
    }
    run.tools.MatchList.clear();
    if (!ReadSearchRange(box, run) || !ReadPattern(box, run, kAsciiPatternLength, AsciiPattern)) {
      return;
    }
    Search(box, run, "Search ASCII proceeding", AsciiPattern(run.tools.SearchPattern));
  });
}

void BSEARCHWNDPROC(ui::Dialog& box, ToolRun& run) {
  ShowLastSearch(box, run);
  box.OnCommand(ui::kOk, [&] {
    if (run.JumpAddress) return box.End();
    run.tools.MatchList.clear();
    if (!ReadPattern(box, run, kPatternFieldLength, BinaryPattern) || !ReadSearchRange(box, run)) {
      return;
    }
    Search(box, run, "Search Binary proceeding", BinaryPattern(run.tools.SearchPattern));
  });
}

ui::DialogTemplate CALSUM_BOX() { return ToolTemplate("CHCEK SUM", RangeRowsAnd()); }

ui::DialogTemplate FILL_BOX() {
  return ToolTemplate("FILL", RangeRowsAnd({ui::Label("DATA :"), ui::HexField(kDataField, 2)}));
}

ui::DialogTemplate CHANGEADDRESS() {
  return ToolTemplate("JUMP ADDRESS", {{ui::Label("START :"), AddressField(kStartField)}});
}

ui::DialogTemplate SWAP_BOX() { return ToolTemplate("SWAP", RangeRowsAnd()); }

ui::DialogTemplate MOVE_BOX() {
  return ToolTemplate("MOVE", RangeRowsAnd({ui::Label("DEST :"), AddressField(kDestinationField)}));
}

ui::DialogTemplate ASEARCH_BOX() {
  const ui::Control field = ui::Field(kDataField, kPatternFieldLength, kPatternFieldLength);
  return SearchTemplate("SEARCH ASCII Data", RangeRowsAnd({ui::Label("ASCII DATA :"), field}));
}

ui::DialogTemplate BSEARCH_BOX() {
  const ui::Control field = ui::UpperCaseField(kDataField, kPatternFieldLength);
  return SearchTemplate("SEARCH BINARY Data", RangeRowsAnd({ui::Label("BIN DATA :"), field}));
}

}  // namespace

void ResetEditorRanges(ToolState& tools, AddressRange buffer_range) {
  tools.CalcSumRange = tools.FillRange = tools.SwapRange = buffer_range;
  tools.MoveRange = tools.SearchRange = buffer_range;
  tools.JumpTarget = tools.move_destination = buffer_range.start;
}

void RunEditorTool(const Workbench& bench, int command) {
  ToolRun run{bench};
  switch (command) {
    case kFill: ui::RunDialog(run.desktop, FILL_BOX(), FILLWNDPROC, run); break;
    case kJump: ui::RunDialog(run.desktop, CHANGEADDRESS(), CHANGEWNDPROC, run); break;
    case kMove: ui::RunDialog(run.desktop, MOVE_BOX(), MOVEWNDPROC, run); break;
    case kSwap: ui::RunDialog(run.desktop, SWAP_BOX(), SWAPWNDPROC, run); break;
    case kSearchAscii: ui::RunDialog(run.desktop, ASEARCH_BOX(), ASEARCHWNDPROC, run); break;
    case kSearchBinary: ui::RunDialog(run.desktop, BSEARCH_BOX(), BSEARCHWNDPROC, run); break;
    case kCalcSum: ui::RunDialog(run.desktop, CALSUM_BOX(), CALSUMWNDPROC, run); return;
    default: return;
  }
  if (run.JumpAddress) run.editor.JumpTo(*run.JumpAddress);
  run.editor.Refetch(run.failed ? Fetch::kQuiet : Fetch::kReported);
}

}  // namespace korvane
