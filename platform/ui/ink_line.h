// A line of a text area, drawn as text is drawn over a line on the screen: what is written over
// its start takes the new colour, and what is left of the old text keeps its own.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <vector>

namespace korvane::ui {

class InkLine final : public QLabel {
 public:
  InkLine();

  void Write(const QString& text, QColor ink);
  void Overdraw(const QString& head, QColor ink);
  void Erase();
  [[nodiscard]] QColor InkAt(int column) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QColor> inks_;  // one for each character
};

}  // namespace korvane::ui
