#include "platform/ui/event_gate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/ui/window_manager.h"

namespace korvane::ui {
namespace {

// Often enough to look alive, and seldom enough to cost a transfer nothing.
constexpr qint64 kServePeriodMs = 50;

bool IsInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseMove: return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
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

// A window that takes no keys, such as a progress box. A compositor that cannot be told so gives it
// the keyboard all the same when it comes up.
bool TakesNoKeys(Qt::WindowFlags flags) { return flags.testFlag(Qt::WindowDoesNotAcceptFocus); }

bool IsKeyOnAWindowThatTakesNone(const QObject& receiver, const QEvent& event) {
  const auto* window = qobject_cast<const QWindow*>(&receiver);
  return window != nullptr && TakesNoKeys(window->flags()) &&
         (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease);
}

// What was typed or clicked behind the key that closed a window has nothing left to work on there.
bool ComesTooLate(const QObject& receiver, QEvent::Type type) {
  const auto* window = qobject_cast<const QWindow*>(&receiver);
  return window != nullptr && !window->isVisible() && type != QEvent::MouseButtonRelease &&
         type != QEvent::Close;
}

// A key that the system addressed to a window that has closed since, such as a name field's list of
// completions, was typed ahead: while a dialog or a popup has the keyboard, it goes there. Any
// other is dropped, so that keys meant for a closed window don't work the main window's commands.
QWindow* TypedAheadTo(const QObject& receiver, const QEvent& event) {
  if (!event.spontaneous() ||
      (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)) {
    return nullptr;
  }
  QWidget* topmost = QApplication::activePopupWidget();
  if (topmost == nullptr) topmost = QApplication::activeModalWidget();
  QWindow* now = topmost != nullptr ? topmost->windowHandle() : nullptr;
  return now != nullptr && now != &receiver && now->isVisible() ? now : nullptr;
}

// Held down, Escape would go on to close the dialog, and Enter or Y would burn the chip again.
// So would Space on a button; anywhere else it is a character, and repeats.
bool ActsOncePerPress(int key) {
  if (key == Qt::Key_Space) return qobject_cast<QAbstractButton*>(qApp->focusWidget()) != nullptr;
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

EventGate::HeldEvent::HeldEvent(QObject* receiver, const QEvent& event)
    : receiver_(receiver), event_(event.clone()) {
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event)) {
    place_ = {mouse->position(), mouse->scenePosition(), mouse->globalPosition()};
  }
}

QEvent& EventGate::HeldEvent::event() {
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event_.get())) {
    auto again = std::make_unique<QMouseEvent>(mouse->type(), place_[0], place_[1], place_[2],
                                               mouse->button(), mouse->buttons(),
                                               mouse->modifiers(), mouse->pointingDevice());
    again->setTimestamp(mouse->timestamp());
    event_ = std::move(again);
  }
  return *event_;
}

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
  delivering_ = false;
  QApplication::processEvents();
  QApplication::sendPostedEvents();  // the repaints that those events asked for
  waiting_ = false;
  since_served_.start();
  if (!held_.empty()) delivery_.start(0);
}

void EventGate::DiscardHeldInput(const Keep& keep) {
  // A control that saw a button go down must see it come up.
  std::erase_if(held_, [&keep](HeldEvent& held) {
    return held.type() != QEvent::MouseButtonRelease &&
           !(keep && held.receiver() != nullptr && keep(*held.receiver(), held.event()));
  });
}

QWidget* EventGate::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* active = QApplication::activeWindow();
  if (QWidget* owner = HandingBackTo(); owner != nullptr && active == main_window_) return owner;
  // Such a box stands for the window that it came up over.
  while (active != nullptr && TakesNoKeys(active->windowFlags())) {
    active = active->parentWidget() != nullptr ? active->parentWidget()->window() : nullptr;
  }
  return active != nullptr && active->isVisible() ? active : main_window_.data();
}

EventGate::KeptThroughBoxes::KeptThroughBoxes(EventGate& gate, Keep keep) : gate_(gate) {
  gate_.kept_through_boxes_.push_back(std::move(keep));
}

EventGate::KeptThroughBoxes::~KeptThroughBoxes() {
  gate_.kept_through_boxes_.pop_back();
  // What a box set aside waits for the handler to be over, which it is once the last keeper goes.
  if (gate_.kept_through_boxes_.empty() && !gate_.held_.empty()) gate_.delivery_.start(0);
}

// Takes out of the held input what is to outlive a box, and discards the rest.
std::deque<EventGate::HeldEvent> EventGate::SetHeldInputAside() {
  std::deque<HeldEvent> kept;
  if (!kept_through_boxes_.empty()) {
    ServeWindows();  // what has not been fetched from the system yet counts too
    const auto keeps = [this, &kept](HeldEvent& held) {
      if (held.receiver() == nullptr) return false;
      // A click that is kept is kept whole.
      if (held.type() == QEvent::MouseButtonRelease) {
        return std::ranges::any_of(
            kept, [&](const HeldEvent& press) { return press.receiver() == held.receiver(); });
      }
      return std::ranges::any_of(kept_through_boxes_, [&](const Keep& keep) {
        return keep(*held.receiver(), held.event());
      });
    };
    for (auto held = held_.begin(); held != held_.end();) {
      if (keeps(*held)) {
        kept.push_back(std::move(*held));
        held = held_.erase(held);
      } else {
        ++held;
      }
    }
  }
  DiscardHeldInput();
  return kept;
}

int EventGate::RunModal(QDialog& dialog) {
  std::deque<HeldEvent> kept = SetHeldInputAside();
  const bool hourglass = QApplication::overrideCursor() != nullptr;
  if (hourglass) QApplication::setOverrideCursor(Qt::ArrowCursor);
  QTimer::singleShot(0, &dialog, [&dialog] { ActivateWindow(dialog); });
  const int result = dialog.exec();
  // A name field's list of completions can outlive its dialog, and holds the keyboard while it is
  // open: what is typed into the next window would go to it and be lost with it.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!popup->close()) break;
  }
  if (hourglass) QApplication::restoreOverrideCursor();
  held_.insert(held_.begin(), std::make_move_iterator(kept.begin()),
               std::make_move_iterator(kept.end()));

  QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  if (owner != nullptr && owner->isVisible()) {
    ActivateWindow(*owner);
    hand_back_ = {.owner = owner != main_window_ ? owner : nullptr};
    hand_back_.since.start();
  }
  return result;
}

// Some window managers (Xfce's) hand the keyboard of a closed dialog to the main window, at times
// after the owner has asked for it. A window that the main window owns, such as the editor, asks
// for it back once, unless another window has taken it meanwhile or the owner is no longer up; and
// what is typed until it has the keyboard again waits for it, so that its shortcuts work. Any other
// time it is the user who has chosen the main window.
void EventGate::HandBack(const QWidget& active) {
  QWidget* owner = hand_back_.owner;
  // The system may tell late of a window that has closed since.
  if (owner == nullptr || !active.isVisible()) return;
  if (hand_back_.since.hasExpired(kHandBackPeriod.count()) || !owner->isVisible()) {
    hand_back_.owner = nullptr;
    return;
  }
  const bool to_main = &active == main_window_;
  if (to_main && !hand_back_.asked && QApplication::activeModalWidget() == nullptr) {
    ActivateWindow(*owner);
    hand_back_.asked = true;
    hand_back_.since.start();
  } else if (!to_main && (hand_back_.asked || &active != owner)) {
    // The owner has it back, or another window has come up.
    hand_back_.owner = nullptr;
    if (!held_.empty()) delivery_.start(0);
  }
}

QWidget* EventGate::HandingBackTo() const {
  const bool handing = hand_back_.asked && hand_back_.owner != nullptr && main_window_ != nullptr &&
                       hand_back_.owner->isVisible() &&
                       !hand_back_.since.hasExpired(kHandBackPeriod.count());
  return handing ? hand_back_.owner.data() : nullptr;
}

// A drop-down list closes on Escape, Return, Alt+Down or F4 while its key is still being looked at
// for a shortcut; Qt then hands the key itself on, to the list's window, which has closed by then,
// or to the dialog's, when the key came before the list had the keyboard.
void EventGate::NoteKey(const QObject& receiver, const QEvent& event) {
  if (!event.spontaneous() || !receiver.isWindowType() ||
      (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress)) {
    return;
  }
  const auto& key = static_cast<const QKeyEvent&>(event);
  if (key_.key == key.key() && key_.timestamp == key.timestamp()) return;  // seen already
  key_ = {
      .key = key.key(), .timestamp = key.timestamp(), .popup = QApplication::activePopupWidget()};
}

// Such a key has done its work, and must not go on to work another window. Once its press has
// come, the next press of the key is another, even in the same millisecond.
bool EventGate::HasClosedItsPopup(const QObject& receiver, const QEvent& event) {
  if (event.type() != QEvent::KeyPress || !event.spontaneous() || !receiver.isWindowType()) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(event);
  const bool closed = key_.key == key.key() && key_.timestamp == key.timestamp() &&
                      key_.popup != nullptr && !key_.popup->isVisible();
  key_ = {};
  return closed;
}

bool EventGate::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride &&
      (waiting_ || (!held_.empty() && !delivering_) || HandingBackTo() != nullptr)) {
    event->accept();  // so that it comes as a key, which can be held or handed on
    return true;
  }
  if (type == QEvent::WindowActivate && receiver->isWidgetType() &&
      static_cast<QWidget*>(receiver)->isWindow()) {
    HandBack(*static_cast<QWidget*>(receiver));
  }
  // A handler that starts now has windows that are up to date.
  if (!waiting_ && (IsInput(*event) || type == QEvent::Timer)) since_served_.start();
  NoteKey(*receiver, *event);
  if (!IsInput(*event)) return false;
  if (HasClosedItsPopup(*receiver, *event)) return true;
  QObject* target = receiver;
  bool handed_back = false;
  if (IsKeyOnAWindowThatTakesNone(*receiver, *event)) {
    // It goes where it would have gone had that window not been given the keyboard.
    QWidget* owner = Owner();
    target = owner != nullptr ? owner->windowHandle() : nullptr;
    if (target == nullptr) return true;
  } else if (QWidget* owner = HandingBackTo();
             owner != nullptr && receiver == main_window_->windowHandle()) {
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      target = owner->windowHandle();
      handed_back = true;
    } else if (type == QEvent::MouseButtonPress && event->spontaneous()) {
      // A click that the main window took the keyboard for: the user has chosen it.
      hand_back_.owner = nullptr;
      ActivateWindow(*main_window_);
    }
  } else if (ComesTooLate(*receiver, type)) {
    target = TypedAheadTo(*receiver, *event);
    if (target == nullptr) return true;
  }

  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.spontaneous()) Record(key);  // a held one has been recorded when it came
    if (IsRepeat(key) && ActsOncePerPress(key.key())) return true;
  }

  const bool would_overtake = !held_.empty() && event->spontaneous() && target->isWindowType();
  if (!waiting_ && !would_overtake && !handed_back) {
    if (target == receiver) return false;
    QApplication::sendEvent(target, event);
    return true;
  }
  Hold(target, *event);
  if (type == QEvent::Close) event->ignore();
  // Should the owner never have the keyboard back, it goes there all the same once the time is up.
  if (handed_back && !delivery_.isActive()) delivery_.start(kRetryPeriod);
  return true;
}

void EventGate::Record(const QKeyEvent& event) {
  if (event.type() == QEvent::KeyRelease) {
    last_release_ = {event.key(), event.timestamp()};
  } else if (event.key() == Qt::Key_Escape) {
    pressed_.insert(WatchedKey::kEscape);
  } else if (event.key() == Qt::Key_Y && !IsRepeat(event)) {
    pressed_.insert(WatchedKey::kY);
  }
}

// X11 repeats a key as a release and a press of the same instant. Qt marks the pair only if it
// happens to fetch both at once, which on a busy machine it often does not.
bool EventGate::IsRepeat(const QKeyEvent& event) const {
  if (event.type() != QEvent::KeyPress) return false;
  return event.isAutoRepeat() || (event.spontaneous() && event.timestamp() != 0 &&
                                  last_release_ == std::pair(event.key(), event.timestamp()));
}

void EventGate::Hold(QObject* receiver, const QEvent& event) {
  // Of a drag only the latest place matters; each one on the way could cost a transfer.
  if (event.type() == QEvent::MouseMove && !held_.empty() &&
      held_.back().type() == QEvent::MouseMove) {
    held_.pop_back();
  }
  held_.emplace_back(receiver, event);
}

void EventGate::DeliverHeldEvent() {
  if (waiting_ || held_.empty()) return;
  if (HandingBackTo() != nullptr) {
    delivery_.start(kRetryPeriod);
    return;
  }
  HeldEvent held = std::move(held_.front());
  held_.pop_front();
  if (!held_.empty()) delivery_.start(0);
  delivering_ = true;
  if (held.receiver() != nullptr) QApplication::sendEvent(held.receiver(), &held.event());
  delivering_ = false;
}

}  // namespace korvane::ui
