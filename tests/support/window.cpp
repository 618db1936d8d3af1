/*
 * Works a window's real Qt controls by id, which is looked up as an object name in decimal, so 101
 * is found as "101". Look returns null for a control that is missing and Find throws; the methods
 * choose between them by whether absence is an answer. Input goes in as events or through the
 * controls' own click and trigger, so that the program's handlers run. State is read from the
 * widgets on each call, and nothing is kept here but the widget pointer.
 */
#include "tests/support/window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <stdexcept>

#include "platform/ui/ink_line.h"

namespace korvane::test {
namespace {

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// Windows that this one owns are its children too, and have controls of their own.
template <typename T>
T* Look(const QWidget* window, const QString& name) {
  // findChildren goes down into owned windows, so a find is traced up to its nearest window and
  // passed over if that is another. A QMenu is a window itself and is stepped over: an item goes
  // from its menu to the menu bar to the main window, and counts as the main window's.
  for (T* found : window->findChildren<T*>(name)) {
    const QObject* above = found->parent();
    while (above->inherits("QMenu") || !static_cast<const QWidget*>(above)->isWindow()) {
      above = above->parent();
    }
    if (above == window) return found;
  }
  return nullptr;
}

template <typename T>
T* Look(const QWidget* window, int id) {
  return Look<T>(window, QString::number(id));
}

template <typename T, typename Name>
T& Find(const QWidget* window, Name name) {
  if (T* found = Look<T>(window, name)) return *found;
  throw std::runtime_error(QVariant(name).toString().toStdString() + " is not in " +
                           window->windowTitle().toStdString());
}

QWidget& Sheet(const QWidget* window) { return Find<QWidget>(window, QString("cells")); }

QSizeF CellSize(const QWidget& sheet) {
  const QFontMetricsF metrics(sheet.font());
  // A column keeps its fraction but a line is rounded up: 8.4 by 16.2 gives 8.4 by 17.
  return {metrics.horizontalAdvance('0'), std::ceil(metrics.height())};
}

QWidget* KeyTarget(QWidget* window) {
  // focusWidget is the child that has the focus within this window, even while the window is not
  // the active one.
  return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

QKeyCombination KeyNamed(std::string_view name) { return QKeySequence(ToQt(name))[0]; }

QTimer* TimerOf(const QWidget* window) {
  // Direct children only, so that a timer inside a control isn't taken for the window's.
  return window->findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
}

}  // namespace

std::string Window::Title() const { return widget_->windowTitle().toStdString(); }

std::string Window::OwnerTitle() const {
  const QWidget* owner = widget_->parentWidget();
  // The parent may be a control, so window() goes up to the window around it.
  return owner != nullptr ? owner->window()->windowTitle().toStdString() : "";
}

bool Window::IsOpen() const { return widget_->isVisible(); }

void Window::CloseByFrame() const { widget_->close(); }

void Window::Press(std::string_view key, int times) const {
  for (int i = 0; i < times; ++i) {
    // The target is looked up for each key, so keys follow a focus that the one before has moved.
    QTest::keyClick(KeyTarget(widget_), KeyNamed(key).key(), KeyNamed(key).keyboardModifiers());
  }
}

void Window::Repeat(std::string_view key) const {
  const QString text = key == "Space" ? " " : "";
  QKeyEvent event(QEvent::KeyPress, KeyNamed(key).key(), Qt::NoModifier, text, /*autorep=*/true);
  QApplication::sendEvent(KeyTarget(widget_), &event);
}

void Window::Type(std::string_view text) const {
  for (const char key : text) QTest::keyClick(KeyTarget(widget_), key);
}

int Window::FocusedControl() const { return KeyTarget(widget_)->objectName().toInt(); }

void Window::FocusMenuBar() const { Find<QMenuBar>(widget_, QString()).setFocus(); }

void Window::Click(int id) const {
  if (auto* button = Look<QAbstractButton>(widget_, id)) return button->click();
  Find<QAction>(widget_, id).trigger();
  // Runs the calls that the item queued, so that their effect is there when Click returns.
  QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void Window::ClickAcceptButton() const {
  auto& buttons = Find<QDialogButtonBox>(widget_, QString("buttonBox"));
  for (QAbstractButton* button : buttons.buttons()) {
    if (buttons.buttonRole(button) == QDialogButtonBox::AcceptRole) {
      // click() by itself leaves the focus where it was.
      button->setFocus(Qt::MouseFocusReason);
      return button->click();
    }
  }
  throw std::runtime_error(Title() + " has no button that accepts it");
}

void Window::ChooseInFileList(std::string_view name) const {
  // The dialog shows one of two views of its files: a list, or one with details.
  QAbstractItemView* view = &Find<QAbstractItemView>(widget_, QString("treeView"));
  if (!view->isVisibleTo(widget_)) view = &Find<QAbstractItemView>(widget_, QString("listView"));
  auto* files = qobject_cast<QFileSystemModel*>(view->model());
  const auto* dialog = qobject_cast<const QFileDialog*>(widget_);
  if (files == nullptr || dialog == nullptr) throw std::runtime_error("not a file dialog");
  view->setFocus(Qt::MouseFocusReason);
  view->setCurrentIndex(files->index(dialog->directory().filePath(ToQt(name))));
}

bool Window::Has(int id) const { return Look<QObject>(widget_, id) != nullptr; }

bool Window::IsEnabled(int id) const {
  const auto* control = Look<QWidget>(widget_, id);
  // A button and a menu item may share an id; the item's state is returned if there is one. With
  // neither, Find throws.
  const auto* item = Look<QAction>(widget_, id);
  if (control != nullptr && item != nullptr && control->isEnabled() != item->isEnabled()) {
    throw std::runtime_error("the button and the menu item disagree");
  }
  return item != nullptr ? item->isEnabled() : Find<QWidget>(widget_, id).isEnabled();
}

bool Window::IsShownWhole(int id) const {
  const auto& control = Find<QWidget>(widget_, id);
  // The visible region leaves out what a parent cuts off: a control 20 high with 15 showing has a
  // rectangle of 15, so the answer is false.
  return control.visibleRegion().boundingRect() == control.rect();
}

bool Window::IsChecked(int id) const { return Find<QAbstractButton>(widget_, id).isChecked(); }

bool Window::IsGrey(int id) const {
  return Find<QCheckBox>(widget_, id).checkState() == Qt::PartiallyChecked;
}

void Window::SetChecked(int id, bool checked) const {
  // By a click and not setChecked, so that the click handlers run; a control that is right already
  // gets none.
  if (IsChecked(id) != checked) Click(id);
}

std::string Window::Text(int id) const {
  return Find<QWidget>(widget_, id).property("text").toString().toStdString();
}

std::string Window::Shortcut(int id) const {
  return Find<QAbstractButton>(widget_, id).shortcut().toString().toStdString();
}

bool Window::IsField(int id) const { return Look<QLineEdit>(widget_, id) != nullptr; }

void Window::Enter(int id, std::string_view text) const {
  auto& field = Find<QLineEdit>(widget_, id);
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Delete);
  for (const QChar character : ToQt(text)) {
    // The key is unknown, so the field takes the event by its character alone.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(&field, &event);
  }
}

Lines Window::Items(int list) const {
  const auto* drop_down = Look<QComboBox>(widget_, list);
  const auto* model =
      drop_down != nullptr ? drop_down->model() : Find<QListWidget>(widget_, list).model();
  Lines items;
  for (int row = 0; row < model->rowCount(); ++row) {
    items.push_back(model->index(row, 0).data().toString().toStdString());
  }
  return items;
}

std::string Window::Chosen(int list) const {
  if (const auto* drop_down = Look<QComboBox>(widget_, list)) {
    return drop_down->currentText().toStdString();
  }
  const auto chosen = Find<QListWidget>(widget_, list).selectedItems();
  return chosen.isEmpty() ? "" : chosen.first()->text().toStdString();
}

void Window::Choose(int list, std::string_view item) const {
  const Lines items = Items(list);
  const int row = static_cast<int>(std::ranges::find(items, item) - items.begin());
  if (row == std::ssize(items)) throw std::runtime_error(std::string(item) + " is not listed");
  if (auto* drop_down = Look<QComboBox>(widget_, list)) return drop_down->setCurrentIndex(row);
  Find<QListWidget>(widget_, list).setCurrentRow(row);
}

Lines Window::Area(int id) const {
  Lines lines;
  for (const QLabel* line : Find<QWidget>(widget_, id).findChildren<QLabel*>()) {
    const std::string text = line->text().toStdString();
    // In "AB  " the last non-blank is at 1, so two characters stay. A blank line gives npos, which
    // wraps to 0 with the 1 added, and becomes empty.
    lines.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

unsigned Window::Rgb(int area, int line, int column) const {
  const QLabel* label = Find<QWidget>(widget_, area).findChildren<QLabel*>().at(line);
  // The mask takes off the alpha byte that rgb() puts on top: 0xFFFF0000 becomes 0xFF0000. A label
  // that is no InkLine throws bad_cast.
  return dynamic_cast<const ui::InkLine&>(*label).InkAt(column).rgb() & 0xFFFFFF;
}

void Window::FireTimer() const {
  if (QTimer* timer = TimerOf(widget_)) {
    // QTimer takes a timer event with its own id as a timeout.
    QTimerEvent event(timer->timerId());
    QApplication::sendEvent(timer, &event);
  }
}

int Window::TimerPeriod() const {
  const QTimer* timer = TimerOf(widget_);
  return timer != nullptr ? timer->property("period").toInt() : 0;
}

Lines Window::Cells() const {
  Lines lines;
  for (const QString& line : Sheet(widget_).accessibleDescription().split('\n')) {
    lines.push_back(line.toStdString());
  }
  return lines;
}

ui::Cell Window::Caret() const {
  const QPoint caret = Sheet(widget_).property("caret").toPoint();
  return {caret.x(), caret.y()};
}

void Window::ClickCell(ui::Cell cell) const {
  const QSizeF size = CellSize(Sheet(widget_));
  // Half a cell on: column 3 of width 8 is clicked at 28, between its edges 24 and 32.
  const QPointF middle((cell.column + 0.5) * size.width(), (cell.line + 0.5) * size.height());
  QTest::mouseClick(&Sheet(widget_), Qt::LeftButton, {}, middle.toPoint());
}

void Window::Scroll(ui::Axis axis, ui::Scroll action, int thumb) const {
  // Indexed by the value of ui::Scroll, so the order here has to follow its enumerators; kThumb
  // returns before the table is read.
  constexpr QAbstractSlider::SliderAction kActions[] = {
      QScrollBar::SliderSingleStepSub, QScrollBar::SliderSingleStepAdd,
      QScrollBar::SliderPageStepSub,   QScrollBar::SliderPageStepAdd,
      QScrollBar::SliderToMinimum,     QScrollBar::SliderToMaximum};
  for (auto* bar : widget_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
    if ((bar->orientation() == Qt::Vertical) != (axis == ui::Axis::kVertical)) continue;
    if (action == ui::Scroll::kThumb) return bar->setSliderPosition(thumb);
    bar->triggerAction(kActions[static_cast<int>(action)]);
  }
}

void Window::ResizeToCells(ui::Cell size) const {
  const QWidget& sheet = Sheet(widget_);
  const QSizeF cell = CellSize(sheet);
  const QSizeF wanted((size.column + 0.5) * cell.width(), (size.line + 0.5) * cell.height());
  // What lies around the sheet keeps its size. The half cell is slack for rounding: 80 columns of
  // 8 make 644, which holds 80 whole ones but not 81.
  widget_->resize(widget_->size() - sheet.size() + wanted.toSize());
  QApplication::processEvents();  // the new size,
  QApplication::processEvents();  // and the report of it
}

}  // namespace korvane::test
