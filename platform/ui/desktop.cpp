#include "platform/ui/desktop.h"

#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include "platform/ui/event_gate.h"
#include "platform/ui/qt_support.h"
#include "platform/ui/window_manager.h"

namespace korvane::ui {
namespace {

QMessageBox::Icon ToQt(Icon icon) {
  switch (icon) {
    case Icon::kStop: return QMessageBox::Critical;
    case Icon::kQuestion: return QMessageBox::Question;
    case Icon::kExclamation: return QMessageBox::Warning;
    case Icon::kNone: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Choice choice) {
  switch (choice) {
    case Choice::kOkOrCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Choice::kYesOrNo: return QMessageBox::Yes | QMessageBox::No;
    case Choice::kOk: break;
  }
  return QMessageBox::Ok;
}

// The file dialog asks questions of its own (a name that is not there, a file to replace). When one
// of them closes, the dialog takes the keyboard back: there may be no window manager to give it.
class TakesTheKeyboardBack final : public QObject {
 public:
  explicit TakesTheKeyboardBack(QWidget& window) : window_(window) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (event->type() == QEvent::Hide && widget != nullptr && widget->isWindow() &&
        widget->parentWidget() == &window_) {
      QTimer::singleShot(0, &window_, [this] {
        if (window_.isVisible()) ActivateWindow(window_);
      });
    }
    return false;
  }

 private:
  QWidget& window_;
};

// Qt's file dialog tells a name typed into its field from a file picked in its list by whether the
// field has the keyboard, which in Qt's view it has only while its window is the active one. Under
// X11 that view can lag behind for a while after the list of completions closes: the keys still
// come to the field, but the dialog then marks in its list each folder and file that the growing
// path passes through, writes the bare name of the last file over the path, and on Return opens the
// first folder marked instead. So the field keeps what was typed into it, and on Return or Open the
// dialog takes that, unless the user has chosen in the list since.
class FileBox final : public QFileDialog {
 public:
  FileBox(QWidget* owner, const QString& title, const QString& directory)
      : QFileDialog(owner, title, directory),
        name_(findChild<QLineEdit*>("fileNameEdit")),
        list_(findChild<QListView*>("listView")),
        details_(findChild<QTreeView*>("treeView")) {
    if (name_ == nullptr || list_ == nullptr) return;  // a dialog of the desktop's own
    // Each edit of the user's comes before the change of text that it makes.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
      typed_ = text;
      typed_last_ = true;
    });
    // What is marked in the list while the user works there stands for itself, folders too.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      if (focusWidget() == list_ || focusWidget() == details_) typed_last_ = false;
    });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) { Check(text); });
    if (QCompleter* completions = name_->completer()) {
      // A completion chosen is the user's, though the field takes it as any other text.
      const auto chosen = [this](const QString& text) {
        typed_ = text;
        typed_last_ = true;
        if (name_->text() != text) name_->setText(text);
      };
      connect(completions, qOverload<const QString&>(&QCompleter::highlighted), this, chosen);
      connect(completions, qOverload<const QString&>(&QCompleter::activated), this, chosen);
    }
  }

  void accept() override {
    const QWidget* focus = focusWidget();
    if (typed_last_ && focus != list_ && focus != details_) {
      if (name_->text() != typed_) name_->setText(typed_);
      // What is marked in the list would go before what was typed.
      list_->selectionModel()->clearSelection();
    }
    QFileDialog::accept();
  }

 private:
  // A change that the dialog makes while the user works elsewhere in it, or while Qt knows that the
  // field has the keyboard, stands, and so does the field's clearing once a folder has opened; any
  // other made while the keys come to the field unknown to Qt is taken back.
  void Check(const QString& text) {
    if (text == typed_) return;
    if (text.isEmpty() || name_->hasFocus() || focusWidget() != name_) {
      typed_ = text;
    } else {
      name_->setText(typed_);
    }
  }

  QLineEdit* name_;
  QListView* list_;
  QTreeView* details_;
  QString typed_;
  bool typed_last_ = false;  // the field was worked last, rather than the list
};

}  // namespace

Desktop::Desktop(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)),
      gate_(std::make_unique<EventGate>()) {
  QApplication::setQuitOnLastWindowClosed(false);
}

Desktop::~Desktop() = default;

bool Desktop::IsAvailable() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void Desktop::Run() { QApplication::exec(); }

void Desktop::Quit() {
  // Without a loop to end, Qt would end every later dialog of the process at once.
  if (QThread::currentThread()->loopLevel() > 0) QApplication::exit();
}

void Desktop::CloseAllWindows() {
  if (!gate_->waiting()) {
    QWidget* topmost = QApplication::activePopupWidget();
    if (topmost == nullptr) topmost = QApplication::activeModalWidget();
    if (topmost == nullptr) {
      if (gate_->main_window() != nullptr) gate_->main_window()->close();
      return;
    }
    topmost->close();
  }
  // A dialog's caller goes on only when control is back in the event loop.
  QTimer::singleShot(EventGate::kRetryPeriod, gate_.get(), [this] { CloseAllWindows(); });
}

void Desktop::KeepAlive() { gate_->KeepAlive(); }

void Desktop::DiscardHeldInput() {
  gate_->ServeWindows();  // what has not been fetched from the system yet goes too
  gate_->DiscardHeldInput();
}

bool Desktop::TakeKeyPress(WatchedKey key) {
  gate_->KeepAlive();
  return gate_->TakeKeyPress(key);
}

void Desktop::Beep() { QApplication::beep(); }

void Desktop::Show(const Message& message) { static_cast<void>(Ask(message, Choice::kOk)); }

QWidget* Desktop::Owner(OwnedBy owner) const {
  QWidget* main = gate_->main_window();
  const bool wanted = owner == OwnedBy::kMainWindow && main != nullptr && main->isVisible();
  return wanted ? main : gate_->Owner();
}

bool Desktop::Ask(const Message& message, Choice choice) {
  if (respondent_ != nullptr) return respondent_->Ask(message, choice);
  QMessageBox box(ToQt(message.icon), ToQString(message.caption), ToQString(message.text),
                  ToQt(choice), Owner(message.owner));
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(choice == Choice::kYesOrNo ? QMessageBox::Yes : QMessageBox::Ok);
  // Beside a short text such as "ERROR", it is the caption that tells what has failed.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(TitleBarWidth(box), 0), grid->rowCount(), 0, 1, -1);
  }
  const int answer = gate_->RunModal(box);
  return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

std::optional<Path> Desktop::ChooseFile(const FileRequest& request) {
  if (respondent_ != nullptr) return respondent_->ChooseFile(request);
  FileBox box(gate_->Owner(), ToQString(request.title), ToQString(request.directory.string()));
  QStringList filters;
  for (const FileFilter& filter : request.filters) {
    // Here a name need not have a dot in it.
    const QString pattern = filter.pattern == "*.*" ? "*" : ToQString(filter.pattern);
    filters.append(ToQString(filter.name) + " (" + pattern + ")");
  }
  box.setOption(QFileDialog::HideNameFilterDetails);
  box.setNameFilters(filters);
  if (request.purpose == FileRequest::Purpose::kOpen) {
    box.setFileMode(QFileDialog::ExistingFile);
  } else {
    box.setAcceptMode(QFileDialog::AcceptSave);
  }
  // The size, type and date of a file are shown whole; the name takes the room that is left.
  if (auto* files = box.findChild<QTreeView*>(); files != nullptr) {
    files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  const TakesTheKeyboardBack questions(box);
  if (gate_->RunModal(box) != QDialog::Accepted || box.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return Path(box.selectedFiles().first().toStdString());
}

namespace {

// The system tells no one of a change of the application's cursor; this lets a watcher know.
void AnnounceCursor() {
  QEvent changed(QEvent::CursorChange);
  QCoreApplication::sendEvent(qApp, &changed);
}

}  // namespace

WaitCursor::WaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AnnounceCursor();
}

WaitCursor::~WaitCursor() {
  QApplication::restoreOverrideCursor();
  AnnounceCursor();
}

}  // namespace korvane::ui
