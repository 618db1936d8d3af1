/*
 * Feeds key and mouse events into Qt at the level of the window handle, where the platform's own
 * input comes in, instead of sending them to a control. Buttons are found by their id and turned
 * into a point in the window and on the screen. Two application-wide event filters notice an
 * activation and an hourglass at the moment they happen. Settle turns the event loop so that
 * delayed events can arrive.
 */
#include "tests/support/waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>
#include <utility>

#include "platform/ui/event_gate.h"
#include "tests/support/rig.h"

namespace korvane::test {
namespace {

QKeyCombination KeyCalled(const QString& name) { return QKeySequence(name)[0]; }

// The middle of a button, in its window and on the screen.
std::pair<QPointF, QPointF> PlaceOf(Window window, int id) {
  const auto* found = window.widget().findChild<QAbstractButton*>(QString::number(id));
  if (found == nullptr) throw std::runtime_error("no such button");
  const QPointF place = found->mapTo(&window.widget(), found->rect().center());
  return {place, window.widget().mapToGlobal(place)};
}

}  // namespace

void DuringAWait(const std::function<void()>& action) {
  // Queued, so that the action doesn't run here but from among the events that ServeWindows lets
  // in.
  QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
  OffscreenDesktop::Get().gate().ServeWindows();
}

void Tap(Window window, std::string_view keys) {
  for (const QString& name : QString::fromUtf8(keys.data(), std::ssize(keys)).split(", ")) {
    const QKeyCombination key = KeyCalled(name);
    // Esc carries its control character and a name of one character carries itself, so "1" types
    // 1; "Alt+J" has no text.
    const QString text = name == "Esc" ? "\x1B" : name.size() == 1 ? name : "";
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      qt_handleKeyEvent(window.widget().windowHandle(), type, key.key(), key.keyboardModifiers(),
                        text);
    }
    QTest::qSleep(2);  // two taps are never of the same instant
  }
}

void TapButton(Window window, int id) {
  const auto [place, global] = PlaceOf(window, id);
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The buttons still held after the event: none once the left one is released.
    const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    // A second tap may come as a double click, which a button takes as one more click.
    qt_handleMouseEvent(window.widget().windowHandle(), place, global, down, Qt::LeftButton, type,
                        {}, 0);
  }
}

void MovePointerOnto(Window window, int id) {
  const auto [place, global] = PlaceOf(window, id);
  qt_handleMouseEvent(window.widget().windowHandle(), place, global, Qt::NoButton, Qt::NoButton,
                      QEvent::MouseMove, {}, 0);
}

void RepeatUnmarked(Window window, std::string_view key) {
  // The release comes first, and both carry the same time stamp, 1000. The events are made without
  // the auto-repeat flag, and marked spontaneous so that they pass for the system's own.
  for (const auto type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    QKeyEvent event(type, KeyCalled(QString::fromUtf8(key.data(), std::ssize(key))).key(), {});
    event.setTimestamp(1000);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window.widget().windowHandle(), &event);
  }
}

void GiveTheKeyboardTo(Window window) { QApplication::setActiveWindow(&window.widget()); }

namespace {

class OnActivation final : public QObject {
 public:
  OnActivation(Window window, std::function<void()> action)
      : window_(window), action_(std::move(action)) {
    qApp->installEventFilter(this);
  }

  void Finish() {
    // The action is emptied before it runs, so it runs once at most, even if it brings on another
    // activation itself.
    if (action_) std::exchange(action_, {})();
  }

 protected:
  // By then the window has had its activation, and the system's input comes to it.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    // ActivationChange comes for a loss of activation too, hence the look at isActiveWindow.
    if (action_ && receiver == &window_.widget() && event->type() == QEvent::ActivationChange &&
        window_.widget().isActiveWindow()) {
      Finish();
    }
    return false;
  }

 private:
  Window window_;
  std::function<void()> action_;
};

}  // namespace

void TapWindow(Window window) {
  const QPointF place(1, 1);
  const QPointF global = window.widget().mapToGlobal(place);
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window.widget().windowHandle(), place, global, down, Qt::LeftButton, type,
                        {}, 0);
  }
}

void HandTheKeyboardTo(Window window, const std::function<void()>& meanwhile) {
  // The filter has to be in place before the request, or the activation could pass unseen.
  OnActivation act(window, meanwhile);
  window.widget().windowHandle()->requestActivate();
  Settle();
  act.Finish();  // for a window that had the keyboard already
  Settle();
}

std::string TitleWithTheKeyboard() {
  const QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active->windowTitle().toStdString() : "";
}

void LoseTrackOfTheKeyboard() { QApplication::setActiveWindow(nullptr); }

bool HourglassIsUp() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

class HourglassWatch::Filter final : public QObject {
 public:
  Filter() { qApp->installEventFilter(this); }

  bool shown = false;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    // A change may also take the hourglass away. The |= keeps one that came and went before
    // TakeShown asks.
    if (receiver == qApp && event->type() == QEvent::CursorChange) shown |= HourglassIsUp();
    return false;
  }
};

HourglassWatch::HourglassWatch() : filter_(std::make_unique<Filter>()) {}

// Defined here, where Filter is complete, as unique_ptr needs in order to delete it.
HourglassWatch::~HourglassWatch() = default;

bool HourglassWatch::TakeShown() { return std::exchange(filter_->shown, false); }

// Held events arrive one for each turn of the event loop.
void Settle() {
  // At one event a turn, a hundred held events can arrive.
  for (int turn = 0; turn < 100; ++turn) QApplication::processEvents();
}

}  // namespace korvane::test
