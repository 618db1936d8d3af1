#include "platform/ui/menu.h"

#include <QMenu>

#include "platform/ui/qt_support.h"

namespace korvane::ui {

void FillMenuBar(QMenuBar& bar, std::span<const Menu> menus,
                 const std::function<void(int id)>& on_command) {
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
}

}  // namespace korvane::ui
