// A set of controls, read and written by id: the inside of a dialog, or a box in the main window.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"

class QWidget;

namespace korvane::ui {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

class Panel {
 public:
  // Builds the controls inside `host`, which owns them.
  Panel(QWidget& host, const Controls& rows);
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Labels and fields.
  void SetText(int id, std::string_view text);
  [[nodiscard]] std::string GetText(int id) const;

  // A hexadecimal field shows as many digits as it takes. An empty one has no value.
  void SetHex(int id, std::uint32_t value);
  [[nodiscard]] std::optional<std::uint32_t> GetHex(int id) const;

  // Check boxes and radio buttons. A grey box is still worked by Tab, but neither a click nor Space
  // changes it, and it counts as checked.
  void SetChecked(int id, bool checked = true);
  void SetGrey(int id);
  [[nodiscard]] bool IsChecked(int id) const;

  // Lists and drop-down lists.
  void SetItems(int id, std::span<const std::string> items);
  void Select(int id, std::size_t index);
  [[nodiscard]] std::optional<std::size_t> Selection(int id) const;

  // Text areas. SetLine replaces a line; Overdraw writes over the first line from the left, and
  // what it leaves of the old text keeps its colour.
  void SetLine(int id, int line, std::string_view text, Colour colour = {});
  void Overdraw(int id, std::string_view text, Colour colour);
  void Clear(int id);

  [[nodiscard]] QWidget& host() const { return host_; }

 protected:
  ~Panel() = default;

  template <typename Widget>
  [[nodiscard]] Widget* Find(int id) const {
    return dynamic_cast<Widget*>(controls_.at(id));
  }
  [[nodiscard]] const std::map<int, QWidget*>& controls() const { return controls_; }
  [[nodiscard]] QWidget* first_focus() const { return first_focus_; }

 private:
  QWidget& host_;
  std::map<int, QWidget*> controls_;
  QWidget* first_focus_ = nullptr;
};

}  // namespace korvane::ui
