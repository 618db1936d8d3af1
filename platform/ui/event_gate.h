// Stands between Qt's event loop and the windows. The programs have one thread, and wait for the
// link inside their handlers; the gate lets the windows repaint meanwhile, but lets nothing through
// that could start a second handler. Nothing outside this folder includes it.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/ui/desktop.h"

namespace korvane::ui {

class EventGate final : public QObject {
 public:
  // How soon something that had to be put off is tried again.
  static constexpr std::chrono::milliseconds kRetryPeriod{20};
  // How long after a dialog of another window ends the main window may not keep the keyboard, and
  // how long the owner of that dialog then takes the main window's keys.
  static constexpr std::chrono::milliseconds kHandBackPeriod{500};

  EventGate();

  // True while the windows are being served from inside a wait.
  [[nodiscard]] bool waiting() const { return waiting_; }

  // Serves the windows, unless that was done a moment ago.
  void KeepAlive();
  void ServeWindows();
  // Keeps every button release, and what `keep` picks.
  using Keep = std::function<bool(const QObject& receiver, const QEvent& event)>;
  void DiscardHeldInput(const Keep& keep = nullptr);
  bool TakeKeyPress(WatchedKey key) { return pressed_.erase(key) != 0; }

  // While one lives, the held input that `keep` picks outlives every box that comes up meanwhile,
  // which gets only what is typed or clicked on it.
  class KeptThroughBoxes {
   public:
    KeptThroughBoxes(EventGate& gate, Keep keep);
    KeptThroughBoxes(const KeptThroughBoxes&) = delete;
    KeptThroughBoxes& operator=(const KeptThroughBoxes&) = delete;
    ~KeptThroughBoxes();

   private:
    EventGate& gate_;
  };

  [[nodiscard]] QWidget* main_window() const { return main_window_; }
  void set_main_window(QWidget* window) { main_window_ = window; }

  // The window that a new box belongs to.
  [[nodiscard]] QWidget* Owner() const;
  int RunModal(QDialog& dialog);

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  // An event put off. Qt shares a mouse event's place with the pointer's, which moves on, so that
  // place is kept apart and the event made anew from it.
  class HeldEvent {
   public:
    HeldEvent(QObject* receiver, const QEvent& event);

    [[nodiscard]] QObject* receiver() const { return receiver_; }
    [[nodiscard]] QEvent::Type type() const { return event_->type(); }
    [[nodiscard]] QEvent& event();

   private:
    QPointer<QObject> receiver_;
    std::unique_ptr<QEvent> event_;
    std::array<QPointF, 3> place_;  // in its window, in the scene and on the screen
  };

  // The last key that came to a window, and the popup that was open when it came.
  struct KeyOnWindow {
    int key = 0;
    quint64 timestamp = 0;
    QPointer<QWidget> popup;
  };

  void NoteKey(const QObject& receiver, const QEvent& event);
  [[nodiscard]] bool HasClosedItsPopup(const QObject& receiver, const QEvent& event);
  [[nodiscard]] std::deque<HeldEvent> SetHeldInputAside();
  void Record(const QKeyEvent& event);
  [[nodiscard]] bool IsRepeat(const QKeyEvent& event) const;
  void Hold(QObject* receiver, const QEvent& event);
  void DeliverHeldEvent();
  void HandBack(const QWidget& active);
  // The window that is to have the keyboard back from the main window, if any.
  [[nodiscard]] QWidget* HandingBackTo() const;

  bool waiting_ = false;
  bool delivering_ = false;  // a held event is on its way, and may be a shortcut
  QElapsedTimer since_served_;
  std::deque<HeldEvent> held_;
  QTimer delivery_;
  std::set<WatchedKey> pressed_;
  std::pair<int, quint64> last_release_;  // the key and the time
  QPointer<QWidget> main_window_;
  KeyOnWindow key_;
  // The owner of a dialog that has ended, while the main window may not keep the keyboard.
  struct HandingBack {
    QPointer<QWidget> owner;
    QElapsedTimer since;
    bool asked = false;  // for the keyboard back, from the main window
  } hand_back_;
  std::vector<Keep> kept_through_boxes_;
};

}  // namespace korvane::ui
