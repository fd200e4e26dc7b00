/*
 * Maps Qt controls onto window-class names and window rectangles, and moves controls back from
 * such rectangles. A combo box stores the full height it was given in a dynamic property, so
 * windowRect returns what the last moveWindow set rather than the shorter box on screen.
 */
#include "platform/windowgeometry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tovanel::ui {

namespace {
// Dynamic property holding the full requested height of a combo box.
constexpr char kWindowHeight[] = "tovanelWindowHeight";
}

QString windowClassName(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w))
        return QStringLiteral("Edit");
    if (qobject_cast<const QComboBox*>(w))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QListWidget*>(w))
        return QStringLiteral("ListBox");
    if (qobject_cast<const QLabel*>(w))
        return QStringLiteral("Static");
    // A group box is classed as a button, like check boxes and push buttons.
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w))
        return QStringLiteral("Button");
    return {};
}

QRect windowRect(const QWidget* w) {
    QRect r = w->geometry();
    if (qobject_cast<const QComboBox*>(w)) {
        const QVariant h = w->property(kWindowHeight);
        // A combo box that was never moved has no recorded height, so its actual geometry is
        // returned.
        if (h.isValid())
            r.setHeight(h.toInt());
    }
    return r;
}

void moveWindow(QWidget* w, const QRect& r) {
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) {
        w->setGeometry(r);
        w->update();
        return;
    }
    combo->setProperty(kWindowHeight, r.height());
    const int own = combo->sizeHint().height();
    // Example: a 200-high rectangle with a 24-high size hint gives a 24-high box; with a font
    // height of 14 a row is 16, so (200 - 24) / 16 = 11 visible items.
    const int boxHeight = r.height() < own ? r.height() : own;
    combo->setGeometry(r.x(), r.y(), r.width(), boxHeight);
    // The dropped list gets the rest of the window, at least one row.
    const int row = combo->fontMetrics().height() + 2;
    const int rows = (r.height() - boxHeight) / (row > 0 ? row : 1);
    combo->setMaxVisibleItems(rows > 1 ? rows : 1);
    combo->update();
}

} // namespace tovanel::ui
