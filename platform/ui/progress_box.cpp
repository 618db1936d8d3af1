#include "platform/ui/progress_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/ui/qt_support.h"
#include "platform/ui/window_manager.h"

namespace korvane::ui {
namespace {

// Fills blue from the left; the percentage changes colour where the fill passes under it.
class Bar final : public QWidget {
 public:
  Bar() { setMinimumSize(fontMetrics().averageCharWidth() * 40, fontMetrics().height() + 6); }

  void Set(int percent) {
    if (percent == percent_) return;
    percent_ = percent;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QString text = QString::number(percent_) + '%';
    painter.drawText(rect(), Qt::AlignCenter, text);

    QRect done = rect().adjusted(2, 2, -2, -2);
    done.setWidth(done.width() * percent_ / 100);
    painter.setClipRect(done);
    painter.fillRect(done, Qt::blue);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text);
  }

 private:
  int percent_ = 0;
};

}  // namespace

class ProceingBox::Window final : public QFrame {
 public:
  Window(QWidget* owner, const QString& text, OwnedBy owned_by)
      : QFrame(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
        bar(new Bar) {
    // A box of the main window would go below all of the main window's modal dialogs, and so below
    // the dialog that it came up over. With no dialog up there is nothing to stay above, and a
    // box marked so would keep the main window from taking the keyboard while it lasts.
    const QWidget* dialog = QApplication::activeModalWidget();
    if (owned_by == OwnedBy::kMainWindow && dialog != nullptr) {
      StackOverModalDialog(*this, *dialog);
    }
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* label = new QLabel(text);
    label->setObjectName(NameOf(kProgressText));
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 14, 28, 12);
    layout->addWidget(label);
    layout->addWidget(bar);
  }

  void Appear() {
    adjustSize();
    if (const QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    show();
  }

  Bar* bar;
};

ProceingBox::ProceingBox(Desktop& desktop, std::string_view text, OwnedBy owner)
    : desktop_(desktop), text_(text), owner_(owner) {}

ProceingBox::~ProceingBox() = default;

void ProceingBox::DrawProgressBar(std::uint64_t ProgressDone, std::uint64_t ProgressTotal) {
  const bool finished = ProgressDone >= ProgressTotal;
  percent_ = finished ? 100 : static_cast<int>(ProgressDone * 100 / ProgressTotal);
  if (window_ != nullptr) {
    window_->bar->Set(percent_);
  } else if (appearance_ == nullptr) {
    // It appears when the windows are next served; a job that is over by then builds no box.
    appearance_ = std::make_unique<QObject>();
    QTimer::singleShot(0, appearance_.get(), [this, owner = QPointer(desktop_.Owner(owner_))] {
      window_ = std::make_unique<Window>(owner, ToQString(text_), owner_);
      window_->bar->Set(percent_);
      window_->Appear();
    });
  }
  desktop_.KeepAlive();
}

}  // namespace korvane::ui
