/*
 * Shows the favourite group's entries, with several rows selectable through Shift and Ctrl,
 * entries moved with Alt keys or by dragging, and group commands from a right-click menu. Each
 * user action is recorded in a FavoriteListRequests value and announced with pendingRequest, and
 * the dispatcher later takes the requests one at a time. The press-drag helper reports each drag
 * step through dragTo, which turns the pointer's row into an entriesDrop request, and its started
 * signal is forwarded as gestureStarted.
 */
#include "widgets/favoritelistbox.h"

#include "platform/popupchooser.h"
#include "resources/commandids.h"
#include "resources/menus.h"
#include "resources/messages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace tovanel::ui {

CFavoriteListBox::CFavoriteListBox(QWidget* parent)
    : CColorListBox(true, parent), m_drag(*this, [this](int row) { dragTo(row); }) {
    connect(&m_drag, &PressDrag::started, this, &CColorListBox::gestureStarted);
    setFocusPolicy(Qt::StrongFocus);
    setSeveralRows(true);
    // Clicks and keys with Shift or Ctrl select several entries; plain ones
    // select one, as before.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void CFavoriteListBox::keyPressEvent(QKeyEvent* event) {
    // Only Shift, Ctrl, Alt and Meta are compared, so other modifier bits such as the keypad's do
    // not stop Alt+Up from matching.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (const auto move = mods == Qt::AltModifier ? moveKindForKey(event->key()) : std::nullopt) {
        // Alt with a move key is consumed even when nothing is selected; a request is left only
        // when a row is selected.
        event->accept();
        if (selectedRow() >= 0) {
            m_requests.entriesMove = move;
            emit pendingRequest();
        }
        return;
    }
    CColorListBox::keyPressEvent(event);
}

void CFavoriteListBox::clearPending() {
    CColorListBox::clearPending();
    // The base clears the Delete key state first, then every favourite request is dropped.
    m_requests = {};
}

bool CFavoriteListBox::hasPending() const {
    return CColorListBox::hasPending() || m_requests.any();
}

void CFavoriteListBox::post(const FavoriteListRequests& r) {
    FavoriteListRequests& q = m_requests;
    // Flags only accumulate: a false in `r` never clears one that is pending. The two moves
    // replace the pending value only when they are set in `r`.
    q.removeEntry = q.removeEntry || r.removeEntry;
    q.addGroup = q.addGroup || r.addGroup;
    q.deleteGroup = q.deleteGroup || r.deleteGroup;
    q.editGroup = q.editGroup || r.editGroup;
    if (r.entriesMove)
        q.entriesMove = r.entriesMove;
    if (r.entriesDrop)
        q.entriesDrop = r.entriesDrop;
    // An empty `r` changes nothing and emits nothing.
    if (r.any())
        emit pendingRequest();
}

// The row is not used: the question and the removal cover the whole selection, and a declined
// question leaves no request.
void CFavoriteListBox::onDeleteKey(int) {
    if (askDeleteSelection(res::kAskDeleteFavoriteItem, res::kAskDeleteFavoriteItems)) {
        m_requests.removeEntry = true;
        emit pendingRequest();
    }
}

// A right click leaves the selection alone: the menu acts on the group shown.
void CFavoriteListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    // Any press ends a drag that never saw its release.
    m_drag.cancel();
    const QModelIndex index = indexAt(event->position().toPoint());
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // Shift+click on a row selects from the anchor to that row and skips the base handling.
    if (event->button() == Qt::LeftButton && index.isValid() && mods == Qt::ShiftModifier) {
        event->accept();
        setFocus(Qt::MouseFocusReason);
        extendTo(index.row());
        return;
    }
    // Other buttons, Ctrl, and presses beside the rows get the base handling.
    if (event->button() != Qt::LeftButton || mods != Qt::NoModifier || !index.isValid()) {
        CColorListBox::mousePressEvent(event);
        // Ctrl with a click toggles the row and makes it the anchor.
        if (event->button() == Qt::LeftButton && index.isValid())
            setAnchor(index.row());
        return;
    }
    setAnchor(index.row());
    // A plain press selects its row unless it is part of the selection, and
    // may start a drag of the selected entries.
    event->accept();
    setFocus(Qt::MouseFocusReason);
    // A press on a row that is already selected keeps the whole selection so it can be dragged as
    // a block; a release without a drag then narrows it to this row.
    if (!item(index.row())->isSelected()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    m_drag.press(index.row(), event->position().toPoint());
}

void CFavoriteListBox::mouseMoveEvent(QMouseEvent* event) {
    // Without a press of its own in progress, moves get the base handling.
    if (!m_drag.pressed()) {
        CColorListBox::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (event->buttons() & Qt::LeftButton)
        m_drag.move(event->position().toPoint());
}

void CFavoriteListBox::dragTo(int row) {
    // The target is clamped so the block still fits: with 10 rows and 3 selected, pointing at row
    // 9 gives 7, and the block lands on rows 7 to 9.
    const int target = std::min(row, count() - selectionCount());
    // A target equal to the first selected row posts nothing unless a drop is already pending, so
    // a drag back to its start still replaces the pending target.
    if (target != selectedRow() || m_requests.entriesDrop) {
        m_requests.entriesDrop = target;
        emit pendingRequest();
    }
}

void CFavoriteListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_drag.pressed()) {
        event->accept();
        const int pressRow = m_drag.pressRow();
        // A release that never became a drag selects the pressed row alone, if that row is still
        // in the list.
        if (!m_drag.release(event->position().toPoint()) && pressRow >= 0 && pressRow < count()) {
            selectionModel()->setCurrentIndex(model()->index(pressRow, 0),
                                              QItemSelectionModel::ClearAndSelect);
        }
        return;
    }
    // Right releases open the menu; the matching press was swallowed in mousePressEvent.
    if (event->button() != Qt::RightButton) {
        CColorListBox::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint global = viewport()->mapToGlobal(event->position().toPoint());
    // The chosen command sets its flag; closing the menu or any other choice leaves no request and
    // no signal.
    switch (popupChooser().choose(res::kListPopupMenu, 1, global, this)) {
    case res::kCmdPopupAddGroup:
        m_requests.addGroup = true;
        break;
    case res::kCmdPopupEditGroup:
        m_requests.editGroup = true;
        break;
    case res::kCmdPopupDeleteGroup:
        m_requests.deleteGroup = true;
        break;
    default:
        return;
    }
    emit pendingRequest();
}

} // namespace tovanel::ui
