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
    if (QWidget* form = frame.centralWidget()) {
        const QSize chrome = frame.size() - form->size();
        form->setMinimumSize(form->minimumSize().boundedTo((area.size() - chrome).expandedTo(QSize(0, 0))));
    }
    frame.showMaximized();
}

} // namespace tovanel::ui
