#include "pages/favoritelistbox.h"

namespace tovanel::ui {

CFavoriteListBox::CFavoriteListBox(QWidget* parent) : CColorListBox(true, parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void CFavoriteListBox::clearPending() {
    CColorListBox::clearPending();
    deleteItemPending = addGroupPending = deleteGroupPending = editGroupPending = 0;
}

bool CFavoriteListBox::hasPending() const {
    return deleteItemPending != 0 || addGroupPending != 0 || deleteGroupPending != 0 || editGroupPending != 0;
}

// The question and deleteItemPending come with the favourite list's own behaviour.
void CFavoriteListBox::onDeleteKey(int) {}

} // namespace tovanel::ui
