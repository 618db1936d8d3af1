#include "platform/ui/menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/ui/qt_support.h"

namespace korvane::ui {
namespace {

// Qt's own style marks a title only while its popup is open, so the bar's keyboard mode, which a
// popup closed with Escape leaves behind, would not show which title the next key opens.
class MarkedTitleStyle final : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) != 0 &&
        widget != nullptr && widget->hasFocus()) {
      QStyleOptionMenuItem marked = *item;
      marked.state |= State_Sunken;
      QProxyStyle::drawControl(element, &marked, painter, widget);
    } else {
      QProxyStyle::drawControl(element, option, painter, widget);
    }
  }
};

// A command chosen from the bar in keyboard mode can leave the bar holding the keyboard with no
// title chosen, so the window's own letter keys would open menus unseen. Such a bar gives the
// keyboard back to the control that had it and lets the key go on to the window.
class MenuBar final : public QMenuBar {
 public:
  MenuBar() {
    auto* style = new MarkedTitleStyle;
    style->setParent(this);
    setStyle(style);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      if (now == this && old != nullptr && old->window() == window()) had_focus_ = old;
    });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (activeAction() != nullptr || !hasFocus()) {
      QMenuBar::keyPressEvent(event);
      return;
    }
    if (had_focus_ != nullptr) {
      had_focus_->setFocus(Qt::OtherFocusReason);
    } else {
      clearFocus();
    }
    event->ignore();
  }

 private:
  QPointer<QWidget> had_focus_;
};

}  // namespace

QMenuBar* MakeMenuBar(std::span<const Menu> menus, const std::function<void(int id)>& on_command) {
  auto* made = new MenuBar;
  QMenuBar& bar = *made;
  const auto bind = [&](QAction* action, int id) {
    action->setObjectName(NameOf(id));
    // Queued, so that the menu has closed and let go of the keyboard before the command runs.
    QObject::connect(
        action, &QAction::triggered, &bar, [on_command, id] { on_command(id); },
        Qt::QueuedConnection);
  };
  for (const Menu& menu : menus) {
    if (menu.items.empty()) {
      bind(bar.addAction(MnemonicText(menu.text)), menu.id);
      continue;
    }
    QMenu* popup = bar.addMenu(MnemonicText(menu.text));
    for (const MenuItem& item : menu.items) {
      if (item.text.empty()) {
        popup->addSeparator();
      } else {
        bind(popup->addAction(MnemonicText(item.text)), item.id);
      }
    }
  }
  return made;
}

}  // namespace korvane::ui
