#pragma once

#include "colorlistbox.h"

#include <cstdint>
#include <functional>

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

    void clearPending() override;
    bool hasPending() const override;

    // Asks the Delete key's question; the page holds the dispatcher while
    // it is open, so that no request runs under the question.
    using Asker = std::function<bool(const res::MessageText&)>;
    void setAsker(Asker ask) { m_ask = std::move(ask); }

  protected:
    void onDeleteKey(int row) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Asker m_ask;
};

} // namespace tovanel::ui
