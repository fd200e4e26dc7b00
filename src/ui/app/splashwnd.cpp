/*
 * Shows a start-up picture in a frameless window sized to it, centred on the primary screen's
 * available area. At most one exists at a time, recorded in `splashInstance`. HideSplash ends it,
 * called either by its own timer or by FilterSplashInput on the first key or mouse press, which is
 * swallowed. The destructor clears the static pointer only while it still points at this object.
 */
#include "app/splashwnd.h"

#include "app/pictures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace tovanel::ui {

CSplashWnd::CSplashWnd(QWidget* owner, QPixmap picture)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(std::move(picture)),
      m_owner(owner) {
    // The picture fills every pixel of the fixed-size window, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
}

CSplashWnd::~CSplashWnd() {
    if (splashInstance == this)
        splashInstance = nullptr;
}

void CSplashWnd::ShowSplash(QWidget* parent) {
    // Nothing happens when the splash is disabled, already up, or has no picture.
    if (!splashEnabled || splashInstance)
        return;
    QPixmap picture = splashPicture();
    if (picture.isNull())
        return;
    auto* splash = new CSplashWnd(parent, std::move(picture));
    splashInstance = splash;
    // Centred on the screen: the owner is not shown yet.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        splash->move(area.center() - QPoint(splash->width() / 2, splash->height() / 2));
    }
    // Kept so that timerInterval() can report the period while the timer runs.
    splash->m_timerInterval = kSplashMilliseconds;
    splash->m_timer.start(kSplashMilliseconds, splash);
    splash->show();
    splash->repaint();
}

void CSplashWnd::HideSplash() {
    CSplashWnd* splash = splashInstance;
    if (!splash)
        return;
    // Cleared first, so input is no longer swallowed and a second call returns at once.
    splashInstance = nullptr;
    QPointer<QWidget> owner = splash->m_owner;
    splash->m_timer.stop();
    splash->hide();
    // Deleted once control is back in the event loop, as this may run inside
    // one of its own handlers.
    splash->deleteLater();
    // The owner may have been destroyed meanwhile; the guarded pointer is then null.
    if (owner)
        owner->repaint();
}

bool CSplashWnd::FilterSplashInput(QEvent* event) {
    if (!splashInstance)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Keep the key away from shortcuts; its key press closes the splash.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        // The press that ends the splash is consumed and never reaches its target.
        HideSplash();
        return true;
    default:
        return false;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void CSplashWnd::timerEvent(QTimerEvent* event) {
    // Events from any other timer are ignored.
    if (event->timerId() == m_timer.timerId())
        HideSplash();
}

} // namespace tovanel::ui
