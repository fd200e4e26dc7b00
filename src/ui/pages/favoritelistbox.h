#pragma once

#include "colorlistbox.h"

#include <cstdint>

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

  protected:
    void onDeleteKey(int row) override;
};

} // namespace tovanel::ui
