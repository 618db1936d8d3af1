// Makes the widgets of a dialog template. Nothing outside this folder includes it.
#pragma once

#include <QWidget>
#include <map>

#include "platform/ui/controls.h"

namespace korvane::ui {

struct BuiltControls {
  std::map<int, QWidget*> by_id;
  QWidget* first_focus = nullptr;  // the first input control, or else the default button
};

// Lays the rows out in `host`, with the Tab key following their reading order.
BuiltControls BuildControls(const Controls& rows, QWidget& host);

}  // namespace korvane::ui
