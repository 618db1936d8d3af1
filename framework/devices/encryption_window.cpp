/*
 * Edits the encryption table of the selected device in a popup window. The working copy is table_:
 * opening fills it from the programmer, typing and loading change it, and closing sends it back.
 * The window is made once and reused, and its handlers hold this object's address, so the object
 * must stay where it is while they can be called.
 */
#include "framework/devices/encryption_window.h"

#include "framework/shell/encryption_table.h"

namespace korvane::alvern {
namespace {

constexpr ui::Menu EncrMenu[] = {
    {"&Load", kLoadTable}, {"&Save", kSaveTable}, {"&Program", kProgramTable}, {"&Close", kClose}};

}  // namespace

EncryptionWindow::EncryptionWindow(MemoryShell& shell)
    : shell_(shell), view_({.shows_characters = false}) {}

void EncryptionWindow::Open() {
  // The command stays disabled while the window is open; kClose enables it again.
  shell_.window.EnableCommand(kEncryption, false);
  // A table that did not reach the programmer when the window closed is still only here.
  if (!unsent_) FetchEncryptionTable(shell_, table_);
  SetOperationMode(shell_.link);

  if (window_ == nullptr) {
    window_ = std::make_unique<ui::CellWindow>(
        shell_.host.desktop, ui::CellWindowTemplate{"Encryption", EncrMenu, kClose, kHeadingRule},
        ENCRWNDPROC());
  }
  view_.SetRowCount(Rows());
  // A table of 64 bytes takes four rows in a window five lines high.
  view_.Resize(window_->OpenAsPopup({kLabelColumns + kHexColumns, Rows() + 1}));
  Draw();
}

void EncryptionWindow::ApplySelectedDevice() {
  ClearEncryptionTable(shell_, table_);
  // An unsent table belonged to the previous device, so the next Open must fetch again.
  unsent_ = false;
  if (window_ == nullptr || !window_->is_open()) return;
  if (Rows() == 0) return window_->Close();
  shell_.window.EnableCommand(kEncryption, false);
  view_.SetRowCount(Rows());
  Draw();
}

ui::CellWindowHandlers EncryptionWindow::ENCRWNDPROC() {
  ui::CellWindowHandlers handlers = view_.Handlers([this] { Draw(); });
  handlers.character = [this](std::uint8_t character) { Type(character); };
  handlers.command = [this](int id) { DoCommand(id); };
  return handlers;
}

void EncryptionWindow::Type(std::uint8_t character) {
  if (character == ui::kEscape) return DoCommand(kClose);
  if (character == ui::kBackspace) view_.Backspace();
  if (character == ui::kTab) view_.Tab();
  if (view_.Takes(character)) {
    // The caret gives the address, so the byte is changed before the caret moves right.
    std::uint8_t& byte = table_.at(*view_.CaretAddress());
    byte = view_.Typed(character, byte);
    view_.Press(ui::Key::kRight);
  }
  Draw();
}

void EncryptionWindow::DoCommand(int id) {
  if (id == kLoadTable) {
    LoadEncryptionFile(shell_, table_, [this] {
      Draw();
      SendEncryptionTable(shell_, table_);
    });
  } else if (id == kSaveTable) {
    SaveEncryptionFile(shell_, table_);
  } else if (id == kProgramTable) {
    ProgramEncryptionTable(shell_, table_);
  } else if (id == kClose) {
    // The window closes even when sending fails; unsent_ then keeps the next Open from fetching
    // over the edits.
    unsent_ = !SendEncryptionTable(shell_, table_);
    window_->Close();
    shell_.window.EnableCommand(kEncryption, true);
  }
}

void EncryptionWindow::Draw() {
  window_->Show(view_.Draw([this](std::uint32_t address) { return table_.at(address); }));
}

int EncryptionWindow::Rows() const {
  return shell_.device().traits.EncryptionLength / kBytesPerRow;
}

}  // namespace korvane::alvern
