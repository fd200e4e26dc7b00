/*
 * Records the rectangle of each direct child widget and the window's size once. On every resize it
 * recomputes each child's rectangle from those captured values, never from the child's current
 * geometry, so rounding does not build up. Per-class flags, set after Capture, choose on each axis
 * between scaling, keeping the extent, keeping the place and following the far edge.
 */
#include "view/childresizer.h"

#include "platform/windowgeometry.h"

namespace tovanel::ui {

void CChildResizer::Capture(QWidget* window) {
    // Capture drops any earlier children. With a null window the resizer stays empty and OnSize
    // does nothing.
    m_children.clear();
    m_window = window;
    if (!window)
        return;
    m_captured = window->size();
    for (QObject* o : window->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // A widget that keeps its own geometry (the table page over the form)
        // is not one of the form's children.
        if (!w || w->isWindow() || w->property("keepsOwnGeometry").toBool())
            continue;
        const QRect r = windowRect(w);
        m_children.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), w, 0, 0});
    }
}

void CChildResizer::SetClassFlags(const QString& className, int hFlags, int vFlags) {
    // Class names are compared on at most 200 characters. Capture resets the flags to 0, so they
    // must be set after it.
    const QString wanted = className.left(200);
    for (Child& c : m_children)
        if (c.wnd && windowClassName(c.wnd).left(200) == wanted) {
            c.hFlags = hFlags;
            c.vFlags = vFlags;
        }
}

void CChildResizer::scaleAxis(int lo, int hi, int flags, double scale, int delta, int& newLo, int& newHi) {
    // Example: a window grows from 400 to 600 wide (scale 1.5, delta 200) with a child at
    // 100..180. No flags gives 150..270, kKeepExtent gives 150..230, kAnchorFar gives 150..380,
    // both together give 300..380, and kKeepPlace alone gives 100..270.
    if (flags & kKeepPlace)
        newLo = lo;
    else if ((flags & kKeepExtent) && (flags & kAnchorFar))
        newLo = lo + delta;
    else
        newLo = static_cast<int>(lo * scale);
    if (flags & kAnchorFar)
        newHi = hi + delta;
    else if (flags & kKeepExtent)
        newHi = newLo + (hi - lo);
    else
        newHi = static_cast<int>(hi * scale);
}

QRect CChildResizer::childRect(const Child& c, QSize captured, QSize current, bool extraHeight) {
    // A zero captured dimension leaves that axis unscaled instead of dividing by zero.
    const double sx = captured.width() ? static_cast<double>(current.width()) / captured.width() : 1.0;
    const double sy = captured.height() ? static_cast<double>(current.height()) / captured.height() : 1.0;
    int left, right, top, bottom;
    scaleAxis(c.left, c.right, c.hFlags, sx, current.width() - captured.width(), left, right);
    scaleAxis(c.top, c.bottom, c.vFlags, sy, current.height() - captured.height(), top, bottom);
    // The extra height reaches moveWindow, where a combo box keeps its own height and turns the
    // rest into rows of its dropped list.
    return QRect(left, top, right - left, bottom - top + (extraHeight ? kDropDownExtra : 0));
}

void CChildResizer::OnSize() {
    if (!m_window)
        return;
    const QSize current = m_window->size();
    // Only the first kDropDownChildren captured children, in Qt's child order, get the extra
    // height. Children destroyed since capture are skipped through their QPointer.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        const Child& c = m_children[i];
        if (c.wnd)
            moveWindow(c.wnd, childRect(c, m_captured, current, i < kDropDownChildren));
    }
}

} // namespace tovanel::ui
