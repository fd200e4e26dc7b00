#pragma once

#include "colorlistbox.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tovanel {
class Prompter;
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

    // The selected rows, ascending; Shift and Ctrl select several, Ctrl+A all.
    std::vector<int> selectedRows() const;
    int selectionCount() const { return static_cast<int>(selectedRows().size()); }
    // Selects exactly these rows quietly, `current` the row with the focus.
    void selectRows(const std::vector<int>& rows, int current);

    void clearPending() override;
    bool hasPending() const override;

    // Where the Delete key's question is asked (the document's prompter).
    void setPrompterSource(std::function<Prompter&()> source) { m_prompter = std::move(source); }

  protected:
    void onDeleteKey(int row) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<Prompter&()> m_prompter;
    // A plain press on a row: a drag moves the selected entries, a release
    // without one selects that row alone.
    bool m_dragPress = false;
    bool m_dragging = false;
    int m_pressRow = -1;
};

} // namespace tovanel::ui
