// A whole program with its real windows, off the screen, on a simulated programmer and a virtual
// clock. A modal dialog holds the program until it ends, so a test hands in a script for it:
//
//   rig.Open(kVerify, [&](Window box) { box.Click(ui::kOk); EXPECT_EQ(box.Area(kMessageArea), ...);
//   });
//
// Message boxes are answered at once, and written down in `boxes`.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/shell/shell.h"
#include "simulator/simulated_line.h"
#include "tests/support/scratch.h"
#include "tests/support/window.h"

namespace korvane::test {

// The one desktop of a test process; main() keeps it.
class OffscreenDesktop {
 public:
  OffscreenDesktop();
  ~OffscreenDesktop();

  [[nodiscard]] static ui::Desktop& Get();

 private:
  ScratchDirectory home_;
  std::unique_ptr<ui::Desktop> desktop_;
};

class Rig : private Speaker {
 public:
  using Script = std::function<void(Window)>;

  explicit Rig(sim::Memory memory = sim::Memory::k512K);
  ~Rig() override;

  // Runs the program's start. Its traffic stays in the line's transcript.
  template <typename Definition>
  void Start(const Definition& definition) {
    shell.reset();
    host.places.module_name = ModuleName(definition.shell);
    shell = InitInstance(host, definition);
  }

  // Starts the program, chooses the type, and forgets all that has passed.
  template <typename Definition>
  void Start(const Definition& definition, std::string_view manufacturer, std::string_view type) {
    Start(definition);
    ChooseDevice(manufacturer, type);
    Forget();
  }

  // Clears the transcript, the boxes, the beeps and the programmer's log.
  void Forget();
  // What the host has sent since the transcript was last cleared; clears it.
  std::string TakeSent();
  Lines TakeBoxes();

  [[nodiscard]] Window main_window() const;
  // An open window that is not modal, such as "Editor". The first throws when there is none.
  [[nodiscard]] static Window Popup(std::string_view title);
  [[nodiscard]] static int CountPopups(std::string_view title);

  // Does `action`, which must open a dialog, and runs the script in that. A dialog that the script
  // leaves open is cancelled.
  void WithDialog(const std::function<void()>& action, Script script);
  // For an action that need not get as far as its dialog. Tells whether it did.
  bool WithAnyDialog(const std::function<void()>& action, Script script);
  // WithDialog for a command of the main window, or of another.
  void Open(int command, Script script);
  void Open(Window window, int command, Script script);

  // Opens an operation's dialog, presses OK once, and returns the message lines.
  Lines Run(int command);

  void ChooseDevice(std::string_view manufacturer, std::string_view type);

  // The next file dialog is answered with this file; without one it is cancelled.
  void AnswerFileDialog(const Path& path) { next_file_ = path; }
  // Or worked by this script, which must not pass through the event loop; it is cancelled if the
  // script leaves it open.
  void WorkFileDialog(Script script) { file_script_ = std::move(script); }
  // Makes a file in the current directory.
  Path MakeFile(std::string_view name, std::string_view contents);

  // The Load and Save commands of a memory-device program. `script` may change the dialog's fields
  // before OK is pressed.
  void LoadData(const Path& path, std::string_view format, const Script& script = {});
  void SaveData(const Path& path, const Script& script = {});
  // A command that needs nothing but its file dialog.
  void RunFileCommand(int command, const Path& path);

  ScratchDirectory scratch;
  sim::Programmer programmer;
  sim::VirtualClock clock;
  sim::SimulatedLine line{programmer, clock};
  Host host;  // its program directory holds the firmware files
  std::unique_ptr<Shell> shell;

  Lines boxes;         // "CAPTION: text", or the text alone
  bool agrees = true;  // the answer to OK/Cancel and Yes/No boxes
  int beeps = 0;
  Script standing_script;  // for a dialog that none was handed in for; else that is a failure
  Script on_box;           // runs on each message box as it comes up, before it is answered

  // The progress boxes that are up, and their texts.
  [[nodiscard]] static std::vector<Window> ProgressBoxWindows();
  [[nodiscard]] static Lines ProgressBoxes();
  // Whose each box is, as "TEXT < OWNER'S TITLE": the progress boxes that are up, then the message
  // box by its caption.
  [[nodiscard]] static Lines ProgressBoxesAndOwners();
  [[nodiscard]] static Lines BoxesAndOwners(const Window& message_box);

 private:
  class Watcher;

  static std::string ModuleName(const ShellDefinition& definition);
  void Beep() override { ++beeps; }
  void Attend(QWidget& dialog);

  std::deque<Script> scripts_;
  std::optional<Path> next_file_;
  Script file_script_;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace korvane::test
