/*
 * Keeps one encryption table and a dialog that is built at the first Open and reused afterwards.
 * Opening fetches the table unless the last close failed to send it, and closing sends it and
 * notes the result in unsent_. Loading a file and choosing another device also change the table,
 * and both redraw through ShowRows, which needs the dialog to exist.
 */
#include "memory/common/image/encrypt_box.h"

#include <string>
#include <string_view>
#include <vector>

#include "framework/shell/encryption_table.h"
#include "platform/text.h"

namespace korvane::memory::image {
namespace {

// Row ids run from kFirstRowText, 1210, to 1217; a ninth row would take 1218, the id of
// kHeaderText.
constexpr int kRows = 8;
constexpr std::string_view kHeader = " 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F";
constexpr ui::Colour kBlack{0, 0, 0};

ui::DialogTemplate ENCRYPTBOX() {
  std::vector<ui::Controls> rows = {{ui::Label(""), ui::TextArea(kHeaderText, kHeader.size())}};
  for (int row = 0; row < kRows; ++row) {
    rows.push_back({ui::Label(Format("%X0-%XF", row, row)),
                    ui::TextArea(kFirstRowText + row, kHeader.size())});
  }
  return {
      "ENCRYPTION",
      {ui::Group("", {ui::Grid(rows)}),
       ui::ButtonRow({ui::Button(kLoadTable, "Load File"), ui::Button(kSaveTable, "Save File"),
                      ui::Button(kProgramTable, "PROGRAM"), ui::DefaultButton(ui::kOk, "OK")})}};
}

std::string RowText(ByteView bytes) {
  std::string text;
  // The first byte goes without a space before it, so 0A and FF give "0A FF", in step with the
  // columns of kHeader.
  for (const std::uint8_t byte : bytes) text += Format(text.empty() ? "%02X" : " %02X", byte);
  return text;
}

}  // namespace

void EncryptBox::Open() {
  if (box_ == nullptr) {
    box_ = std::make_unique<ui::Dialog>(shell_.host.desktop, ENCRYPTBOX());
    // Bound once, when the dialog is built; the handlers hold this, so the EncryptBox must stay
    // where it is.
    ENCRYPTWNDPROC(*box_);
  }
  if (!box_->is_open()) {
    // A table that did not reach the programmer is still only here.
    if (!unsent_) FetchEncryptionTable(shell_, table_);
    ShowRows();
  }
  box_->Show();
}

void EncryptBox::ApplySelectedDevice() {
  ClearEncryptionTable(shell_, table_);
  // The cleared table holds nothing worth keeping, so the next Open fetches again.
  unsent_ = false;
  if (box_ == nullptr || !box_->is_open()) return;
  if (!HasEncryption(shell_.device())) return box_->End();
  ShowRows();
}

void EncryptBox::ENCRYPTWNDPROC(ui::Dialog& box) {
  box.SetLine(kHeaderText, 0, kHeader, kBlack);
  box.OnCommand(kLoadTable, [this] { LoadEncryptionFile(shell_, table_, [this] { ShowRows(); }); });
  box.OnCommand(kSaveTable, [this] { SaveEncryptionFile(shell_, table_); });
  box.OnCommand(kProgramTable, [this] { ProgramEncryptionTable(shell_, table_); });
  // Cancel sends the table just as OK does; it discards nothing.
  for (const int id : {ui::kOk, ui::kCancel}) {
    box.OnCommand(id, [this] {
      unsent_ = !SendEncryptionTable(shell_, table_);
      box_->End();
    });
  }
}

void EncryptBox::ShowRows() {
  // With sixteen bytes to a row, an EncryptionLength of 64 gives 4: rows 0 to 3 show bytes, and
  // rows 4 to 7 are blanked, which also removes what a longer table left there.
  const int used = shell_.device().traits.EncryptionLength / kBytesPerRow;
  for (int row = 0; row < kRows; ++row) {
    const ByteView bytes = ByteView(table_).subspan(row * kBytesPerRow, kBytesPerRow);
    box_->SetLine(kFirstRowText + row, 0, row < used ? RowText(bytes) : "", kBlack);
  }
}

}  // namespace korvane::memory::image
