/*
 * Builds a panel's controls into a host widget and then reads and writes them by id. The
 * constructor keeps the builder's map from id to widget, and the other methods look controls up
 * there with Find, which throws std::out_of_range for an id not in the map and gives null for a
 * control of another class. Methods that serve two kinds of control try one class first and take
 * null to mean the other.
 */
#include "platform/ui/panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/ink_line.h"
#include "platform/ui/qt_support.h"

namespace korvane::ui {
namespace {

// The lines come in the order of the area's child objects, and that is the order SetLine counts
// in.
std::vector<InkLine*> LinesOf(const QWidget* area) {
  std::vector<InkLine*> lines;
  for (QLabel* line : area->findChildren<QLabel*>()) lines.push_back(dynamic_cast<InkLine*>(line));
  return lines;
}

QColor Ink(Colour colour) { return {colour.red, colour.green, colour.blue}; }

}  // namespace

Panel::Panel(QWidget& host, const Controls& rows) : host_(host) {
  BuiltControls built = BuildControls(rows, host);
  controls_ = std::move(built.by_id);
  first_focus_ = built.first_focus;
}

void Panel::SetText(int id, std::string_view text) {
  if (auto* field = Find<QLineEdit>(id)) {
    field->setText(ToQString(text));
  } else {
    Find<QLabel>(id)->setText(ToQString(text));
  }
}

std::string Panel::GetText(int id) const {
  const auto* field = Find<QLineEdit>(id);
  return (field != nullptr ? field->text() : Find<QLabel>(id)->text()).toStdString();
}

void Panel::SetHex(int id, std::uint32_t value) {
  // The field's maximum length sets the number of digits, with zeros in front: 1Fh in a field of
  // four shows as 001F.
  SetText(id, Format("%0*X", Find<QLineEdit>(id)->maxLength(), value));
}

std::optional<std::uint32_t> Panel::GetHex(int id) const {
  bool is_number = false;
  const std::uint32_t value = Find<QLineEdit>(id)->text().toUInt(&is_number, 16);
  // Zero is a value the field may hold, so the flag and not the number tells of failure.
  return is_number ? std::optional(value) : std::nullopt;
}

void Panel::SetChecked(int id, bool checked) { Find<QAbstractButton>(id)->setChecked(checked); }

void Panel::SetGrey(int id) {
  Find<QCheckBox>(id)->setTristate();
  Find<QCheckBox>(id)->setCheckState(Qt::PartiallyChecked);
}

bool Panel::IsChecked(int id) const { return Find<QAbstractButton>(id)->isChecked(); }

void Panel::SetItems(int id, std::span<const std::string> items) {
  QStringList texts;
  for (const std::string& item : items) texts.append(ToQString(item));
  // Clearing and filling can change the current item, and the signals of that would look like a
  // choice by the user.
  const QSignalBlocker not_the_user(Find<QWidget>(id));
  if (auto* list = Find<QListWidget>(id)) {
    list->clear();
    list->addItems(texts);
  } else {
    Find<QComboBox>(id)->clear();
    Find<QComboBox>(id)->addItems(texts);
  }
}

void Panel::Select(int id, std::size_t index) {
  const QSignalBlocker not_the_user(Find<QWidget>(id));
  if (auto* list = Find<QListWidget>(id)) {
    list->setCurrentRow(static_cast<int>(index));
  } else {
    Find<QComboBox>(id)->setCurrentIndex(static_cast<int>(index));
  }
}

std::optional<std::size_t> Panel::Selection(int id) const {
  int index = -1;
  if (const auto* list = Find<QListWidget>(id)) {
    // A list can have a current row with nothing selected, so the selected items are asked and not
    // the current row.
    if (!list->selectedItems().isEmpty()) index = list->row(list->selectedItems().first());
  } else {
    index = Find<QComboBox>(id)->currentIndex();
  }
  return index >= 0 ? std::optional<std::size_t>(index) : std::nullopt;
}

void Panel::SetLine(int id, int line, std::string_view text, Colour colour) {
  const std::vector<InkLine*> lines = LinesOf(Find<QWidget>(id));
  // With four lines, 0 to 3 are written, while -1 or 4 does nothing.
  if (line >= 0 && line < std::ssize(lines)) lines[line]->Write(ToQString(text), Ink(colour));
}

void Panel::Overdraw(int id, std::string_view text, Colour colour) {
  LinesOf(Find<QWidget>(id)).front()->Overdraw(ToQString(text), Ink(colour));
}

void Panel::Clear(int id) {
  for (InkLine* line : LinesOf(Find<QWidget>(id))) line->Erase();
}

}  // namespace korvane::ui
