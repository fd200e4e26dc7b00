#pragma once

#include <QString>

class QWidget;

namespace tovanel::ui {

// The main window's side of the status reports: a short message on what a
// command did, and the name of the file the list belongs to.
class StatusReceiver {
  public:
    virtual ~StatusReceiver() = default;
    virtual void showOutcome(const QString& text) = 0;
    // An empty path: the list has no file (read from the receiver).
    virtual void showFileName(const QString& path) = 0;
};

// Tell the window that holds `from`; nothing happens when it is not a
// StatusReceiver (a page tested on its own).
void reportOutcome(const QWidget* from, const QString& text);
void reportFileName(const QWidget* from, const QString& path);

} // namespace tovanel::ui
