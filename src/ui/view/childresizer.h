#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

namespace tovanel::ui {

// Rescales a window's children when the window's size changes, from the
// rectangles they had when captured.
class CChildResizer final {
  public:
    enum Flags : int {
        kKeepExtent = 1, // keep the captured width or height
        kKeepPlace = 2,  // keep the captured position and extent
        kAnchorFar = 4,  // follow the right or bottom edge instead of scaling
    };

    struct Child {
        int left, top, right, bottom; // client coordinates at capture
        QPointer<QWidget> wnd;
        int hFlags = 0;
        int vFlags = 0;
    };

    // Every drop-down list among the first children gets this much more
    // height: its window includes the room of its dropped list.
    static constexpr int kDropDownExtra = 200;
    static constexpr int kDropDownChildren = 6;

    void Capture(QWidget* window);
    void SetClassFlags(const QString& className, int hFlags, int vFlags);
    // Lays the children out for the window's current size.
    void OnSize();

    // One axis: the new low and high edges of a child.
    static void scaleAxis(int lo, int hi, int flags, double scale, int delta, int& newLo, int& newHi);
    // A child's new window rectangle for the given sizes.
    static QRect childRect(const Child& c, QSize captured, QSize current, bool extraHeight);

    const std::vector<Child>& children() const { return m_children; }
    QSize capturedSize() const { return m_captured; }

  private:
    QPointer<QWidget> m_window;
    QSize m_captured;
    std::vector<Child> m_children;
};

} // namespace tovanel::ui
