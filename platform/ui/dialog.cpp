#include "platform/ui/dialog.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/ui/event_gate.h"
#include "platform/ui/qt_support.h"
#include "platform/ui/window_manager.h"

namespace korvane::ui {

class Dialog::Window final : public QDialog {
 public:
  using QDialog::QDialog;

  Handler on_cancel;

  void reject() override { on_cancel(); }

 protected:
  // Qt would mark a box in focus only after a Tab, yet these dialogs are worked by keyboard from
  // the start, and a Space goes to that box.
  bool event(QEvent* event) override {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
      setAttribute(Qt::WA_KeyboardFocusChange);
      if (QWidget* focus = focusWidget()) focus->update();
    }
    return handled;
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    on_cancel();
  }
};

Dialog::Dialog(Desktop& desktop, const DialogTemplate& layout)
    : Dialog(desktop, layout, std::make_unique<Window>(desktop.gate().Owner())) {}

Dialog::Dialog(Desktop& desktop, const DialogTemplate& layout, std::unique_ptr<Window> window)
    : Panel(*window, layout.rows), desktop_(desktop), window_(std::move(window)) {
  window_->setWindowTitle(ToQString(layout.caption));
  window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  window_->findChild<QVBoxLayout*>()->addStrut(TitleBarWidth(*window_));
  window_->on_cancel = [this] { Deliver([this] { SendCommand(kCancel); }); };

  for (const auto& control : controls()) {
    const int id = control.first;
    const auto notify = [this, id] { Deliver([this, id] { SendCommand(id); }); };
    if (const auto* button = Find<QAbstractButton>(id)) {
      QObject::connect(button, &QAbstractButton::clicked, notify);
    } else if (const auto* field = Find<QLineEdit>(id)) {
      QObject::connect(field, &QLineEdit::textEdited, notify);
    } else if (const auto* list = Find<QListWidget>(id)) {
      QObject::connect(list, &QListWidget::itemSelectionChanged, notify);
    } else if (const auto* drop_down = Find<QComboBox>(id)) {
      QObject::connect(drop_down, &QComboBox::currentIndexChanged, notify);
    }
  }
}

// The controls go on signalling while they are torn down.
Dialog::~Dialog() {
  in_handler_ = true;
  window_.reset();
}

void Dialog::OnCommand(int id, Handler handler) { handlers_[id] = std::move(handler); }

void Dialog::OnDoubleClick(int list, Handler handler) {
  QObject::connect(Find<QListWidget>(list), &QListWidget::itemDoubleClicked,
                   [this, handler = std::move(handler)] { Deliver(handler); });
}

void Dialog::OnTimer(std::chrono::milliseconds period, Handler handler) {
  auto* timer = new QTimer(window_.get());
  QObject::connect(timer, &QTimer::timeout, [this, timer, handler = std::move(handler)] {
    if (is_open()) Deliver(handler);
    // A full period follows the handler, however long that took.
    if (timer->isActive()) timer->start();
  });
  timer->start(period);
}

void Dialog::SendCommand(int id) {
  if (const auto bound = handlers_.find(id); bound != handlers_.end()) {
    bound->second();
  } else if (id == kOk || id == kCancel) {
    End();
  }
}

void Dialog::PlaceOver(const Panel& box) { window_->move(box.host().mapToGlobal(QPoint(0, 0))); }

std::function<bool(const QObject&, const QEvent&)> Dialog::AsksToCancel() const {
  const auto cancel = controls().find(kCancel);
  const QWidget* cancel_button = cancel != controls().end() ? cancel->second : nullptr;
  return [this, cancel_button](const QObject& receiver, const QEvent& event) {
    const QWindow* frame = window_->windowHandle();
    if (event.type() == QEvent::Close) return &receiver == window_.get() || &receiver == frame;
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick) {
      return false;
    }
    // From the system a click comes to the window, and finds its control there.
    const auto& click = static_cast<const QMouseEvent&>(event);
    const QObject* target =
        &receiver == frame ? window_->childAt(click.position().toPoint()) : &receiver;
    return cancel_button != nullptr && target == cancel_button;
  };
}

void Dialog::DiscardHeldInputButCancel() {
  desktop_.gate().ServeWindows();  // what has not been fetched from the system yet counts too
  desktop_.gate().DiscardHeldInput(AsksToCancel());
}

void Dialog::Run() {
  FocusFirstControl();
  desktop_.gate().RunModal(*window_);
}

void Dialog::Show() {
  window_->setParent(desktop_.gate().main_window(), Qt::Dialog);
  FocusFirstControl();
  window_->show();
  window_->raise();
  ActivateWindow(*window_);
}

void Dialog::End() {
  window_->hide();  // which also ends a Run
  if (QWidget* owner = window_->parentWidget()) ActivateWindow(*owner);
}

bool Dialog::is_open() const { return window_->isVisible(); }

void Dialog::Deliver(const Handler& handler) {
  if (in_handler_ || desktop_.gate().waiting()) return;
  in_handler_ = true;
  {
    // A click on Cancel during the handler is taken after it, even when a box came up meanwhile.
    const EventGate::KeptThroughBoxes cancel(desktop_.gate(), AsksToCancel());
    handler();
  }
  in_handler_ = false;
}

void Dialog::FocusFirstControl() {
  QWidget* first = first_focus();
  if (first == nullptr) return;
  // Of a set of radio buttons, the checked one stands for all.
  const auto skipped = [](const QWidget* widget) {
    const auto* button = dynamic_cast<const QAbstractButton*>(widget);
    return !widget->isEnabled() || (widget->focusPolicy() & Qt::TabFocus) == 0 ||
           (button != nullptr && button->autoExclusive() && !button->isChecked());
  };
  QWidget* target = first;
  while (skipped(target) && target->nextInFocusChain() != first) {
    target = target->nextInFocusChain();
  }
  target->setFocus(Qt::TabFocusReason);
  if (auto* field = dynamic_cast<QLineEdit*>(target)) field->selectAll();
}

}  // namespace korvane::ui
