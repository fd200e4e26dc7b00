#pragma once

#include "widgets/colorlistbox.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tovanel::res {
struct MessageText;
}

namespace tovanel::ui {

// The favourite group's entries (control 1048). Drawn as the service list; its
// requests wait in four flags for the dispatcher.
class CFavoriteListBox final : public CColorListBox {
    Q_OBJECT
  public:
    explicit CFavoriteListBox(QWidget* parent = nullptr);

    std::int32_t deleteItemPending = 0;
    std::int32_t addGroupPending = 0;
    std::int32_t deleteGroupPending = 0;
    std::int32_t editGroupPending = 0;
    // Alt+Up 1, Alt+Down 2 on the selected entries.
    std::int32_t entriesMove = 0;
    // A drag of the selected entries: the first to row entriesDropRow.
    bool entriesDragged = false;
    std::int32_t entriesDropRow = -1;
    // Counts the drags: the moves of one drag share its number, so they make
    // one undo step.
    std::uint32_t dragSerial = 0;

    // Shift and Ctrl select several rows, Ctrl+A all (selectedRows(),
    // selectRows() and selectionCount() of the list box).

    void clearPending() override;
    bool hasPending() const override;

    // Asks the Delete key's question; the page holds the dispatcher while
    // it is open, so that no request runs under the question.
    using Asker = std::function<bool(const res::MessageText&)>;
    void setAsker(Asker ask) { m_ask = std::move(ask); }

  protected:
    void onDeleteKey(int row) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Asker m_ask;
    // A plain press on a row: a drag moves the selected entries, a release
    // without one selects that row alone.
    bool m_dragPress = false;
    bool m_dragging = false;
    int m_pressRow = -1;
};

} // namespace tovanel::ui
