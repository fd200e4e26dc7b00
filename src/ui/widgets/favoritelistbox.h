#pragma once

#include "widgets/colorlistbox.h"
#include "widgets/listrequests.h"
#include "widgets/pressdrag.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tovanel::res {
struct MessageText;
}

namespace tovanel::ui {

// The favourite group's entries (control 1048). Drawn as the service list; its
// requests wait for the dispatcher.
class CFavoriteListBox final : public CColorListBox {
    Q_OBJECT
  public:
    explicit CFavoriteListBox(QWidget* parent = nullptr);

    // ---- Requests for the dispatcher ----------------------------------------
    const FavoriteListRequests& requests() const { return m_requests; }
    // Leaves requests, as the user's keys, drags and menus do: every request
    // set in `r` replaces the one pending.
    void post(const FavoriteListRequests& r);
    // Hands one request over and clears it.
    template <class T> T take(T FavoriteListRequests::*slot) { return std::exchange(m_requests.*slot, T{}); }
    // The gesture of the drag under way: its moves make one undo step.
    std::uint32_t gesture() const { return m_drag.gesture(); }

    // Shift and Ctrl select several rows, Ctrl+A all (selectedRows(),
    // selectRows() and selectionCount() of the list box).

    void clearPending() override;
    bool hasPending() const override;

  protected:
    void onDeleteKey(int row) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void dragTo(int row);

    // A plain press on a row: a drag moves the selected entries, a release
    // without one selects that row alone.
    PressDrag m_drag;
    FavoriteListRequests m_requests;
};

} // namespace tovanel::ui
