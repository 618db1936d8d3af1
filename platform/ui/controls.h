// Dialog templates: controls with ids, arranged in rows, columns and grids. Sizes are counted in
// characters and lines, so a template fits any font.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane::ui {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

struct Control {
  enum class Kind {
    kLabel,
    kRightLabel,
    kCentredText,
    kTextArea,
    kField,
    kUpperCaseField,
    kHexField,
    kCheckBox,
    kRadioButton,
    kList,
    kDropDown,
    kButton,
    kDefaultButton,
    kRow,
    kColumn,
    kGrid,
    kGroup,
    kButtonRow,
  };

  Kind kind;
  int id = 0;
  std::string text;
  int columns = 0;
  int lines = 0;
  int max_length = 0;  // 0: no limit
  std::vector<Control> children;
};

using Controls = std::vector<Control>;

struct DialogTemplate {
  std::string_view caption;
  Controls rows;
};

inline Control Label(std::string_view text) {
  return {.kind = Control::Kind::kLabel, .text = std::string(text)};
}

inline Control RightLabel(std::string_view text) {
  return {.kind = Control::Kind::kRightLabel, .text = std::string(text)};
}

// A label that the program fills.
inline Control Text(int id, int columns = 0) {
  return {.kind = Control::Kind::kLabel, .id = id, .columns = columns};
}

inline Control CentredText(int id, std::string_view text = {}) {
  return {.kind = Control::Kind::kCentredText, .id = id, .text = std::string(text)};
}

// Fixed-pitch lines on white, each in a colour of its own.
inline Control TextArea(int id, int columns, int lines = 1) {
  return {.kind = Control::Kind::kTextArea, .id = id, .columns = columns, .lines = lines};
}

inline Control Field(int id, int columns, int max_length = 0) {
  return {.kind = Control::Kind::kField, .id = id, .columns = columns, .max_length = max_length};
}

inline Control UpperCaseField(int id, int length) {
  return {
      .kind = Control::Kind::kUpperCaseField, .id = id, .columns = length, .max_length = length};
}

// Takes hexadecimal digits only.
inline Control HexField(int id, int digits) {
  return {.kind = Control::Kind::kHexField, .id = id, .columns = digits, .max_length = digits};
}

inline Control CheckBox(int id, std::string_view text) {
  return {.kind = Control::Kind::kCheckBox, .id = id, .text = std::string(text)};
}

// The radio buttons of one row, column or group exclude each other.
inline Control RadioButton(int id, std::string_view text) {
  return {.kind = Control::Kind::kRadioButton, .id = id, .text = std::string(text)};
}

inline Control List(int id, int columns, int lines) {
  return {.kind = Control::Kind::kList, .id = id, .columns = columns, .lines = lines};
}

inline Control DropDown(int id) { return {.kind = Control::Kind::kDropDown, .id = id}; }

inline Control Button(int id, std::string_view text) {
  return {.kind = Control::Kind::kButton, .id = id, .text = std::string(text)};
}

inline Control DefaultButton(int id, std::string_view text) {
  return {.kind = Control::Kind::kDefaultButton, .id = id, .text = std::string(text)};
}

inline Control Row(Controls children) {
  return {.kind = Control::Kind::kRow, .children = std::move(children)};
}

inline Control Column(Controls children) {
  return {.kind = Control::Kind::kColumn, .children = std::move(children)};
}

// Fills its rows from the left. The last control of a row that ends early takes the rest of it.
inline Control Grid(std::vector<Controls> rows) {
  Control grid{.kind = Control::Kind::kGrid};
  for (Controls& row : rows) grid.children.push_back(Row(std::move(row)));
  return grid;
}

// A column in a frame.
inline Control Group(std::string_view title, Controls children) {
  return {
      .kind = Control::Kind::kGroup, .text = std::string(title), .children = std::move(children)};
}

inline Control ButtonRow(Controls buttons) {
  return {.kind = Control::Kind::kButtonRow, .children = std::move(buttons)};
}

inline Control OkCancel(std::string_view cancel = "Cancel") {
  return ButtonRow({DefaultButton(kOk, "OK"), Button(kCancel, cancel)});
}

}  // namespace korvane::ui
