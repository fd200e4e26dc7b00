#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <cstdint>
#include <functional>

class QListWidget;

namespace tovanel::ui {

// A fresh number for a gesture (a press that becomes a drag). One counter
// for the whole editor: two gestures never share a number, whichever lists
// they happen in, so they never merge into one undo step.
std::uint32_t nextGesture();

// The press-then-drag of a selection in a list box, shared by the service
// and the favourite lists: a press on a row, a drag once the pointer reaches
// another row, and autoscroll while the pointer is above or below the rows.
// Each step of the drag calls `dragTo` with the row under the pointer.
class PressDrag final : public QObject {
    Q_OBJECT
  public:
    PressDrag(QListWidget& list, std::function<void(int row)> dragTo);

    void press(int row, const QPoint& viewportPoint);
    // A pointer move with the left button down.
    void move(const QPoint& viewportPoint);
    // The release: the last step lands where the pointer is. True when the
    // press became a drag.
    bool release(const QPoint& viewportPoint);
    void cancel();

    bool pressed() const { return m_pressed; }
    bool dragging() const { return m_dragging; }
    int pressRow() const { return m_pressRow; }
    // The gesture number of the drag under way (or the last one).
    std::uint32_t gesture() const { return m_gesture; }

    // The row under a point of the viewport, clamped to the rows shown; -1
    // for an empty list.
    static int rowAtClamped(const QListWidget& list, const QPoint& viewportPoint);

  signals:
    // The press became a drag with this gesture number.
    void started(std::uint32_t gesture);

  private:
    void autoScroll();

    QListWidget& m_list;
    std::function<void(int)> m_dragTo;
    QTimer m_scroll;
    QPoint m_lastPointer;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_pressRow = -1;
    std::uint32_t m_gesture = 0;
};

} // namespace tovanel::ui
