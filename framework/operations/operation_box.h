// The window of an operation dialog: check boxes, a counter, message lines and buttons.
#pragma once

#include <string_view>
#include <vector>

#include "framework/operations/step.h"
#include "platform/ui/dialog.h"

namespace korvane {

inline constexpr int kMessageArea = 1048;
inline constexpr int kCounter = 1049;
// The ranges that a Read shows.
inline constexpr int kDeviceStartText = 1154;
inline constexpr int kBufferStartText = 1155;
inline constexpr int kDeviceEndText = 1156;
inline constexpr int kBufferEndText = 1157;

// What the steps need of the window.
struct BoxContents {
  std::vector<StepBox> check_boxes;
  int steps = 0;
  std::size_t message_columns = 20;
  const BufferMapping* ranges = nullptr;  // shown when there are any
};

// The length of a message line's text without the blanks that pad it.
std::size_t VisibleLength(std::string_view text);

class OperationBox final : public OperationPanel {
 public:
  OperationBox(ui::Desktop& desktop, const BoxStyle& style, const BoxContents& contents);

  [[nodiscard]] ui::Dialog& dialog() { return dialog_; }

  void DrawCounter(std::string_view text) override;
  bool EscapePressed() override;

  void BeginRun();
  void ShowRunning(std::string_view text);
  void ShowSuccess(std::string_view text, std::string_view counter);
  void ShowFailure(const FailureReport& report);

 private:
  [[nodiscard]] ui::Colour MessageColour() const;
  void ShowResult(std::string_view text, bool below, ui::Colour colour);
  void ShowCounter(std::string_view text, ui::Colour colour);

  const BoxStyle& style_;
  ui::Dialog dialog_;
  int line_ = 0;
};

}  // namespace korvane
