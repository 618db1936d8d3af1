// The buffer editor's window. It fetches only the rows that it shows, and writes each changed byte
// to the buffer at once.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "framework/buffer/transfer_cache.h"
#include "framework/editor/hex_view.h"
#include "platform/ui/cell_window.h"

namespace korvane {

enum EditorCommand {
  kEditorExit = 1037,
  kFill = 1038,
  kMove = 1039,
  kSwap = 1040,
  kCalcSum = 1041,
  kSearchAscii = 1042,
  kSearchBinary = 1043,
  kJump = 1045,
};

inline constexpr ui::MenuItem kSearchMenu[] = {{"&ASCII", kSearchAscii},
                                               {"&Binary", kSearchBinary}};

inline constexpr ui::Menu EditorMenu[] = {
    {"&Fill", kFill},       {"&Jump", kJump},       {"&Move", kMove},
    {"S&wap", kSwap},       {"&CalcSum", kCalcSum}, {.text = "&Search", .items = kSearchMenu},
    {"E&xit", kEditorExit},
};

// Where the editor is when it is opened again.
enum class Reopen { kAsLeft, kFromFirstColumn, kAtStart };

struct EditorManner {
  HexManner view;
  std::span<const ui::Menu> menus = EditorMenu;
  Reopen reopen = Reopen::kAsLeft;
  bool escape_closes = true;
};

// Whether a failed fetch shows its box. After a failure that has had a box it doesn't.
enum class Fetch { kReported, kQuiet };

class HexEditor {
 public:
  HexEditor(ui::Desktop& desktop, const EditorManner& manner);

  // `on_command` serves the menu, Exit included. The editor stays open until it is told to close.
  void Open(Buffer& buffer, std::function<void(int id)> on_command);
  void Close();
  [[nodiscard]] bool is_open() const { return buffer_ != nullptr; }

  // For when the buffer, or its size, may have changed. A closed editor does nothing.
  void Refetch(Fetch fetch = Fetch::kReported);

  // The next Refetch shows this address.
  void JumpTo(std::uint32_t JumpAddress) { view_.JumpTo(JumpAddress); }
  Transfer Prefetch(std::uint32_t address, std::uint32_t count);

 private:
  ui::CellWindowHandlers EDITORWNDPROC();
  void Type(std::uint8_t character);
  void ChangeByte(std::uint32_t address, std::uint8_t character);
  void Update(Fetch fetch = Fetch::kReported);

  ui::Desktop& desktop_;
  const EditorManner& manner_;
  HexView view_;
  TransferCache cache_;
  Buffer* buffer_ = nullptr;
  std::function<void(int)> on_command_;
  std::unique_ptr<ui::CellWindow> window_;
};

}  // namespace korvane
