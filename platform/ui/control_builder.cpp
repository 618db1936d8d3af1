#include "platform/ui/control_builder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "platform/ui/ink_line.h"
#include "platform/ui/qt_support.h"

namespace korvane::ui {
namespace {

using Kind = Control::Kind;

class UpperCaseFilter : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& /*position*/) const override {
    for (QChar& c : text) {
      if (c >= 'a' && c <= 'z') c = c.toUpper();
    }
    return Acceptable;
  }
};

class HEXEDITPROC final : public UpperCaseFilter {
 public:
  using UpperCaseFilter::UpperCaseFilter;

  State validate(QString& text, int& position) const override {
    UpperCaseFilter::validate(text, position);
    const auto is_digit = [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    return std::all_of(text.cbegin(), text.cend(), is_digit) ? Acceptable : Invalid;
  }
};

int WidthOf(const QWidget& widget, int columns) {
  return widget.fontMetrics().horizontalAdvance(QString(columns, '0'));
}

QLabel* MakeLabel(const Control& control) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(control.text));
  if (control.columns != 0) {
    label->setMinimumWidth(WidthOf(*label, control.columns));
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
  }
  if (control.kind == Kind::kRightLabel) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (control.kind == Kind::kCentredText) label->setAlignment(Qt::AlignCenter);
  return label;
}

// One label a line. The colours are fixed, so that they read under a dark theme too.
QWidget* MakeTextArea(const Control& control) {
  auto* area = new QFrame;
  area->setFrameStyle(QFrame::Box | QFrame::Plain);
  area->setFont(FixedFont());
  area->setAutoFillBackground(true);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  area->setPalette(palette);
  if (control.lines == 1) area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  auto* lines = new QVBoxLayout(area);
  lines->setContentsMargins(3, 2, 3, 2);
  lines->setSpacing(1);
  for (int i = 0; i < control.lines; ++i) {
    auto* line = new InkLine;
    // A fixed size spares the dialog a new layout for every value of a running counter.
    line->setFixedSize(WidthOf(*area, control.columns) + 1, area->fontMetrics().height());
    lines->addWidget(line, 0, Qt::AlignLeft);
  }
  lines->addStretch();
  return area;
}

// A box that is in three states has been set so by the program, and a click or Space leaves it.
class CheckBox final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {
    if (!isTristate()) QCheckBox::nextCheckState();
  }
};

QLineEdit* MakeField(const Control& control) {
  auto* field = new QLineEdit;
  if (control.max_length != 0) field->setMaxLength(control.max_length);
  if (control.kind == Kind::kUpperCaseField) field->setValidator(new UpperCaseFilter(field));
  if (control.kind != Kind::kHexField) {
    field->setMinimumWidth(WidthOf(*field, control.columns + 4));
    return field;
  }
  field->setValidator(new HEXEDITPROC(field));
  field->setFont(FixedFont());
  field->setFixedWidth(WidthOf(*field, control.columns + 3));
  return field;
}

class ListBox final : public QListWidget {
 public:
  // The room that its template gives it, and not Qt's generous default.
  [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

 protected:
  // Qt would step past the first line, so no arrow key could choose in a list of one.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Down && selectedItems().isEmpty()) {
      setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    } else {
      QListWidget::keyPressEvent(event);
    }
  }
};

QListWidget* MakeList(const Control& control) {
  auto* list = new ListBox;
  list->setUniformItemSizes(true);
  list->setTextElideMode(Qt::ElideNone);
  const int scroll_bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  list->setMinimumWidth(WidthOf(*list, control.columns + 2) + scroll_bar);
  list->setFixedHeight((list->fontMetrics().height() + 3) * control.lines + 2 * list->frameWidth());
  return list;
}

class Builder {
 public:
  BuiltControls Build(const Controls& rows, QWidget& host) {
    AddAll(rows, new QVBoxLayout(&host));
    for (std::size_t i = 1; i < tab_stops_.size(); ++i) {
      QWidget::setTabOrder(tab_stops_[i - 1], tab_stops_[i]);
    }
    // A dialog takes note of its default button only if that is already inside it.
    if (default_button_ != nullptr) default_button_->setDefault(true);
    if (built_.first_focus == nullptr) built_.first_focus = default_button_;
    return built_;
  }

 private:
  QWidget* Add(const Control& control) {
    QWidget* widget = Make(control);
    if (control.id != 0) {
      widget->setObjectName(NameOf(control.id));
      built_.by_id[control.id] = widget;
    }
    return widget;
  }

  QWidget* Make(const Control& control) {
    const QString text = ToQString(control.text);
    switch (control.kind) {
      case Kind::kLabel:
      case Kind::kRightLabel:
      case Kind::kCentredText: return MakeLabel(control);
      case Kind::kTextArea: return MakeTextArea(control);
      case Kind::kField:
      case Kind::kUpperCaseField:
      case Kind::kHexField: return Input(MakeField(control));
      case Kind::kCheckBox: return Input(new CheckBox(text));
      case Kind::kRadioButton: return Input(new QRadioButton(text));
      case Kind::kList: return Input(MakeList(control));
      case Kind::kDropDown: return Input(new QComboBox);
      case Kind::kButton:
      case Kind::kDefaultButton: return MakeButton(control);
      case Kind::kGrid: return MakeGrid(control);
      case Kind::kGroup: {
        auto* group = new QGroupBox(text);
        AddAll(control.children, new QVBoxLayout(group));
        return group;
      }
      case Kind::kRow:
      case Kind::kColumn:
      case Kind::kButtonRow: break;
    }
    return MakeBox(control);
  }

  QWidget* Input(QWidget* widget) {
    tab_stops_.push_back(widget);
    if (built_.first_focus == nullptr) built_.first_focus = widget;
    return widget;
  }

  QWidget* MakeButton(const Control& control) {
    auto* button = new QPushButton(ToQString(control.text));
    tab_stops_.push_back(button);
    if (control.kind == Kind::kDefaultButton) default_button_ = button;
    return button;
  }

  QWidget* MakeBox(const Control& control) {
    auto* box = new QWidget;
    const bool down = control.kind == Kind::kColumn;
    auto* layout = new QBoxLayout(down ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box);
    layout->setContentsMargins({});
    if (control.kind == Kind::kButtonRow) layout->addStretch();
    AddAll(control.children, layout);
    if (control.kind != Kind::kRow) layout->addStretch();
    return box;
  }

  QWidget* MakeGrid(const Control& control) {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins({});
    int width = 0;
    for (const Control& row : control.children) width = std::max<int>(width, row.children.size());
    for (int y = 0; y < std::ssize(control.children); ++y) {
      const Controls& cells = control.children[y].children;
      for (int x = 0; x < std::ssize(cells); ++x) {
        const int span = x + 1 == std::ssize(cells) ? width - x : 1;
        QWidget* cell = Add(cells[x]);
        const bool keeps_its_width = cells[x].kind == Kind::kHexField;
        grid->addWidget(cell, y, x, 1, span, keeps_its_width ? Qt::AlignLeft : Qt::Alignment());
      }
    }
    grid->setColumnStretch(width - 1, 1);
    return box;
  }

  void AddAll(const Controls& controls, QBoxLayout* layout) {
    for (const Control& control : controls) layout->addWidget(Add(control));
  }

  BuiltControls built_;
  std::vector<QWidget*> tab_stops_;
  QPushButton* default_button_ = nullptr;
};

}  // namespace

BuiltControls BuildControls(const Controls& rows, QWidget& host) {
  return Builder().Build(rows, host);
}

}  // namespace korvane::ui
