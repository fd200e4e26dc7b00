#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace tovanel::ui {

// The window class a control stands for: "Edit", "ComboBox", "ListBox",
// "Static" or "Button"; empty for anything else.
QString windowClassName(const QWidget* w);

// A control's window rectangle in its parent's coordinates. A drop-down
// list's window includes the room of its dropped list, as set at creation or
// by the last moveWindow.
QRect windowRect(const QWidget* w);

// Moves and sizes a control to a window rectangle. A drop-down list keeps its
// own height and gives the rest of the rectangle to its dropped list.
void moveWindow(QWidget* w, const QRect& r);

} // namespace tovanel::ui
