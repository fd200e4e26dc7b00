/*
 * Turns the favourite entry list's Delete key and right-click menu into pending flags. Each flag
 * is raised together with pendingRequest for a dispatcher to act on. clearPending lowers these
 * four flags along with the base class's own.
 */
#include "pages/favoritelistbox.h"

#include "platform/popupchooser.h"
#include "resources/commandids.h"
#include "resources/menus.h"
#include "resources/messages.h"

#include <QMouseEvent>

namespace tovanel::ui {

CFavoriteListBox::CFavoriteListBox(QWidget* parent) : CColorListBox(true, parent) {
    // Strong focus lets the list take key presses such as Delete after a click or a Tab.
    setFocusPolicy(Qt::StrongFocus);
}

void CFavoriteListBox::clearPending() {
    CColorListBox::clearPending();
    deleteItemPending = addGroupPending = deleteGroupPending = editGroupPending = 0;
}

bool CFavoriteListBox::hasPending() const {
    return deleteItemPending != 0 || addGroupPending != 0 || deleteGroupPending != 0 || editGroupPending != 0;
}

void CFavoriteListBox::onDeleteKey(int) {
    // When no asker is set, Delete does nothing.
    if (!m_ask)
        return;
    // The flag is raised only on a yes answer. The row argument is ignored, because the dispatcher
    // acts on the selection.
    if (m_ask(res::kAskDeleteFavoriteItem)) {
        deleteItemPending = 1;
        emit pendingRequest();
    }
}

// A right click leaves the selection alone: the menu acts on the group shown.
void CFavoriteListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    CColorListBox::mousePressEvent(event);
}

void CFavoriteListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        CColorListBox::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint global = viewport()->mapToGlobal(event->position().toPoint());
    switch (popupChooser().choose(res::kListPopupMenu, 1, global, this)) {
    case res::kCmdPopupAddGroup:
        addGroupPending = 1;
        break;
    case res::kCmdPopupEditGroup:
        editGroupPending = 1;
        break;
    case res::kCmdPopupDeleteGroup:
        deleteGroupPending = 1;
        break;
    // Any other choice, including closing the menu without one, raises no flag and emits nothing.
    default:
        return;
    }
    emit pendingRequest();
}

} // namespace tovanel::ui
