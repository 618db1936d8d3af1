/*
 * Steers a program's dialogs through an event filter on the whole application. Do queues the
 * scripts and runs the action; each dialog shown meanwhile takes the script at the front of the
 * queue, from a timer that fires in whichever event loop is then running. What a script throws is
 * parked in failure_ until Do can throw it again outside that loop.
 */
#include "bench/user.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <utility>

#include "bench/table.h"

namespace korvane::bench {

void Idle(std::chrono::milliseconds length) {
  QEventLoop loop;
  QTimer::singleShot(length, &loop, &QEventLoop::quit);
  loop.exec();
}

Script ChooseFile(const Path& path, const std::function<void()>& once_gone) {
  return [path, once_gone](test::Window window) {
    auto& dialog = static_cast<QDialog&>(window.widget());
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    dialog.accept();
    // Qt deletes children in the order they were added, so once_gone runs after the dialog's older
    // children are gone.
    QObject::connect(new QObject(&dialog), &QObject::destroyed, once_gone);  // its last child
  };
}

User::User() { qApp->installEventFilter(this); }

void User::Do(const std::function<void()>& action, std::initializer_list<Script> scripts) {
  scripts_ = scripts;
  action();
  Idle(kReactionTime);
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  Require(scripts_.empty(), "a dialog did not open");
}

bool User::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  if (auto* dialog = qobject_cast<QDialog*>(receiver)) {
    // With the dialog as its context, the timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(kReactionTime, dialog, [this, dialog] { Attend(*dialog); });
  }
  return false;
}

void User::Attend(QDialog& dialog) {
  try {
    Require(!scripts_.empty(), "unexpected box: " + test::Window(dialog).Title());
    const Script script = std::move(scripts_.front());
    scripts_.pop_front();
    script(test::Window(dialog));
  } catch (const std::exception&) {
    if (!failure_) failure_ = std::current_exception();
  }
  if (dialog.isVisible()) dialog.close();
}

}  // namespace korvane::bench
