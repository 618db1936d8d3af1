/*
 * Shows a window of fixed-size character cells with menus and two scroll bars, and turns what the
 * user does into calls of the owner's handlers. Sheet paints the lines and the caret and reports
 * keys, clicks and wheel turns in cells; Window surrounds it with the bars and handles commands,
 * closing and resizing. The picture flows the other way: Show hands over finished lines, a caret
 * and scroll states, which stay until the next call. Menu commands, closing, scroll bar actions
 * and size reports first pass IsIdle, so that they don't enter a handler that is still running.
 */
#include "platform/ui/cell_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/ui/event_gate.h"
#include "platform/ui/qt_support.h"
#include "platform/ui/window_manager.h"

namespace korvane::ui {
namespace {

// Only a window of the dialog kind is kept above its owner, which would otherwise hide it whole.
constexpr Qt::WindowFlags kOwnedWindow =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

std::optional<Key> ToKey(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Left: return Key::kLeft;
    case Qt::Key_Right: return Key::kRight;
    case Qt::Key_Up: return Key::kUp;
    case Qt::Key_Down: return Key::kDown;
    case Qt::Key_PageUp: return Key::kPageUp;
    case Qt::Key_PageDown: return Key::kPageDown;
    case Qt::Key_Home: return Key::kHome;
    case Qt::Key_End: return Key::kEnd;
    default: return std::nullopt;
  }
}

// The character that a key types, if it has a one-byte code.
std::optional<std::uint8_t> ToCharacter(const QKeyEvent& event) {
  // Delete carries the text 0x7F, which would otherwise pass for a typed character.
  if (event.key() == Qt::Key_Delete || event.modifiers().testFlag(Qt::AltModifier)) {
    return std::nullopt;
  }
  const QString text = event.text();
  // An é gives 0xE9, while the euro sign, U+20AC, is dropped. Keys without text, such as Shift
  // alone, end here too.
  if (text.size() != 1 || text[0].unicode() > 0xFF) return std::nullopt;
  return static_cast<std::uint8_t>(text[0].unicode());
}

Scroll ToScroll(int slider_action) {
  switch (slider_action) {
    case QAbstractSlider::SliderSingleStepSub: return Scroll::kLineBack;
    case QAbstractSlider::SliderSingleStepAdd: return Scroll::kLineForward;
    case QAbstractSlider::SliderPageStepSub: return Scroll::kPageBack;
    case QAbstractSlider::SliderPageStepAdd: return Scroll::kPageForward;
    case QAbstractSlider::SliderToMinimum: return Scroll::kStart;
    case QAbstractSlider::SliderToMaximum: return Scroll::kEnd;
    // Dragging the slider arrives as SliderMove and ends up here.
    default: return Scroll::kThumb;
  }
}

// The cells themselves.
class Sheet final : public QWidget {
 public:
  // The handlers are kept by reference and must stay in place while the sheet takes input; Window
  // holds both.
  Sheet(const CellWindowHandlers& handlers, int heading_rule)
      : handlers_(handlers), heading_rule_(heading_rule) {
    setObjectName("cells");
    setFont(FixedFont());
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    const QFontMetricsF metrics(font());
    // The width may be a fraction of a pixel, but the height is rounded up so that each line
    // starts on a whole one.
    cell_ = QSizeF(metrics.horizontalAdvance('0'), std::ceil(metrics.height()));
  }

  [[nodiscard]] Cell CellAt(QPointF point) const {
    // Fractions are cut off, so a partly visible cell at the edge doesn't count in a size. Nothing
    // is clamped: a click beyond the text gives a cell beyond it.
    return {static_cast<int>(point.x() / cell_.width()),
            static_cast<int>(point.y() / cell_.height())};
  }

  [[nodiscard]] QSize PixelsOf(Cell size) const {
    // The extra pixel makes up for the cut fraction. Three columns of 8.4 pixels are 25.2; in 25
    // pixels CellAt would find just 2 columns, in 26 it finds 3.
    return {static_cast<int>(size.column * cell_.width()) + 1,
            static_cast<int>(size.line * cell_.height()) + 1};
  }

  void Show(const std::vector<std::string>& lines, Cell caret) {
    lines_.clear();
    // Latin-1 makes one character of each byte, so a byte's index in the line is also its column.
    for (const std::string& line : lines) lines_.append(QString::fromLatin1(line));
    caret_ = caret;
    // The text is painted rather than held in child widgets, so it is also published for assistive
    // tools, and the caret as a property.
    setAccessibleDescription(lines_.join('\n'));
    setProperty("caret", QPoint(caret.column, caret.line));
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    const qreal ascent = QFontMetricsF(font()).ascent();
    for (int line = 0; line < lines_.size(); ++line) {
      painter.drawText(QPointF(0, line * cell_.height() + ascent), lines_[line]);
    }
    const qreal rule = cell_.height() - 1;
    const qreal divider = heading_rule_ * cell_.width();
    painter.drawLine(QLineF(0, rule, width(), rule));
    painter.drawLine(QLineF(divider, 0, divider, rule));

    if (!hasFocus()) return;
    const QPointF corner(caret_.column * cell_.width(), caret_.line * cell_.height());
    // The difference with white inverts what is already there, so the character under the caret
    // stays readable. This must come after the text. The block is a pixel short, which keeps it
    // off the heading's rule.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(QRectF(corner, cell_ - QSizeF(0, 1)), Qt::white);
  }

  bool focusNextPrevChild(bool /*next*/) override { return false; }  // Tab is the editor's

  void keyPressEvent(QKeyEvent* event) override {
    if (const auto key = ToKey(event->key())) {
      handlers_.key(*key);
    } else if (const auto character = ToCharacter(*event)) {
      handlers_.character(*character);
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) handlers_.click(CellAt(event->position()));
  }

  void wheelEvent(QWheelEvent* event) override {
    constexpr int kTurnPerLine = 40;  // three lines a notch
    // What is left of a turn is kept for the next event. Three small turns of 15 add up to 45: one
    // line, with 5 kept. Division cuts towards zero, so turning the other way works alike.
    turned_ += event->angleDelta().y();
    const int lines = turned_ / kTurnPerLine;
    turned_ %= kTurnPerLine;
    for (int i = 0; i < std::abs(lines); ++i) {
      handlers_.scroll(Axis::kVertical, lines > 0 ? Scroll::kLineBack : Scroll::kLineForward, 0);
    }
  }

 private:
  const CellWindowHandlers& handlers_;
  int heading_rule_;
  QSizeF cell_;
  QStringList lines_;
  Cell caret_;
  int turned_ = 0;
};

}  // namespace

class CellWindow::Window final : public QWidget {
 public:
  Window(EventGate& gate, const CellWindowTemplate& layout, CellWindowHandlers handlers)
      : QWidget(gate.main_window(), kOwnedWindow),
        gate_(gate),
        handlers_(std::move(handlers)),
        close_command_(layout.close_command),
        sheet_(new Sheet(handlers_, layout.heading_rule)),
        horizontal_(MakeScrollBar(Axis::kHorizontal)),
        vertical_(MakeScrollBar(Axis::kVertical)) {
    setWindowTitle(ToQString(layout.title));
    QMenuBar* bar = MakeMenuBar(layout.menus, [this](int id) {
      if (IsIdle()) handlers_.command(id);
    });
    auto* grid = new QGridLayout(this);
    grid->setMenuBar(bar);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(sheet_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);

    // Several resize events in a row restart the same timer and lead to one report.
    resize_report_.setSingleShot(true);
    connect(&resize_report_, &QTimer::timeout, this, &Window::ReportSize);
  }

  // Where this window's inside lies when its frame covers the main window below the menu bar.
  [[nodiscard]] QRect MainArea() const {
    const QWidget& main = *parentWidget();
    const int top = main.layout()->menuBar()->height();
    const QRect area(main.mapToGlobal(QPoint(0, top)), QSize(main.width(), main.height() - top));
    // The frame margins are borrowed from the main window, which must already have its native
    // window, a layout and a menu bar.
    return area.marginsRemoved(main.windowHandle()->frameMargins());
  }

  Cell Open(QRect area, Cell least) {
    const QSize trim(vertical_->sizeHint().width(),
                     horizontal_->sizeHint().height() + layout()->menuBar()->sizeHint().height());
    // The area may be enlarged but not shrunk: the sheet gets at least the cells asked for, after
    // room is set aside for the scroll bars and the menu bar.
    area.setSize(area.size().expandedTo(sheet_->PixelsOf(least) + trim));
    setGeometry(area);
    showNormal();
    Raise();
    // The layout must be applied now, or the sheet would still have its old size when it is
    // counted. The caller gets this size as the result, and storing it keeps the timer from
    // reporting it again.
    layout()->activate();
    reported_size_ = SizeInCells();
    return reported_size_;
  }

  void Raise() {
    raise();
    ActivateWindow(*this);
    sheet_->setFocus();
  }

  void Show(const CellPicture& picture) {
    sheet_->Show(picture.lines, picture.caret);
    for (const auto& [bar, state] :
         {std::pair(horizontal_, picture.horizontal), std::pair(vertical_, picture.vertical)}) {
      // The range comes first because setValue clamps to it. Neither call triggers
      // actionTriggered, so showing a picture doesn't scroll in turn.
      bar->setRange(0, state.maximum);
      bar->setValue(state.position);
    }
  }

  std::optional<QRect> last_area;

 protected:
  void resizeEvent(QResizeEvent* /*event*/) override { resize_report_.start(0); }

  void closeEvent(QCloseEvent* event) override {
    // The window doesn't close by itself; the handler of the close command decides what happens.
    event->ignore();
    if (IsIdle()) handlers_.command(close_command_);
  }

 private:
  // Neither a wait nor a box is under way: either may be in the middle of one of our handlers.
  [[nodiscard]] bool IsIdle() const {
    return isVisible() && !gate_.waiting() && QApplication::activeModalWidget() == nullptr;
  }

  [[nodiscard]] Cell SizeInCells() const {
    return sheet_->CellAt(QPointF(sheet_->width(), sheet_->height()));
  }

  QScrollBar* MakeScrollBar(Axis axis) {
    // The bar has no parent yet; the grid layout gives it one when it is added.
    auto* bar = new QScrollBar(axis == Axis::kVertical ? Qt::Vertical : Qt::Horizontal);
    connect(bar, &QScrollBar::actionTriggered, [this, bar, axis](int action) {
      // At this point sliderPosition already holds the new place, while the bar's value is still
      // the old one.
      if (IsIdle()) handlers_.scroll(axis, ToScroll(action), bar->sliderPosition());
    });
    return bar;
  }

  void ReportSize() {
    // A change of a few pixels that leaves the same whole cells is not reported.
    if (!isVisible() || SizeInCells() == reported_size_) return;
    if (IsIdle()) {
      reported_size_ = SizeInCells();
      handlers_.resize(reported_size_);
    } else {
      // A size is not dropped like a command: the timer tries again until the window is idle, and
      // then reports the size of that moment.
      resize_report_.start(EventGate::kRetryPeriod);
    }
  }

  EventGate& gate_;
  CellWindowHandlers handlers_;
  int close_command_;
  Sheet* sheet_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  QTimer resize_report_;
  Cell reported_size_;
};

CellWindow::CellWindow(Desktop& desktop, const CellWindowTemplate& layout,
                       CellWindowHandlers handlers)
    : window_(std::make_unique<Window>(desktop.gate(), layout, std::move(handlers))) {}

CellWindow::~CellWindow() = default;

Cell CellWindow::OpenOverMainWindow(int columns) {
  return window_->Open(window_->MainArea(), {columns, 1});
}

Cell CellWindow::OpenAsPopup(Cell size) {
  // The first time, the popup lies 10 pixels inside the main area, and its empty size is enlarged
  // to the cells asked for. Later it returns to where it was last closed.
  const QRect first_area(window_->MainArea().topLeft() + QPoint(10, 10), QSize(0, 0));
  return window_->Open(window_->last_area.value_or(first_area), size);
}

void CellWindow::Raise() { window_->Raise(); }

void CellWindow::Close() {
  if (!is_open()) return;
  // geometry leaves out the frame, as setGeometry does, so the window doesn't shift with each
  // reopening.
  window_->last_area = window_->geometry();
  window_->hide();
  ActivateWindow(*window_->parentWidget());
}

bool CellWindow::is_open() const { return window_->isVisible(); }

void CellWindow::Show(const CellPicture& picture) { window_->Show(picture); }

}  // namespace korvane::ui
