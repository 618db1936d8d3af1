// The box with a bar that shows how far a download, a load, a save or a tool has come.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/progress.h"
#include "platform/ui/desktop.h"

class QObject;

namespace korvane::ui {

inline constexpr int kProgressText = 1073;  // the line above the bar

// It comes up with the first report, so a job that fails before it starts shows no box.
class ProceingBox final : public Progress {
 public:
  ProceingBox(Desktop& desktop, std::string_view text, OwnedBy owner = OwnedBy::kFrontWindow);
  ~ProceingBox() override;

  void DrawProgressBar(std::uint64_t ProgressDone, std::uint64_t ProgressTotal) override;

 private:
  class Window;

  Desktop& desktop_;
  std::string text_;
  OwnedBy owner_;
  int percent_ = 0;
  std::unique_ptr<QObject> appearance_;  // ends the wait for the box to appear
  std::unique_ptr<Window> window_;
};

}  // namespace korvane::ui
