#include "framework/operations/operation_box.h"

#include <string>

#include "platform/text.h"

namespace korvane {
namespace {

constexpr ui::Colour kNavy{0, 0, 0x80};
constexpr ui::Colour kTeal{0, 0x80, 0x80};
constexpr ui::Colour kDarkRed{0x80, 0, 0};

int CountLines(Results results, int steps) {
  if (results == Results::kOnOneLine) return 1;
  return results == Results::kBelow ? 2 * steps : steps + 1;
}

ui::Control Display(const BoxStyle& style, const BoxContents& contents) {
  std::vector<ui::Controls> rows;
  if (!style.counter_label.empty()) {
    rows.push_back({ui::Label(style.counter_label), ui::TextArea(kCounter, style.counter_columns)});
  }
  rows.emplace_back();
  if (!style.message_label.empty()) rows.back().push_back(ui::Label(style.message_label));
  rows.back().push_back(ui::TextArea(kMessageArea, static_cast<int>(contents.message_columns),
                                     CountLines(style.results, contents.steps)));
  return ui::Grid(rows);
}

ui::DialogTemplate Layout(const BoxStyle& style, const BoxContents& contents) {
  ui::DialogTemplate layout{style.caption, {Display(style, contents)}};
  if (!contents.check_boxes.empty()) {
    ui::Controls boxes;
    for (const StepBox& box : contents.check_boxes)
      boxes.push_back(ui::CheckBox(box.id, box.label));
    layout.rows = {ui::Row({ui::Column(boxes), layout.rows.front()})};
  }
  if (contents.ranges != nullptr) {
    layout.rows.push_back(ui::Group(
        "", {ui::Grid({
                {ui::Label("Device :"), ui::Text(kDeviceStartText, 9), ui::Text(kDeviceEndText)},
                {ui::Label("Buffer :"), ui::Text(kBufferStartText, 9), ui::Text(kBufferEndText)},
            })}));
  }
  ui::Controls buttons;
  for (const DialogButton& button : style.buttons) {
    buttons.push_back((button.is_default ? ui::DefaultButton : ui::Button)(button.id, button.text));
  }
  layout.rows.push_back(ui::ButtonRow(buttons));
  return layout;
}

}  // namespace

std::size_t VisibleLength(std::string_view text) {
  return FormatAddress(text, 0).find_last_not_of(' ') + 1;
}

OperationBox::OperationBox(ui::Desktop& desktop, const BoxStyle& style, const BoxContents& contents)
    : style_(style), dialog_(desktop, Layout(style, contents)) {
  if (const BufferMapping* ranges = contents.ranges) {
    dialog_.SetText(kDeviceStartText, Format(kLongAddress, ranges->DeviceStart));
    dialog_.SetText(kDeviceEndText, Format(kLongAddress, ranges->DeviceEnd));
    dialog_.SetText(kBufferStartText, Format(kLongAddress, ranges->BufferStart));
    dialog_.SetText(kBufferEndText, Format(kLongAddress, ranges->BufferEnd));
  }
}

void OperationBox::DrawCounter(std::string_view text) { ShowCounter(text, kNavy); }

bool OperationBox::EscapePressed() {
  return dialog_.desktop().TakeKeyPress(ui::WatchedKey::kEscape);
}

void OperationBox::BeginRun() {
  static_cast<void>(EscapePressed());  // only a press during the run counts
  dialog_.Clear(kMessageArea);
  if (style_.counter_blanks != 0) ShowCounter(std::string(style_.counter_blanks, ' '), kNavy);
  line_ = 0;
}

void OperationBox::ShowRunning(std::string_view text) {
  dialog_.SetLine(kMessageArea, line_, text, MessageColour());
}

void OperationBox::ShowSuccess(std::string_view text, std::string_view counter) {
  ShowResult(text, style_.results == Results::kBelow, MessageColour());
  ShowCounter(counter, kNavy);
}

void OperationBox::ShowFailure(const FailureReport& report) {
  if (report.empties_counter && !style_.counter_label.empty()) dialog_.Clear(kCounter);
  ShowCounter(report.counter, kDarkRed);
  if (report.leaves_running_text) return;
  const bool below = style_.results != Results::kOnOneLine && !report.replaces_running_text;
  ShowResult(report.message, below, style_.ink == Ink::kTealEvenOnFailure ? kTeal : kDarkRed);
}

ui::Colour OperationBox::MessageColour() const { return style_.ink == Ink::kNavy ? kNavy : kTeal; }

void OperationBox::ShowResult(std::string_view text, bool below, ui::Colour colour) {
  if (below) ++line_;
  dialog_.SetLine(kMessageArea, line_, text, colour);
  if (style_.results != Results::kOnOneLine) ++line_;
}

void OperationBox::ShowCounter(std::string_view text, ui::Colour colour) {
  if (!style_.counter_label.empty()) dialog_.Overdraw(kCounter, text, colour);
}

}  // namespace korvane
