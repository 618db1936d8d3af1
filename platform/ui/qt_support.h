// What the Qt code of this folder shares. Nothing outside the folder includes it.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QMenuBar>
#include <QString>
#include <functional>
#include <span>
#include <string_view>

#include "platform/ui/menu.h"

namespace korvane::ui {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

// A text such as "&pr&Otect" marks more than one letter. The last mark names the mnemonic and the
// earlier ones are dropped; "&&" stays a plain '&'.
inline QString MnemonicText(std::string_view text) {
  const QString marked = ToQString(text);
  qsizetype last = -1;
  for (qsizetype i = 0; i + 1 < marked.size(); ++i) {
    if (marked[i] != '&') continue;
    if (marked[i + 1] != '&') last = i;
    ++i;
  }
  QString shown;
  for (qsizetype i = 0; i < marked.size(); ++i) {
    const bool doubled = marked[i] == '&' && i + 1 < marked.size() && marked[i + 1] == '&';
    if (marked[i] == '&' && !doubled && i != last) continue;
    shown += marked[i];
    if (doubled) shown += marked[++i];
  }
  return shown;
}

inline QFont FixedFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

// The frame is the window manager's, so this is a guess: a bold caption between a few buttons.
inline int TitleBarWidth(const QWidget& window) {
  QFont bold = window.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  return metrics.horizontalAdvance(window.windowTitle()) + 6 * metrics.height();
}

// Controls and menu items carry their id as their object name.
inline QString NameOf(int id) { return QString::number(id); }

// A bar filled with these menus and bound to these commands.
QMenuBar* MakeMenuBar(std::span<const Menu> menus, const std::function<void(int id)>& on_command);

}  // namespace korvane::ui
