#pragma once

#include "colorlistbox.h"

#include <cstdint>
#include <functional>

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

    void clearPending() override;
    bool hasPending() const override;

    // Where the Delete key's question is asked (the document's prompter).
    void setPrompterSource(std::function<Prompter&()> source) { m_prompter = std::move(source); }

  protected:
    void onDeleteKey(int row) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<Prompter&()> m_prompter;
};

} // namespace tovanel::ui
