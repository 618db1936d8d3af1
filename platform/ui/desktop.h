// The windowing system as a whole: the event loop, the watched keys, message and file boxes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/speaker.h"

class QApplication;
class QWidget;

namespace korvane::ui {

class EventGate;

enum class WatchedKey { kEscape, kY };

enum class Icon { kNone, kStop, kQuestion, kExclamation };
enum class Choice { kOk, kOkOrCancel, kYesOrNo };

// The window that a box belongs to: the one in front, or the main window under whatever dialog is
// in front of it. Boxes of one job that belong to the same window stack in the order they come up.
enum class OwnedBy { kFrontWindow, kMainWindow };

struct Message {
  std::string text;
  std::string_view caption;
  Icon icon = Icon::kStop;
  OwnedBy owner = OwnedBy::kFrontWindow;
};

struct FileFilter {
  std::string_view name;
  std::string_view pattern;
};

struct FileRequest {
  enum class Purpose { kOpen, kSave };

  Purpose purpose;
  std::string_view title;
  std::span<const FileFilter> filters;
  Path directory;
};

// Answers the message and file boxes in the user's place, so that none has to be built.
class Respondent {
 public:
  virtual ~Respondent() = default;

  virtual bool Ask(const Message& message, Choice choice) = 0;
  virtual std::optional<Path> ChooseFile(const FileRequest& request) = 0;
};

class Desktop final : public Speaker {
 public:
  Desktop(int& argc, char** argv);
  ~Desktop() override;

  // Whether there is a display to open; without one the constructor aborts.
  [[nodiscard]] static bool IsAvailable();

  // Serves the windows until Quit.
  void Run();
  void Quit();

  // Cancels the open dialogs and asks the main window to close, as soon as no wait is under way.
  void CloseAllWindows();

  // To be called all through a wait. The windows repaint and the watched keys are recorded, but no
  // command, timer or close request runs: input is held back until the program is idle again.
  void KeepAlive();

  // Forgets what was typed and clicked during the waits so far.
  void DiscardHeldInput();

  // Whether the key has been pressed since the last time this was asked.
  bool TakeKeyPress(WatchedKey key);

  void Beep() override;

  void Show(const Message& message);
  // True for OK and for Yes.
  [[nodiscard]] bool Ask(const Message& message, Choice choice);

  // The chosen file's full path. One to open exists; one to save may be overwritten.
  [[nodiscard]] std::optional<Path> ChooseFile(const FileRequest& request);

  // With none, as at first, the user answers.
  void set_respondent(Respondent* respondent) { respondent_ = respondent; }

  // For the windows of this folder.
  [[nodiscard]] EventGate& gate() { return *gate_; }
  [[nodiscard]] QWidget* Owner(OwnedBy owner) const;

 private:
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<EventGate> gate_;
  Respondent* respondent_ = nullptr;
};

// Shows the hourglass for as long as it lives. The application hears of each change as a
// QEvent::CursorChange sent to it.
class WaitCursor {
 public:
  WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor();
};

}  // namespace korvane::ui
