#include "platform/ui/main_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <set>
#include <utility>

#include "platform/ui/event_gate.h"
#include "platform/ui/qt_support.h"
#include "platform/ui/window_manager.h"

namespace korvane::ui {
namespace {

constexpr QSize kWindowSize(600, 450);
constexpr QSize kButtonSize(120, 30);

class Box final : public Panel {
 public:
  explicit Box(const DialogTemplate& layout)
      : Panel(*new QGroupBox(ToQString(layout.caption)), layout.rows) {}
};

}  // namespace

class MainWindow::Window final : public QWidget {
 public:
  Window(EventGate& gate, const MainWindowTemplate& layout, std::function<void(int)> on_command)
      : upper_box(layout.upper_box),
        lower_box(layout.lower_box),
        gate_(gate),
        accelerators_(layout.accelerators),
        close_command_(layout.close_command),
        on_command_(std::move(on_command)) {
    QMenuBar* bar = MakeMenuBar(layout.menus, [this](int id) { Send(id); });

    auto* boxes = new QVBoxLayout;
    boxes->addWidget(&upper_box.host());
    boxes->addWidget(&lower_box.host());
    boxes->addStretch();

    auto* body = new QHBoxLayout(this);
    body->setMenuBar(bar);
    body->setContentsMargins(15, 20, 15, 15);
    body->setSpacing(15);
    body->addLayout(MakeButtons(layout));
    body->addLayout(boxes, 1);

    move(layout.screen_offset, layout.screen_offset);
    resize(kWindowSize);
  }

  Box upper_box;
  Box lower_box;
  std::set<int> disabled;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    const auto match = std::ranges::find(accelerators_, event->key(), &Accelerator::key);
    if (plain && match != accelerators_.end()) {
      Send(match->id);
    } else {
      QWidget::keyPressEvent(event);
    }
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    Send(close_command_);
  }

 private:
  QGridLayout* MakeButtons(const MainWindowTemplate& layout) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(0);
    std::vector<ButtonPlace> places(layout.buttons.begin(), layout.buttons.end());
    std::ranges::sort(places, {}, [](const ButtonPlace& p) { return std::pair(p.row, p.column); });

    for (const ButtonPlace& place : places) {
      auto* button = new QPushButton(MnemonicText(place.text), this);
      button->setObjectName(NameOf(place.id));
      button->setAutoDefault(true);  // Enter presses the one that has the focus
      button->setMinimumSize(button->sizeHint().expandedTo(kButtonSize));
      const auto takes_its_letter = [button](const Menu& menu) {
        return QKeySequence::mnemonic(MnemonicText(menu.text)) == button->shortcut();
      };
      if (std::ranges::any_of(layout.menus, takes_its_letter)) button->setShortcut({});
      connect(button, &QPushButton::clicked, [this, id = place.id] { Send(id); });

      grid->addWidget(button, place.row, place.column, Qt::AlignTop);
      for (int row = 0; row <= place.row; ++row) {
        grid->setRowMinimumHeight(row, button->minimumHeight() + 10);
      }
    }
    grid->setColumnMinimumWidth(1, kButtonSize.width());
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
  }

  void Send(int id) {
    if (!gate_.waiting() && !disabled.contains(id)) on_command_(id);
  }

  EventGate& gate_;
  std::span<const Accelerator> accelerators_;
  int close_command_;
  std::function<void(int)> on_command_;
};

MainWindow::MainWindow(Desktop& desktop, const MainWindowTemplate& layout,
                       std::function<void(int id)> on_command)
    : window_(std::make_unique<Window>(desktop.gate(), layout, std::move(on_command))) {
  desktop.gate().set_main_window(window_.get());
}

MainWindow::~MainWindow() = default;

void MainWindow::SetTitle(std::string_view title) {
  // Qt takes "[*]" for a placeholder unless it is doubled.
  window_->setWindowTitle(ToQString(title).replace("[*]", "[*][*]"));
}

void MainWindow::EnableCommand(int id, bool enabled) {
  if (enabled) {
    window_->disabled.erase(id);
  } else {
    window_->disabled.insert(id);
  }
  const auto* bar = window_->layout()->menuBar();
  for (auto* item : bar->findChildren<QAction*>(NameOf(id))) item->setEnabled(enabled);
  if (auto* button = window_->findChild<QPushButton*>(NameOf(id), Qt::FindDirectChildrenOnly)) {
    button->setEnabled(enabled);
  }
}

void MainWindow::Show() {
  window_->show();
  ActivateWindow(*window_);
}

void MainWindow::Hide() { window_->hide(); }

Panel& MainWindow::upper_box() { return window_->upper_box; }

Panel& MainWindow::lower_box() { return window_->lower_box; }

}  // namespace korvane::ui
