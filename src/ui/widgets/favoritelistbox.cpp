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

CFavoriteListBox::CFavoriteListBox(QWidget* parent) : CColorListBox(true, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Clicks and keys with Shift or Ctrl select several entries; plain ones
    // select one, as before.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void CFavoriteListBox::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::AltModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        event->accept();
        if (selectedRow() >= 0) {
            entriesMove = event->key() == Qt::Key_Up ? 1 : 2;
            emit pendingRequest();
        }
        return;
    }
    CColorListBox::keyPressEvent(event);
}

void CFavoriteListBox::clearPending() {
    CColorListBox::clearPending();
    deleteItemPending = addGroupPending = deleteGroupPending = editGroupPending = 0;
    entriesMove = 0;
    entriesDragged = false;
    entriesDropRow = -1;
}

bool CFavoriteListBox::hasPending() const {
    return deleteItemPending != 0 || addGroupPending != 0 || deleteGroupPending != 0 ||
           editGroupPending != 0 || entriesMove != 0 || entriesDragged;
}

void CFavoriteListBox::onDeleteKey(int) {
    if (!m_ask)
        return;
    const int n = selectionCount();
    // Several entries: one question naming the count.
    const std::string many =
        n > 1 ? res::withCount(res::kAskDeleteFavoriteItems, static_cast<std::size_t>(n)) : std::string();
    const res::MessageText question = n > 1 ? res::MessageText{many, res::kAskDeleteFavoriteItems.caption,
                                                               res::kAskDeleteFavoriteItems.icon}
                                            : res::kAskDeleteFavoriteItem;
    if (m_ask(question)) {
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
    m_dragPress = m_dragging = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == Qt::NoModifier;
    if (event->button() != Qt::LeftButton || !plain || !index.isValid()) {
        CColorListBox::mousePressEvent(event);
        return;
    }
    // A plain press selects its row unless it is part of the selection, and
    // may start a drag of the selected entries.
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (!item(index.row())->isSelected()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    m_dragPress = true;
    m_pressRow = index.row();
    ++dragSerial;
}

void CFavoriteListBox::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragPress) {
        CColorListBox::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (!(event->buttons() & Qt::LeftButton) || count() == 0)
        return;
    const QPoint p = event->position().toPoint();
    const int y = std::clamp(p.y(), 0, std::max(0, viewport()->height() - 1));
    const QModelIndex index = indexAt(QPoint(2, y));
    const int row = index.isValid() ? index.row() : (y > viewport()->height() / 2 ? count() - 1 : 0);
    if (!m_dragging && row == m_pressRow)
        return;
    m_dragging = true;
    const int target = std::min(row, count() - selectionCount());
    if (target != selectedRow() || entriesDragged) {
        entriesDropRow = target;
        entriesDragged = true;
        emit pendingRequest();
    }
}

void CFavoriteListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_dragPress) {
        event->accept();
        if (!m_dragging && m_pressRow >= 0 && m_pressRow < count()) {
            selectionModel()->setCurrentIndex(model()->index(m_pressRow, 0),
                                              QItemSelectionModel::ClearAndSelect);
        }
        m_dragPress = m_dragging = false;
        return;
    }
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
    default:
        return;
    }
    emit pendingRequest();
}

} // namespace tovanel::ui
