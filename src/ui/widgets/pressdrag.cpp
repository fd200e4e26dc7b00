/*
 * Tracks a press on a list row, its turning into a drag, and timed autoscroll, and reports rows
 * through the dragTo callback. The owning list calls press, move and release, or cancel, from its
 * mouse handlers. The first move onto another row starts the drag, takes a new gesture number and
 * starts the scroll timer.
 */
#include "widgets/pressdrag.h"

#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

namespace tovanel::ui {

std::uint32_t nextGesture() {
    // Starts at 0, so the first gesture is 1 and 0 stays the value before any drag.
    static std::uint32_t serial = 0;
    return ++serial;
}

PressDrag::PressDrag(QListWidget& list, std::function<void(int)> dragTo)
    : QObject(&list), m_list(list), m_dragTo(std::move(dragTo)) {
    // The timer fires every 40 ms while a drag lasts; release and cancel stop it.
    m_scroll.setInterval(40);
    connect(&m_scroll, &QTimer::timeout, this, [this] { autoScroll(); });
}

int PressDrag::rowAtClamped(const QListWidget& list, const QPoint& p) {
    if (list.count() == 0)
        return -1;
    const QWidget* port = list.viewport();
    // y is held inside the viewport and x one pixel inside its edges, so a pointer outside the
    // list still finds a row when one is there.
    const int y = std::clamp(p.y(), 0, std::max(0, port->height() - 1));
    const QModelIndex index = list.indexAt(QPoint(std::max(1, std::min(p.x(), port->width() - 2)), y));
    // With no item under the clamped point, as in a short list, the lower half maps to the last
    // row and the upper half to row 0: in a 200-pixel viewport with three 20-pixel rows, y=150
    // gives the last row.
    if (index.isValid())
        return index.row();
    // Below the last row (a short list) or beside the rows.
    return y > port->height() / 2 ? list.count() - 1 : 0;
}

void PressDrag::press(int row, const QPoint& p) {
    m_pressed = true;
    m_dragging = false;
    m_pressRow = row;
    m_lastPointer = p;
}

void PressDrag::move(const QPoint& p) {
    if (!m_pressed)
        return;
    m_lastPointer = p;
    const int row = rowAtClamped(m_list, p);
    if (row < 0)
        return;
    if (!m_dragging) {
        // Moves within the pressed row do not start a drag; once dragging, every move reports its
        // row, even the same row again.
        if (row == m_pressRow)
            return;
        m_dragging = true;
        m_gesture = nextGesture();
        emit started(m_gesture);
        m_scroll.start();
    }
    m_dragTo(row);
}

bool PressDrag::release(const QPoint& p) {
    const bool dragged = m_pressed && m_dragging;
    m_scroll.stop();
    // The drag ends where the pointer is, also after an autoscroll.
    if (dragged)
        if (const int row = rowAtClamped(m_list, p); row >= 0)
            m_dragTo(row);
    m_pressed = m_dragging = false;
    return dragged;
}

void PressDrag::cancel() {
    m_scroll.stop();
    m_pressed = m_dragging = false;
}

void PressDrag::autoScroll() {
    if (!m_dragging)
        return;
    const int y = m_lastPointer.y();
    QScrollBar* bar = m_list.verticalScrollBar();
    // Scrolls one step per tick only while the pointer is above or below the viewport, then
    // reports the row now at that edge.
    if (y < 0)
        bar->setValue(bar->value() - bar->singleStep());
    else if (y >= m_list.viewport()->height())
        bar->setValue(bar->value() + bar->singleStep());
    else
        return;
    if (const int row = rowAtClamped(m_list, m_lastPointer); row >= 0)
        m_dragTo(row);
}

} // namespace tovanel::ui
