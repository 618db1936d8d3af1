// The fuse editor's window. It shows the fuses in their physical layout, and every change goes
// straight into the fuse map, so the two never disagree.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "logic/common/fuse_map.h"
#include "logic/common/fuse_view.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host.h"

namespace korvane::logic {

// The editor's menu, and the Fill dialog's two buttons.
enum EditorCommand { kEditorExit = 1037, kFill = 1038, kCalcSum = 1078 };
inline constexpr int kFillWithOnes = 1184;
inline constexpr int kFillWithZeros = 1185;

struct FuseEditorManner {
  bool keeps_its_place = true;  // from one opening to the next
  bool tab_moves = true;        // two cells to the right; else it is a wrong key
  bool pages_sideways = true;
};

struct FuseEditorHandlers {
  std::function<void()> changed;
  std::function<void()> exit;  // the editor stays open until it is told to close
};

class FuseEditor {
 public:
  FuseEditor(Host& host, const FuseEditorManner& manner, FuseEditorHandlers handlers);

  // The fuses to edit. To be called again whenever they, or the type, have changed.
  void SetFuses(std::span<std::uint8_t> fuses, const Geometry& geometry);
  void GoToFirstFuse();

  void Open();
  void Raise();
  void Close();
  [[nodiscard]] bool is_open() const { return window_ != nullptr && window_->is_open(); }

 private:
  ui::CellWindowHandlers EDITORWNDPROC();
  void FILLWNDPROC(ui::Dialog& box);
  void Type(std::uint8_t character);
  void DoCommand(int id);
  void Draw();

  Host& host_;
  const FuseEditorManner& manner_;
  FuseEditorHandlers handlers_;
  std::span<std::uint8_t> fuses_;
  const Geometry* geometry_ = nullptr;
  Cells EditorFuseMap_;
  FuseView view_;
  std::unique_ptr<ui::CellWindow> window_;
};

}  // namespace korvane::logic
