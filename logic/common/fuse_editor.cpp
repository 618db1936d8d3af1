#include "logic/common/fuse_editor.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace korvane::logic {
namespace {

constexpr ui::Menu EditorMenu[] = {
    {"&Fill", kFill}, {"&CalcSum", kCalcSum}, {"E&xit", kEditorExit}};

ui::DialogTemplate FILL_BOX() {
  return {"FILL",
          {ui::Group("Buffer", {ui::RadioButton(kFillWithZeros, "Fill 0"),
                                ui::RadioButton(kFillWithOnes, "Fill 1")}),
           ui::OkCancel()}};
}

}  // namespace

FuseEditor::FuseEditor(Host& host, const FuseEditorManner& manner, FuseEditorHandlers handlers)
    : host_(host), manner_(manner), handlers_(std::move(handlers)), view_(manner.pages_sideways) {}

void FuseEditor::SetFuses(std::span<std::uint8_t> fuses, const Geometry& geometry) {
  fuses_ = fuses;
  geometry_ = &geometry;
  EditorFuseMap_ = ExpandFuseMap(fuses, geometry);
  view_.SetShape(static_cast<int>(EditorFuseMap_.size()), geometry.EditorRowWidth);
  Draw();
}

void FuseEditor::GoToFirstFuse() {
  GoToStart(view_.grid);
  Draw();
}

void FuseEditor::Open() {
  if (window_ == nullptr) {
    window_ = std::make_unique<ui::CellWindow>(
        host_.desktop, ui::CellWindowTemplate{"Editor", EditorMenu, kEditorExit, kHeadingRule},
        EDITORWNDPROC());
  }
  if (!manner_.keeps_its_place) GoToStart(view_.grid);
  view_.grid.EditorFirstColumn = 0;
  view_.Resize(window_->OpenOverMainWindow(0));
  Draw();
}

void FuseEditor::Raise() { window_->Raise(); }

void FuseEditor::Close() { window_->Close(); }

ui::CellWindowHandlers FuseEditor::EDITORWNDPROC() {
  ui::CellWindowHandlers handlers = view_.Handlers([this] { Draw(); });
  handlers.character = [this](std::uint8_t character) { Type(character); };
  handlers.command = [this](int id) { DoCommand(id); };
  return handlers;
}

void FuseEditor::FILLWNDPROC(ui::Dialog& box) {
  box.SetChecked(kFillWithOnes);
  box.OnCommand(ui::kOk, [this, &box] {
    std::ranges::fill(fuses_, box.IsChecked(kFillWithOnes) ? '1' : '0');
    SetFuses(fuses_, *geometry_);
    handlers_.changed();
    box.End();
  });
}

void FuseEditor::Type(std::uint8_t character) {
  if (character == ui::kEscape) return handlers_.exit();

  std::uint8_t& cell = EditorFuseMap_[view_.CaretCell()];
  if (character == ui::kBackspace) {
    view_.Press(ui::Key::kLeft);
  } else if (character == ui::kTab && manner_.tab_moves) {
    view_.Press(ui::Key::kRight);
    view_.Press(ui::Key::kRight);
  } else if ((character == '0' || character == '1') && cell != kNoFuse) {
    cell = character;
    CompactFuseMap(EditorFuseMap_, *geometry_, fuses_);
    handlers_.changed();
    view_.Press(ui::Key::kRight);
  } else {
    host_.speaker.Beep();
  }
  Draw();
}

void FuseEditor::DoCommand(int id) {
  if (id == kEditorExit) {
    handlers_.exit();
  } else if (id == kFill) {
    ui::RunDialog(host_.desktop, FILL_BOX(), [this](ui::Dialog& box) { FILLWNDPROC(box); });
  } else if (id == kCalcSum) {
    host_.desktop.Show(
        {Format("CheckSum = %04hX", CalcFuseChecksum(fuses_)), "Check Sum", ui::Icon::kQuestion});
  }
}

void FuseEditor::Draw() {
  if (is_open()) window_->Show(view_.Draw(EditorFuseMap_));
}

}  // namespace korvane::logic
