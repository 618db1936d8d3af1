// Works a program's dialogs in real time, each after it has been drawn.
#pragma once

#include <QDialog>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>

#include "platform/files.h"
#include "tests/support/window.h"

namespace korvane::bench {

using Script = std::function<void(test::Window)>;

inline constexpr std::chrono::milliseconds kReactionTime{60};

// Lets the event loop run.
void Idle(std::chrono::milliseconds length);

// The script for a file dialog. `once_gone` runs when the dialog has been taken down.
Script ChooseFile(
    const Path& path, const std::function<void()>& once_gone = [] {});

class User final : public QObject {
 public:
  User();

  // Does `action`, and runs one script in each dialog that this opens. A dialog that its script
  // leaves open is cancelled. Throws when there are more dialogs, such as an error box, or fewer.
  void Do(const std::function<void()>& action, std::initializer_list<Script> scripts = {});

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  void Attend(QDialog& dialog);

  std::deque<Script> scripts_;
  std::exception_ptr failure_;  // it must not pass through the event loop
};

}  // namespace korvane::bench
