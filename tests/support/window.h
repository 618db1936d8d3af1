// A real window, as its user sees and works it. Controls go by their ids; asking for one that is
// not there throws, which fails the test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/cell_input.h"

class QWidget;

namespace korvane::test {

using Lines = std::vector<std::string>;

class Window {
 public:
  explicit Window(QWidget& widget) : widget_(&widget) {}

  [[nodiscard]] std::string Title() const;
  // The title of the window that this one belongs to, and stays in front of; empty for none.
  [[nodiscard]] std::string OwnerTitle() const;
  [[nodiscard]] bool IsOpen() const;
  void CloseByFrame() const;

  // Keys go to the control that has the focus. A key is named as in "Esc", "PgDown", "Alt+F".
  void Press(std::string_view key, int times = 1) const;
  void Repeat(std::string_view key) const;  // as a key that is held down does
  void Type(std::string_view text) const;
  [[nodiscard]] int FocusedControl() const;
  // Gives the keyboard to the menu bar, with no title chosen.
  void FocusMenuBar() const;

  // A button, a check box or a radio button; else the menu item of that id.
  void Click(int id) const;
  // The button that accepts a dialog of Qt's own, such as a file dialog's Open or Save. It takes
  // the keyboard, as a click gives it.
  void ClickAcceptButton() const;
  // Marks a file or a folder in a file dialog's list, as a click there does: the list takes the
  // keyboard.
  void ChooseInFileList(std::string_view name) const;
  [[nodiscard]] bool Has(int id) const;
  [[nodiscard]] bool IsEnabled(int id) const;
  [[nodiscard]] bool IsShownWhole(int id) const;
  [[nodiscard]] bool IsChecked(int id) const;
  [[nodiscard]] bool IsGrey(int id) const;  // a check box in its third state
  void SetChecked(int id, bool checked) const;

  // A label, a field or a button.
  [[nodiscard]] std::string Text(int id) const;
  [[nodiscard]] bool IsField(int id) const;
  // A button's Alt+letter, as "Alt+P"; empty when it has none.
  [[nodiscard]] std::string Shortcut(int id) const;
  // Replaces a field's text by typing.
  void Enter(int id, std::string_view text) const;

  [[nodiscard]] Lines Items(int list) const;
  [[nodiscard]] std::string Chosen(int list) const;
  void Choose(int list, std::string_view item) const;

  // A text area's lines, without the blanks that pad them and the empty lines at its end.
  [[nodiscard]] Lines Area(int id) const;
  [[nodiscard]] unsigned Rgb(int area, int line = 0, int column = 0) const;

  // The dialog's timer never fires by itself in a test.
  void FireTimer() const;
  [[nodiscard]] int TimerPeriod() const;  // in milliseconds; 0 without a timer

  // A window of character cells. Its heading is line 0.
  [[nodiscard]] Lines Cells() const;
  [[nodiscard]] ui::Cell Caret() const;
  void ClickCell(ui::Cell cell) const;
  void Scroll(ui::Axis axis, ui::Scroll action, int thumb = 0) const;
  void ResizeToCells(ui::Cell size) const;

  [[nodiscard]] QWidget& widget() const { return *widget_; }

 private:
  QWidget* widget_;
};

}  // namespace korvane::test
