#include "app/screenfit.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

namespace tovanel::ui {

void showOnScreen(QMainWindow& frame) {
    const QScreen* screen = frame.screen() ? frame.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        frame.show();
        return;
    }
    const QRect area = screen->availableGeometry();
    // Before the first show the window manager has not framed the window
    // yet; count a title bar so that a window that only just fits does not
    // lose its menu bar under the screen's edge.
    QSize outer = frame.frameGeometry().size();
    if (outer == frame.size())
        outer.rheight() += frame.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (outer.width() <= area.width() && outer.height() <= area.height()) {
        frame.show();
        return;
    }
    // The form's minimum size would keep the window beyond the screen; the
    // room the screen leaves it is the most it can ask for now.
    if (QWidget* central = frame.centralWidget()) {
        const QSize room = (area.size() - (frame.size() - central->size())).expandedTo(QSize(0, 0));
        // The form may stand inside the central widget (beside another list):
        // its own minimum gives way too.
        for (QWidget* w : central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->setMinimumSize(w->minimumSize().boundedTo(room));
        central->setMinimumSize(central->minimumSize().boundedTo(room));
    }
    frame.showMaximized();
}

} // namespace tovanel::ui
