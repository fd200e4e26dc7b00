/*
 * Carries out the requests the list controls leave pending, one per queued turn. requestDispatch
 * posts at most one queued call, guarded by m_posted. That call runs DispatchPendingActions, which
 * does nothing while a turn runs, while held or during a transfer; otherwise it runs runChecks and
 * posts again if anything is still pending. runChecks takes requests in a fixed order: drags first
 * without ending the turn, then the service-list, favourite-list, special-list and TP-list
 * requests, stopping at the first found. Holds nest by count, and the last release posts a turn if
 * requests piled up meanwhile.
 */
#include "commands/dispatcher.h"

#include "pages/favoritepage.h"
#include "pages/satellitepage.h"
#include "pages/servicepage.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QMetaObject>

namespace tovanel::ui {

PendingDispatcher::PendingDispatcher(CTovanelView& view, SatellitePage& satellites, ServicePage& services,
                                     FavoritePage& favorites)
    : QObject(&view), m_view(view), m_satellites(satellites), m_services(services), m_favorites(favorites) {}

void PendingDispatcher::requestDispatch() {
    // Further requests before the queued call runs fold into that one call.
    if (m_posted)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before dispatching, so a request raised during this turn can post the next
            // call.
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
    // A release with no hold taken is ignored, so m_holds never goes below zero; only the release
    // that brings it to zero may post.
    if (m_holds > 0 && --m_holds == 0 && anyPending())
        requestDispatch();
}

DispatchTurn PendingDispatcher::DispatchPendingActions() {
    // The turn that is running, or the transfer's end, posts again.
    if (m_running || m_holds > 0 || m_view.transferRunning())
        return {};
    // Set around runChecks, so a queued call reached from a nested event loop inside a check
    // returns an empty turn instead of nesting.
    m_running = true;
    const DispatchTurn turn = runChecks();
    m_running = false;
    // Checks 2 to 12 carry out at most one request per turn, so the rest are taken one per pass of
    // the event loop through this repost.
    if (anyPending())
        requestDispatch();
    return turn;
}

DispatchTurn PendingDispatcher::runChecks() {
    DispatchTurn turn;
    CServiceListBox& list = m_view.serviceList();
    ServicePage& services = m_services;
    // Empty when the page shown has no service table; requests are then still taken, and so
    // cleared, and the turn still reports the action without dispatching it.
    const std::optional<ServiceKind> kind = services.shownKind();

    // 1. Drag: never ends the turn.
    if (const auto step = list.takeDragStep()) {
        turn.dragged = true;
        // A drag step whose two rows are the same is taken but calls nothing.
        if (kind && step->first != step->second)
            services.dispatchDrag(*kind, step->first, step->second);
    }
    // 1b. A step of a drag of several rows: never ends the turn either.
    if (const std::optional<int> row = list.take(&ServiceListRequests::blockDrop)) {
        turn.dragged = true;
        if (kind)
            services.dispatchBlockDrag(*kind, *row);
    }
    // 2-5. Requests of the service list; dropped on pages without a service table.
    if (const std::optional<std::string> name = list.take(&ServiceListRequests::rename)) {
        if (kind)
            services.dispatchRename(*kind, *name);
        turn.action = PendingAction::Rename;
        return turn;
    }
    if (list.take(&ServiceListRequests::remove)) {
        if (kind)
            services.dispatchDelete(*kind);
        turn.action = PendingAction::DeleteService;
        return turn;
    }
    // take yields 0 when no sort is pending; a mode outside 1..4 is taken and reported as Sort
    // without sorting, so mode 7 gives action Sort and no call.
    if (const int mode = list.take(&ServiceListRequests::sort); mode != 0) {
        if (kind && mode >= 1 && mode <= 4)
            services.dispatchSort(*kind, mode);
        turn.action = PendingAction::Sort;
        return turn;
    }
    if (const int cmd = list.take(&ServiceListRequests::clip); cmd != 0) {
        if (kind && cmd >= 1 && cmd <= 3)
            services.dispatchClipboard(*kind, cmd);
        turn.action = PendingAction::Clipboard;
        return turn;
    }
    if (const auto move = list.take(&ServiceListRequests::selectionMove)) {
        if (kind)
            services.dispatchSelectionMove(*kind, *move);
        turn.action = PendingAction::SelectionMove;
        return turn;
    }
    if (list.take(&ServiceListRequests::moveTo)) {
        if (kind)
            services.OnMoveToPosition();
        turn.action = PendingAction::MoveToPosition;
        return turn;
    }
    if (const std::optional<int> group = list.take(&ServiceListRequests::addToGroup)) {
        if (kind)
            services.dispatchAddToGroup(*kind, *group);
        turn.action = PendingAction::AddToFavoriteGroup;
        return turn;
    }
    // 6-9. Requests of the favourite list.
    CFavoriteListBox& fav = m_view.favoriteList();
    FavoritePage& favorites = m_favorites;
    if (fav.take(&FavoriteListRequests::removeEntry)) {
        favorites.dispatchRemoveEntry();
        turn.action = PendingAction::RemoveFavoriteItem;
        return turn;
    }
    if (fav.take(&FavoriteListRequests::addGroup)) {
        favorites.dispatchAddGroup();
        turn.action = PendingAction::AddFavoriteGroup;
        return turn;
    }
    if (fav.take(&FavoriteListRequests::deleteGroup)) {
        favorites.dispatchDeleteGroup();
        turn.action = PendingAction::DeleteFavoriteGroup;
        return turn;
    }
    if (fav.take(&FavoriteListRequests::editGroup)) {
        favorites.dispatchEditGroup();
        turn.action = PendingAction::EditFavoriteGroup;
        return turn;
    }
    // Both favourite fields are taken before the test, so one turn clears both; the drop is
    // applied before the move, and only on the favourite page.
    const auto entriesMove = fav.take(&FavoriteListRequests::entriesMove);
    const auto entriesDrop = fav.take(&FavoriteListRequests::entriesDrop);
    if (entriesMove || entriesDrop) {
        if (m_view.viewPage() == kPageFavorite) {
            if (entriesDrop)
                favorites.dispatchEntriesDrag(*entriesDrop);
            if (entriesMove)
                favorites.dispatchEntriesMove(*entriesMove);
        }
        turn.action = PendingAction::FavoriteEntriesMove;
        return turn;
    }
    // 10, 11. Delete in a special-service list; the placeholder row counts for nothing.
    const auto special = [&](CColorListBox& l, ServiceKind k, PendingAction a) {
        l.takeDeleteKey();
        if (l.realRows() > 0)
            m_satellites.dispatchSpecialDelete(k);
        turn.action = a;
    };
    // TV comes before radio, so a radio delete left at the same time waits for the next turn.
    if (m_view.specialTvList().deleteKeyPending()) {
        special(m_view.specialTvList(), ServiceKind::Tv, PendingAction::SpecialTvDelete);
        return turn;
    }
    if (m_view.specialRadioList().deleteKeyPending()) {
        special(m_view.specialRadioList(), ServiceKind::Radio, PendingAction::SpecialRadioDelete);
        return turn;
    }
    // 12. Delete in the TP list.
    CColorListBox& tp = m_view.tpList();
    if (tp.takeDeleteKey()) {
        // With no row selected the key is consumed and nothing is deleted.
        if (tp.selectedRow() >= 0)
            m_satellites.dispatchTpDelete();
        turn.action = PendingAction::TpDelete;
        return turn;
    }
    // Nothing but perhaps a drag was found: action stays None.
    return turn;
}

} // namespace tovanel::ui
