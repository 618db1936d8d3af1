/*
 * Joins a HexView, a TransferCache and a window into an editor for one buffer at a time. Input
 * moves the view, which marks the rows it needs. Update fetches those into the cache and draws
 * from there. Open must set the buffer before anything is fetched.
 */
#include "framework/editor/hex_editor.h"

#include <utility>

#include "framework/editor/reports.h"

namespace korvane {
namespace {

// Wide enough for a whole row, and for the caret at its end not to scroll it.
constexpr int kWindowColumns = kLabelColumns + kHexColumns + kBytesPerRow + 1;

}  // namespace

// The manner is held by reference and must outlive the editor.
HexEditor::HexEditor(ui::Desktop& desktop, const EditorManner& manner)
    : desktop_(desktop), manner_(manner), view_(manner.view) {}

void HexEditor::Open(Buffer& buffer, std::function<void(int id)> on_command) {
  buffer_ = &buffer;
  on_command_ = std::move(on_command);
  if (window_ == nullptr) {
    window_ = std::make_unique<ui::CellWindow>(
        desktop_, ui::CellWindowTemplate{"Editor", manner_.menus, kEditorExit, kHeadingRule},
        EDITORWNDPROC());
  }
  if (manner_.reopen == Reopen::kFromFirstColumn) view_.ShowFirstColumn();
  if (manner_.reopen == Reopen::kAtStart) GoToStart(view_.grid);
  window_->Show({});
  // The size comes before Refetch, since the number of visible rows decides how much is fetched.
  view_.Resize(window_->OpenOverMainWindow(kWindowColumns));
  Refetch();
}

// Without a buffer the editor counts as closed. The window object stays, and Open shows it again.
void HexEditor::Close() {
  buffer_ = nullptr;
  window_->Close();
}

void HexEditor::Refetch(Fetch fetch) {
  if (!is_open()) return;
  cache_.Forget();
  view_.SetRowCount(static_cast<int>(buffer_->size() / kBytesPerRow));
  view_.RefetchPending = true;
  Update(fetch);
}

Transfer HexEditor::Prefetch(std::uint32_t address, std::uint32_t count) {
  return cache_.DownloadToCache(*buffer_, address, count);
}

ui::CellWindowHandlers HexEditor::EDITORWNDPROC() {
  ui::CellWindowHandlers handlers = view_.Handlers([this] { Update(); });
  handlers.character = [this](std::uint8_t character) { Type(character); };
  handlers.command = [this](int id) { on_command_(id); };
  return handlers;
}

void HexEditor::Type(std::uint8_t character) {
  if (character == ui::kEscape && manner_.escape_closes) return on_command_(kEditorExit);

  if (character == ui::kBackspace) {
    view_.Backspace();
  } else if (character == ui::kTab) {
    view_.Tab();
  } else if (view_.Takes(character)) {
    // Takes is false while there are no rows, so CaretAddress has a value here. ChangeByte does
    // its own update.
    return ChangeByte(*view_.CaretAddress(), character);
  }
  Update();
}

void HexEditor::ChangeByte(std::uint32_t address, std::uint8_t character) {
  // A digit is half a byte, and the other half must be the buffer's own.
  Transfer result = Transfer::kDone;
  // The whole row is fetched: for 0x123 that is 0x120 to 0x12F. If the byte is still unknown,
  // nothing is written.
  if (!cache_.At(address)) result = Prefetch(address - address % kBytesPerRow, kBytesPerRow);
  if (const auto byte = cache_.At(address)) {
    result = cache_.WriteByte(*buffer_, address, view_.Typed(character, *byte));
  }
  view_.Press(ui::Key::kRight);
  if (ReportTransfer(desktop_, result)) {
    Update();
  } else {
    // The box has been shown, so the reload is quiet. It drops the cache, and the window shows
    // what the buffer really holds.
    Refetch(Fetch::kQuiet);
  }
}

void HexEditor::Update(Fetch fetch) {
  // Both marks are cleared on every update. A full refetch covers the single row too, which must
  // not be left for a later update.
  const auto new_row = std::exchange(view_.row_come_into_view, std::nullopt);
  Transfer result = Transfer::kDone;
  if (std::exchange(view_.RefetchPending, false)) {
    result =
        Prefetch(view_.grid.EditorTopRow * kBytesPerRow, view_.grid.VisibleRows * kBytesPerRow);
  } else if (new_row) {
    result = Prefetch(*new_row * kBytesPerRow, kBytesPerRow);
  }
  window_->Show(view_.Draw([this](std::uint32_t address) { return cache_.At(address); }));
  if (fetch == Fetch::kReported) ReportTransfer(desktop_, result);
}

}  // namespace korvane
