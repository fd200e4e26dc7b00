#include "commands/dispatcher.h"

#include "widgets/favoritelistbox.h"
#include "pages/favoritepage.h"
#include "pages/satellitepage.h"
#include "widgets/servicelistbox.h"
#include "pages/servicepage.h"
#include "view/tovanelview.h"

#include <QMetaObject>

namespace tovanel::ui {

PendingDispatcher::PendingDispatcher(CTovanelView& view) : QObject(&view), m_view(view) {}

void PendingDispatcher::requestDispatch() {
    if (m_posted)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_posted = false;
            DispatchPendingActions();
        },
        Qt::QueuedConnection);
}

bool PendingDispatcher::anyPending() const {
    return m_view.serviceList().hasPending() || m_view.favoriteList().hasPending() ||
           m_view.specialTvList().hasPending() || m_view.specialRadioList().hasPending() ||
           m_view.tpList().hasPending();
}

void PendingDispatcher::clearAll() {
    m_view.serviceList().clearPending();
    m_view.favoriteList().clearPending();
    m_view.specialTvList().clearPending();
    m_view.specialRadioList().clearPending();
    m_view.tpList().clearPending();
}

void PendingDispatcher::release() {
    if (m_holds > 0 && --m_holds == 0 && anyPending())
        requestDispatch();
}

DispatchTurn PendingDispatcher::DispatchPendingActions() {
    // The turn that is running, or the transfer's end, posts again.
    if (m_running || m_holds > 0 || m_view.transferRunning())
        return {};
    m_running = true;
    const DispatchTurn turn = runChecks();
    m_running = false;
    if (anyPending())
        requestDispatch();
    return turn;
}

DispatchTurn PendingDispatcher::runChecks() {
    DispatchTurn turn;
    CServiceListBox& list = m_view.serviceList();
    ServicePage& services = m_view.servicePage();
    const std::optional<ServiceKind> kind = services.shownKind();

    // 1. Drag: never ends the turn.
    if (list.moved) {
        list.moved = false;
        turn.dragged = true;
        if (kind && list.dragSource != list.dropTarget)
            services.dispatchDrag(*kind, list.dragSource, list.dropTarget);
        list.dragSource = list.dropTarget;
    }
    // 1b. A step of a drag of several rows: never ends the turn either.
    if (list.blockMoved) {
        list.blockMoved = false;
        turn.dragged = true;
        if (kind)
            services.dispatchBlockDrag(*kind, list.blockDropRow);
    }
    // 2-5. Requests of the service list; dropped on pages without a service table.
    if (list.nameEdited) {
        list.nameEdited = false;
        if (kind)
            services.dispatchRename(*kind);
        turn.action = PendingAction::Rename;
        return turn;
    }
    if (list.deletePending) {
        list.deletePending = false;
        if (kind)
            services.dispatchDelete(*kind);
        turn.action = PendingAction::DeleteService;
        return turn;
    }
    if (list.sortMode != 0) {
        const int mode = list.sortMode;
        list.sortMode = 0;
        if (kind && mode >= 1 && mode <= 4)
            services.dispatchSort(*kind, mode);
        turn.action = PendingAction::Sort;
        return turn;
    }
    if (list.clipCmd != 0) {
        const int cmd = list.clipCmd;
        list.clipCmd = 0;
        if (kind && cmd >= 1 && cmd <= 3)
            services.dispatchClipboard(*kind, cmd);
        turn.action = PendingAction::Clipboard;
        return turn;
    }
    if (list.selectionMove != 0) {
        const int code = list.selectionMove;
        list.selectionMove = 0;
        if (kind)
            services.dispatchSelectionMove(*kind, code);
        turn.action = PendingAction::SelectionMove;
        return turn;
    }
    if (list.moveToPending) {
        list.moveToPending = false;
        if (kind)
            services.OnMoveToPosition();
        turn.action = PendingAction::MoveToPosition;
        return turn;
    }
    if (list.addToGroup != 0) {
        const int group = list.addToGroup - 1;
        list.addToGroup = 0;
        if (kind)
            services.dispatchAddToGroup(*kind, group);
        turn.action = PendingAction::AddToFavoriteGroup;
        return turn;
    }
    // 6-9. Requests of the favourite list.
    CFavoriteListBox& fav = m_view.favoriteList();
    FavoritePage& favorites = m_view.favoritePage();
    if (fav.deleteItemPending) {
        fav.deleteItemPending = 0;
        favorites.dispatchRemoveEntry();
        turn.action = PendingAction::RemoveFavoriteItem;
        return turn;
    }
    if (fav.addGroupPending) {
        fav.addGroupPending = 0;
        favorites.dispatchAddGroup();
        turn.action = PendingAction::AddFavoriteGroup;
        return turn;
    }
    if (fav.deleteGroupPending) {
        fav.deleteGroupPending = 0;
        favorites.dispatchDeleteGroup();
        turn.action = PendingAction::DeleteFavoriteGroup;
        return turn;
    }
    if (fav.editGroupPending) {
        fav.editGroupPending = 0;
        favorites.dispatchEditGroup();
        turn.action = PendingAction::EditFavoriteGroup;
        return turn;
    }
    if (fav.entriesMove != 0 || fav.entriesDragged) {
        const int code = fav.entriesMove;
        const bool dragged = fav.entriesDragged;
        fav.entriesMove = 0;
        fav.entriesDragged = false;
        if (m_view.m_viewPage == kPageFavorite) {
            if (dragged)
                favorites.dispatchEntriesDrag(fav.entriesDropRow);
            if (code != 0)
                favorites.dispatchEntriesMove(code);
        }
        turn.action = PendingAction::FavoriteEntriesMove;
        return turn;
    }
    // 10, 11. Delete in a special-service list; the placeholder row counts for nothing.
    const auto special = [&](CColorListBox& l, ServiceKind k, PendingAction a) {
        l.deleteKey = 0;
        if (l.realRows > 0)
            services.dispatchSpecialDelete(k);
        turn.action = a;
    };
    if (m_view.specialTvList().deleteKey) {
        special(m_view.specialTvList(), ServiceKind::Tv, PendingAction::SpecialTvDelete);
        return turn;
    }
    if (m_view.specialRadioList().deleteKey) {
        special(m_view.specialRadioList(), ServiceKind::Radio, PendingAction::SpecialRadioDelete);
        return turn;
    }
    // 12. Delete in the TP list.
    CColorListBox& tp = m_view.tpList();
    if (tp.deleteKey) {
        tp.deleteKey = 0;
        if (tp.selectedRow() >= 0)
            m_view.satellitePage().dispatchTpDelete();
        turn.action = PendingAction::TpDelete;
        return turn;
    }
    return turn;
}

} // namespace tovanel::ui
