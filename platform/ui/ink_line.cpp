#include "platform/ui/ink_line.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace korvane::ui {

InkLine::InkLine() { setTextFormat(Qt::PlainText); }

void InkLine::Write(const QString& text, QColor ink) {
  inks_.assign(text.size(), ink);
  // The palette holds the colour of the first character, which is all of them but after an
  // Overdraw.
  if (QPalette palette = this->palette(); palette.color(QPalette::WindowText) != ink) {
    palette.setColor(QPalette::WindowText, ink);
    setPalette(palette);
  }
  setText(text);
}

void InkLine::Overdraw(const QString& head, QColor ink) {
  if (head.isEmpty()) return;
  std::vector<QColor> inks(head.size(), ink);
  if (inks_.size() > inks.size()) inks.insert(inks.end(), inks_.begin() + head.size(), inks_.end());
  Write(head + text().mid(head.size()), ink);
  inks_ = std::move(inks);
  update();
}

void InkLine::Erase() {
  inks_.clear();
  clear();
}

QColor InkLine::InkAt(int column) const {
  return column < std::ssize(inks_) ? inks_[column] : palette().color(QPalette::WindowText);
}

void InkLine::paintEvent(QPaintEvent* event) {
  if (std::all_of(inks_.begin(), inks_.end(), [&](QColor ink) { return ink == inks_.front(); })) {
    return QLabel::paintEvent(event);
  }
  QPainter painter(this);
  const QRect room = contentsRect();
  const QString line = text();
  for (std::size_t start = 0; start < inks_.size();) {
    std::size_t end = start;
    while (end < inks_.size() && inks_[end] == inks_[start]) ++end;
    const int from = static_cast<int>(start);
    const int left = fontMetrics().horizontalAdvance(line.left(from));
    painter.setPen(inks_[start]);
    painter.drawText(room.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     line.mid(from, static_cast<int>(end - start)));
    start = end;
  }
}

}  // namespace korvane::ui
