#include "platform/ui/event_gate.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

namespace korvane::ui {
namespace {

// Often enough to look alive, and seldom enough to cost a transfer nothing.
constexpr qint64 kServePeriodMs = 50;

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close: return true;
    default: return false;
  }
}

// Held down, Escape would go on to close the dialog, and Enter or Y would burn the chip again.
bool ActsOncePerPress(int key) {
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

EventGate::EventGate() {
  since_served_.start();
  delivery_.setSingleShot(true);
  connect(&delivery_, &QTimer::timeout, this, &EventGate::DeliverHeldEvent);
  qApp->installEventFilter(this);
}

void EventGate::KeepAlive() {
  if (since_served_.hasExpired(kServePeriodMs)) ServeWindows();
}

void EventGate::ServeWindows() {
  if (waiting_) return;
  waiting_ = true;
  QApplication::processEvents();
  QApplication::sendPostedEvents();  // the repaints that those events asked for
  waiting_ = false;
  since_served_.start();
  if (!held_.empty()) delivery_.start(0);
}

void EventGate::DiscardHeldInput() {
  // A control that saw a button go down must see it come up.
  std::erase_if(held_, [](const HeldEvent& held) {
    return held.event->type() != QEvent::MouseButtonRelease;
  });
}

QWidget* EventGate::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* active = QApplication::activeWindow();
  return active != nullptr && active->isVisible() ? active : main_window_.data();
}

int EventGate::RunModal(QDialog& dialog) {
  DiscardHeldInput();
  const bool hourglass = QApplication::overrideCursor() != nullptr;
  if (hourglass) QApplication::setOverrideCursor(Qt::ArrowCursor);
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.activateWindow(); });
  const int result = dialog.exec();
  if (hourglass) QApplication::restoreOverrideCursor();

  QWidget* owner = dialog.parentWidget();
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
  return result;
}

bool EventGate::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride && waiting_) {
    event->accept();  // so that it comes as a key, which can be held
    return true;
  }
  // A handler that starts now has windows that are up to date.
  if (!waiting_ && (IsInput(type) || type == QEvent::Timer)) since_served_.start();
  if (!IsInput(type)) return false;

  if (type == QEvent::KeyPress) {
    const auto& press = static_cast<const QKeyEvent&>(*event);
    if (press.key() == Qt::Key_Escape) pressed_.insert(WatchedKey::kEscape);
    if (press.key() == Qt::Key_Y && !press.isAutoRepeat()) pressed_.insert(WatchedKey::kY);
    if (press.isAutoRepeat() && ActsOncePerPress(press.key())) return true;
  }

  const bool would_overtake = !held_.empty() && event->spontaneous() && receiver->isWindowType();
  if (!waiting_ && !would_overtake) return false;
  held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
  if (type == QEvent::Close) event->ignore();
  return true;
}

void EventGate::DeliverHeldEvent() {
  if (waiting_ || held_.empty()) return;
  const HeldEvent held = std::move(held_.front());
  held_.pop_front();
  if (!held_.empty()) delivery_.start(0);
  if (held.receiver != nullptr) QApplication::sendEvent(held.receiver, held.event.get());
}

}  // namespace korvane::ui
