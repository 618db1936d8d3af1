/*
 * Runs a program's windows off-screen and works its dialogs from test scripts. A modal dialog
 * blocks the call that opened it, so a test queues a script first and then triggers the command.
 * An event filter notices the dialog being shown, and once an event loop runs, Attend answers a
 * message box, fills in a file dialog, or hands any other dialog to the next script in the queue.
 * Attend closes what is still open afterwards, which lets the blocked call return. Message boxes
 * are recorded for the test to examine.
 */
#include "tests/support/rig.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>
#include <utility>

#include "framework/operations/operation_box.h"
#include "framework/shell/load_dialog.h"
#include "platform/text.h"
#include "platform/ui/event_gate.h"
#include "platform/ui/progress_box.h"
#include "simulator/firmware/firmware_files.h"

namespace korvane::test {
namespace {

constexpr const char* kDesktopProperty = "desktop";

// Keeps the dialog's own timers from firing in real time during a test. The former interval stays
// readable as the "period" property, in milliseconds. Timers deeper in the dialog's object tree
// are left running.
void StopTheClockOf(const QWidget& dialog) {
  for (QTimer* timer : dialog.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
    timer->setProperty("period", timer->interval());
    timer->setInterval(std::chrono::hours(24));
  }
}

void Answer(QMessageBox& box, bool agree) {
  const auto wanted =
      agree ? QMessageBox::Ok | QMessageBox::Yes : QMessageBox::Cancel | QMessageBox::No;
  // The fallback for a box that has none of the wanted buttons: an OK-only box is answered with OK
  // even if the test disagrees.
  QAbstractButton* answer = box.buttons().first();
  for (QAbstractButton* button : box.buttons()) {
    if (wanted.testFlag(box.standardButton(button))) answer = button;
  }
  answer->click();
}

QList<QWidget*> PopupsCalled(std::string_view title) {
  QList<QWidget*> found = QApplication::topLevelWidgets();
  found.removeIf([&](const QWidget* window) {
    return !window->isVisible() || window->windowTitle().toStdString() != title;
  });
  return found;
}

}  // namespace

OffscreenDesktop::OffscreenDesktop() {
  // Qt reads the platform's name when the application object is created, so the environment has to
  // be set before the Desktop is made. The scratch home keeps the user's own settings out of the
  // tests.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_CONFIG_HOME", home_.path().c_str());
  qputenv("XDG_RUNTIME_DIR", home_.path().c_str());
  // The off-screen platform complains of every window that asks for its size limits or for raising.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not")) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  // Static because QApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "korvane_tests";
  static char* argv[] = {name, nullptr};
  desktop_ = std::make_unique<ui::Desktop>(argc, argv);
  // Get finds the desktop through this property. The pointer passes through void*, so both ends
  // must use exactly ui::Desktop*.
  qApp->setProperty(kDesktopProperty, QVariant::fromValue<void*>(desktop_.get()));
}

OffscreenDesktop::~OffscreenDesktop() = default;

ui::Desktop& OffscreenDesktop::Get() {
  return *static_cast<ui::Desktop*>(qApp->property(kDesktopProperty).value<void*>());
}

// Attends to each modal dialog as soon as its own event loop runs.
class Rig::Watcher final : public QObject {
 public:
  explicit Watcher(Rig& rig) : rig_(rig) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(receiver) : nullptr;
    if (dialog != nullptr && dialog->isModal()) {
      StopTheClockOf(*dialog);
      // The Show event comes before the dialog's own loop runs, so the work is put off until
      // events are next processed. With the dialog as context, the call is dropped if the dialog
      // is destroyed first.
      QTimer::singleShot(0, dialog, [this, dialog] { rig_.Attend(*dialog); });
    }
    return false;
  }

 private:
  Rig& rig_;
};

Rig::Rig(sim::Memory memory)
    : programmer(memory),
      host{line,
           clock,
           OffscreenDesktop::Get(),
           *this,
           {.current_directory = scratch.path() / "work",
            .program_directory = scratch.path() / "bin",
            .config_directory = scratch.path() / "config"}},
      watcher_(std::make_unique<Watcher>(*this)) {
  // Made once for the whole process, then written afresh into each rig's own program directory.
  static const auto kFirmware = sim::FirmwareFiles();
  for (const auto& [name, contents] : kFirmware) {
    WriteFile(host.places.program_directory / name, contents);
  }
  std::filesystem::create_directory(host.places.current_directory);
}

// Defined here because Watcher is a complete type only in this file.
Rig::~Rig() = default;

void Rig::Forget() {
  line.ClearTranscript();
  programmer.TakeLog();
  boxes.clear();
  beeps = 0;
}

std::string Rig::TakeSent() {
  std::string sent = line.sent();
  line.ClearTranscript();
  return sent;
}

Lines Rig::TakeBoxes() { return std::exchange(boxes, {}); }

Window Rig::main_window() const { return Window(*host.desktop.gate().main_window()); }

Window Rig::Popup(std::string_view title) {
  const QList<QWidget*> found = PopupsCalled(title);
  if (found.isEmpty()) throw std::runtime_error("no window is called " + std::string(title));
  return Window(*found.first());
}

int Rig::CountPopups(std::string_view title) { return PopupsCalled(title).size(); }

std::vector<Window> Rig::ProgressBoxWindows() {
  std::vector<Window> boxes;
  for (QWidget* box : PopupsCalled("")) {
    if (Window(*box).Has(ui::kProgressText)) boxes.emplace_back(*box);
  }
  return boxes;
}

Lines Rig::ProgressBoxes() {
  Lines texts;
  for (const Window& box : ProgressBoxWindows()) texts.push_back(box.Text(ui::kProgressText));
  return texts;
}

Lines Rig::ProgressBoxesAndOwners() {
  Lines owners;
  for (const Window& box : ProgressBoxWindows()) {
    owners.push_back(box.Text(ui::kProgressText) + " < " + box.OwnerTitle());
  }
  return owners;
}

Lines Rig::BoxesAndOwners(const Window& message_box) {
  Lines owners = ProgressBoxesAndOwners();
  owners.push_back(message_box.Title() + " < " + message_box.OwnerTitle());
  return owners;
}

void Rig::WithDialog(const std::function<void()>& action, Script script) {
  EXPECT_TRUE(WithAnyDialog(action, std::move(script))) << "no dialog was opened";
}

// Returns whether the script was used: Attend takes it off the queue when a dialog appears.
// Emptying the queue keeps an unused script from answering some later dialog.
bool Rig::WithAnyDialog(const std::function<void()>& action, Script script) {
  scripts_.push_back(std::move(script));
  action();
  return std::exchange(scripts_, {}).empty();
}

void Rig::Open(int command, Script script) { Open(main_window(), command, std::move(script)); }

void Rig::Open(Window window, int command, Script script) {
  WithDialog([&] { window.Click(command); }, std::move(script));
}

Lines Rig::Run(int command) {
  Lines lines;
  Open(command, [&](Window box) {
    // The messages are copied while the box is still open, since Attend closes it as soon as the
    // script returns.
    box.Click(ui::kOk);
    lines = box.Area(kMessageArea);
  });
  return lines;
}

void Rig::ChooseDevice(std::string_view manufacturer, std::string_view type) {
  Open(kDevice, [&](Window box) {
    box.Choose(kManufacturerList, manufacturer);
    box.Choose(kTypeList, type);
    box.Click(ui::kOk);
  });
}

Path Rig::MakeFile(std::string_view name, std::string_view contents) {
  Path path = host.places.current_directory / name;
  WriteFile(path, contents);
  return path;
}

void Rig::LoadData(const Path& path, std::string_view format, const Script& script) {
  // The path has to be waiting before the command starts, because the file dialog comes up before
  // Open returns.
  AnswerFileDialog(path);
  Open(kLoad, [&](Window box) {
    box.Choose(kFormatList, format);
    if (script) script(box);
    box.Click(ui::kOk);
  });
}

void Rig::SaveData(const Path& path, const Script& script) {
  AnswerFileDialog(path);
  Open(kSave, [&](Window box) {
    if (script) script(box);
    box.Click(ui::kOk);
  });
}

void Rig::RunFileCommand(int command, const Path& path) {
  AnswerFileDialog(path);
  main_window().Click(command);
}

std::string Rig::ModuleName(const ShellDefinition& definition) {
  return ToUpper(definition.ProgramFileName);
}

void Rig::Attend(QWidget& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    // A question asked by the file dialog itself is agreed to and not recorded, so `boxes` holds
    // only the other message boxes.
    if (qobject_cast<QFileDialog*>(box->parent()) != nullptr) return Answer(*box, true);
    if (on_box) on_box(Window(*box));
    const QString caption = box->windowTitle();
    boxes.push_back(((caption.isEmpty() ? "" : caption + ": ") + box->text()).toStdString());
    return Answer(*box, agrees);
  }
  if (qobject_cast<QFileDialog*>(&dialog) != nullptr) {
    // The path is taken out before it is used, so it serves one file dialog only. File dialogs
    // never use up a queued script; without a path or a file script they are simply closed below.
    if (const auto path = std::exchange(next_file_, std::nullopt)) {
      // As the user pastes it.
      auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
      name->selectAll();
      name->insert(QString::fromStdString(*path));
      static_cast<QDialog&>(dialog).accept();
    } else if (const Script script = std::exchange(file_script_, {})) {
      EXPECT_NO_THROW(script(Window(dialog)));
    }
  } else if (scripts_.empty() && standing_script) {
    EXPECT_NO_THROW(standing_script(Window(dialog)));
  } else if (scripts_.empty()) {
    ADD_FAILURE() << "unexpected dialog: " << Window(dialog).Title();
  } else {
    // Taken off the queue before it runs, so that a dialog opened from within this script meets
    // the next script and not the same one again.
    const Script script = std::move(scripts_.front());
    scripts_.pop_front();
    EXPECT_NO_THROW(script(Window(dialog)));  // it must not pass through the event loop
  }
  // A script may leave its dialog open. Closing it ends the modal loop, without which the test's
  // action would never return.
  if (dialog.isVisible()) dialog.close();
}

}  // namespace korvane::test
