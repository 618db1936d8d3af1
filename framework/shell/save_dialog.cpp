/*
 * Saves a range of a buffer to a file in two steps: the file dialog picks a path, then a second
 * dialog confirms the name and takes the range. RunSaveFlow joins the two, and OK in the second
 * runs ReadTarget, ReadRange and Save in turn. A failure at any of these leaves the dialog open
 * for another try. SaveRules says which buffer is saved and how much is asked.
 */
#include "framework/shell/save_dialog.h"

#include "framework/buffer/mapping.h"
#include "framework/buffer/save.h"
#include "framework/editor/range_fields.h"
#include "framework/editor/reports.h"
#include "platform/text.h"
#include "platform/ui/progress_box.h"

namespace korvane {
namespace {

constexpr RangeFields kRangeFields{kSaveStartField, kSaveEndField, "SAVE"};

ui::DialogTemplate SaveAsBox(bool name_can_be_typed) {
  const ui::Controls directory = {ui::Label("Path:"), ui::Text(kDirectoryText)};
  // Both layouts use kNameField, so ReadTarget reads the name in the same way whether it could be
  // typed or not.
  const ui::Control names =
      name_can_be_typed ? ui::Grid({{ui::Label("File:"), ui::Field(kNameField, 24)}, directory})
                        : ui::Grid({directory, {ui::Label("File:"), ui::Text(kNameField)}});
  const ui::Control range = ui::Grid({
      {ui::Label("Buff start:"), ui::HexField(kRangeFields.start_field, kAddressDigits)},
      {ui::Label("Buff end:"), ui::HexField(kRangeFields.end_field, kAddressDigits)},
  });
  return {"Save buffer to file", {names, ui::Group("Buffer To File :", {range}), ui::OkCancel()}};
}

std::optional<Path> ReadTarget(ui::Dialog& box, const Path& chosen, const Path& last_used,
                               bool always_confirms) {
  ui::Desktop& desktop = box.desktop();
  const std::string name = box.GetText(kNameField);
  if (name.find_first_of("*?") != std::string::npos) {
    desktop.Show({"Wildcards not allowed.", {}, ui::Icon::kExclamation});
    // Puts back the whole last path, not just a file name. If that path is absolute, joining it to
    // the chosen directory below yields it unchanged.
    box.SetText(kNameField, last_used.string());
    return std::nullopt;
  }
  if (name.empty()) {
    desktop.Show({"No filename specified."});
    return std::nullopt;
  }
  // The file dialog has asked about the chosen file only, not about one whose name was typed since.
  const Path target = chosen.parent_path() / name;
  // With a/x.bin chosen and y.bin typed, the target a/y.bin is asked about if it exists; an
  // unchanged x.bin is asked about just under always_confirms.
  if ((always_confirms || target != chosen) && FileExists(target) &&
      !desktop.Ask({Format(" %s is existed ! Overwrite ?", name), "Save File", ui::Icon::kQuestion},
                   ui::Choice::kYesOrNo)) {
    return std::nullopt;
  }
  return target;
}

SaveResult Save(MemoryShell& shell, const SaveRules& rules, AddressRange range) {
  const ui::WaitCursor hourglass;
  ui::ProceingBox box(shell.host.desktop, "Save file proceeding");
  NoProgress none;
  // The cast gives both branches the type Progress&; without progress, the reports go to none.
  return SaveBinaryFile(rules.buffer, range, shell.files.WorkFilePath,
                        rules.shows_progress ? box : static_cast<Progress&>(none));
}

void SAVEASWNDPROC(ui::Dialog& box, MemoryShell& shell, const SaveRules& rules,
                   const Path& chosen) {
  // The fields start with the mapped range, whatever rules.range holds; the latter serves for a
  // field that is emptied.
  ShowRange(box, kRangeFields, BufferRange(shell.mapping));
  box.SetText(kNameField, chosen.filename().string());
  box.SetText(kDirectoryText, (chosen.parent_path() / "").string());

  box.OnCommand(ui::kOk, [&] {
    ui::Desktop& desktop = box.desktop();
    const auto target = ReadTarget(box, chosen, shell.files.WorkFilePath, rules.always_confirms);
    // A working copy, so a refused range or a failed save leaves rules.range as it was.
    AddressRange range = rules.range;
    if (!target || !ReadRange(box, kRangeFields, rules.buffer.size(), range)) return;
    // Set before the save because Save writes to this path. It stays set when the save fails.
    shell.files.WorkFilePath = *target;

    switch (Save(shell, rules, range)) {
      case SaveResult::kCannotCreate: return ReportCannotCreate(desktop);
      case SaveResult::kCannotWrite: return ReportCannotWrite(desktop, *target);
      case SaveResult::kFetchFailed: ReportTransfer(desktop, Transfer::kDownloadFailed); return;
      case SaveResult::kSaved: break;
    }
    rules.range = range;
    shell.editor.Refetch();
    box.End();
  });
}

}  // namespace

void RunSaveFlow(MemoryShell& shell, const SaveRules& rules) {
  if (const auto chosen = ChooseFileToSave(shell, "Save File")) {
    ui::RunDialog(shell.host.desktop, SaveAsBox(rules.name_can_be_typed), SAVEASWNDPROC, shell,
                  rules, *chosen);
  }
}

void SaveFile(MemoryShell& shell) {
  // Lives for this one command, so the range of a good save is not carried over to the next; it
  // must outlast the dialog, which holds a reference to it.
  AddressRange first_shown = BufferRange(shell.mapping);
  RunSaveFlow(shell, {shell.buffer, first_shown});
}

}  // namespace korvane
