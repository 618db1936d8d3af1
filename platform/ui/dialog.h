// A dialog made from a template. Its procedure fills the controls and binds what they do; then it
// is run. Enter presses the default button; Escape and the frame's close button act as Cancel.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "platform/ui/desktop.h"
#include "platform/ui/panel.h"

class QDialog;
class QEvent;
class QObject;
class QTimer;

namespace korvane::ui {

class Dialog final : public Panel {
 public:
  using Handler = std::function<void()>;

  Dialog(Desktop& desktop, const DialogTemplate& layout);
  ~Dialog();

  [[nodiscard]] Desktop& desktop() const { return desktop_; }

  // What the user does with a control: a click on a button, an edit in a field, a new choice in a
  // list. An OK or Cancel that has no handler ends the dialog.
  void OnCommand(int id, Handler handler);
  void OnDoubleClick(int list, Handler handler);
  // Runs while the dialog is the one in front and no handler of it is at work.
  void OnTimer(std::chrono::milliseconds period, Handler handler);

  // Does what the user's action on that control would.
  void SendCommand(int id);

  void PlaceOver(const Panel& box);

  // Forgets what was typed and clicked during the waits so far, but for a click on Cancel or on
  // the frame's close button: that ends the dialog once the program is idle again.
  void DiscardHeldInputButCancel();

  // Run returns when the dialog has ended. Show returns at once and leaves the other windows
  // usable.
  void Run();
  void Show();
  void End();
  [[nodiscard]] bool is_open() const;

 private:
  class Window;

  Dialog(Desktop& desktop, const DialogTemplate& layout, std::unique_ptr<Window> window);
  // What asks to cancel the dialog: a click on its Cancel button, or on its frame's close button.
  [[nodiscard]] std::function<bool(const QObject& receiver, const QEvent& event)> AsksToCancel()
      const;
  void Deliver(const Handler& handler);
  void FocusFirstControl();

  Desktop& desktop_;
  std::unique_ptr<Window> window_;
  std::map<int, Handler> handlers_;
  bool in_handler_ = false;
};

// Makes the dialog, lets `procedure(dialog, arguments...)` fill and bind it, and runs it.
template <typename Procedure, typename... Arguments>
void RunDialog(Desktop& desktop, const DialogTemplate& layout, const Procedure& procedure,
               Arguments&&... arguments) {
  Dialog box(desktop, layout);
  procedure(box, arguments...);
  box.Run();
}

}  // namespace korvane::ui
