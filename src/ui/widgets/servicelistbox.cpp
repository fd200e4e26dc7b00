#include "widgets/servicelistbox.h"

#include "view/rowhelpers.h"
#include "platform/popupchooser.h"
#include "resources/commandids.h"
#include "resources/messages.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>

namespace tovanel::ui {

// ---- CInPlaceNameEdit -------------------------------------------------------

CInPlaceNameEdit::CInPlaceNameEdit(CServiceListBox* list) : QLineEdit(list), m_list(list) {
    setObjectName(QStringLiteral("idc6000"));
    setValidator(new ReceiverNameValidator(CServiceListBox::kEditChars, this));
    // The accelerator table leaves Ctrl+X, Ctrl+C and Ctrl+V to this edit.
    setProperty("keepsClipboardKeys", true);
}

void CInPlaceNameEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        m_list->FinishRename();
        return;
    case Qt::Key_Escape:
        event->accept();
        m_list->CancelRename();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CInPlaceNameEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The edit's own context menu takes the focus for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        hide();
}

// ---- CServiceListBox --------------------------------------------------------

CServiceListBox::CServiceListBox(QWidget* parent) : CColorListBox(true, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The right button shows menu 146 on release; no context menu event.
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_renameDelay.setSingleShot(true);
    connect(&m_renameDelay, &QTimer::timeout, this, [this] {
        if (m_renameRow >= 0 && m_renameRow == selectedRow())
            StartRename(m_renameRow);
        m_renameRow = -1;
    });
    m_blockScroll.setInterval(40);
    connect(&m_blockScroll, &QTimer::timeout, this, [this] { autoScrollBlock(); });
}

void CServiceListBox::EnableInPlaceEdit(bool enable) {
    inPlaceEditEnabled = enable;
    if (enable && !inPlaceEdit) {
        inPlaceEdit = new CInPlaceNameEdit(this);
        inPlaceEdit->setFont(font());
        inPlaceEdit->hide();
    }
}

std::string CServiceListBox::renameSeed(const std::array<char, 30>& name) {
    std::string seed;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0 || seed.size() == static_cast<std::size_t>(kEditChars))
            break;
        if (b >= 0x20)
            seed.push_back(c);
    }
    return seed;
}

void CServiceListBox::StartRename(int row) {
    if (!inPlaceEditEnabled || !inPlaceEdit || !validRow(row))
        return;
    QRect r = visualItemRect(item(row));
    r.translate(viewport()->geometry().topLeft());
    m_seedText = fromReceiverName(renameSeed(currentName));
    inPlaceEdit->setGeometry(r);
    inPlaceEdit->setText(m_seedText);
    inPlaceEdit->show();
    inPlaceEdit->raise();
    inPlaceEdit->selectAll();
    inPlaceEdit->setFocus(Qt::OtherFocusReason);
}

void CServiceListBox::FinishRename() {
    if (!inPlaceEdit)
        return;
    const int sel = selectedRow();
    const QString typed = inPlaceEdit->text();
    const std::optional<std::string> bytes = toReceiverName(typed);
    if (sel >= 0 && bytes && typed != m_seedText) {
        const std::string name = bytes->substr(0, kRenameChars);
        renameText.fill(0);
        std::copy(name.begin(), name.end(), renameText.begin());
        SetString(sel, serviceRowText(serviceOfRow(sel) + 1, name), GetItemData(sel));
        nameEdited = true;
    }
    if (sel >= 0) {
        SetCurSel(sel);
        setFocus(Qt::OtherFocusReason);
    }
    inPlaceEdit->hide();
    if (nameEdited)
        request();
}

void CServiceListBox::CancelRename() {
    if (inPlaceEdit && inPlaceEdit->isVisible()) {
        const bool hadFocus = inPlaceEdit->hasFocus();
        inPlaceEdit->hide();
        if (hadFocus)
            setFocus(Qt::OtherFocusReason);
    }
}

void CServiceListBox::clearPending() {
    CColorListBox::clearPending();
    moved = nameEdited = deletePending = blockMoved = false;
    sortMode = 0;
    selectionMove = 0;
    blockDropRow = -1;
    moveToPending = false;
    addToGroup = 0;
    clipCmd = 0;
    renameText.fill(0);
}

bool CServiceListBox::hasPending() const {
    return moved || nameEdited || deletePending || sortMode != 0 || clipCmd != 0 || selectionMove != 0 ||
           blockMoved || moveToPending || addToGroup != 0;
}

void CServiceListBox::forgetSelectionState() {
    buttonDown = false;
    dragSource = 0;
    dropTarget = -1;
    lastUpSel = -2;
    currentName.fill(0);
    clipboardFlags = {};
    m_renameDelay.stop();
    m_renameRow = -1;
    m_anchor = -1;
    m_blockPress = m_blockDrag = false;
    m_blockScroll.stop();
    if (inPlaceEdit)
        inPlaceEdit->hide();
    emit selectionStateForgotten();
}

void CServiceListBox::setRowServices(bool filtered, std::vector<int> services) {
    m_filtered = filtered;
    m_rowServices = filtered ? std::move(services) : std::vector<int>{};
}

int CServiceListBox::serviceOfRow(int row) const {
    if (!validRow(row))
        return -1;
    if (!m_filtered)
        return row;
    return static_cast<std::size_t>(row) < m_rowServices.size() ? m_rowServices[static_cast<std::size_t>(row)]
                                                                : -1;
}

int CServiceListBox::firstRowFrom(int service) const {
    if (!m_filtered)
        return std::clamp(service, 0, count());
    const auto it = std::lower_bound(m_rowServices.begin(), m_rowServices.end(), service);
    return static_cast<int>(it - m_rowServices.begin());
}

void CServiceListBox::setHeaderWidget(QWidget* header) {
    m_header = header;
    header->setParent(this);
    setViewportMargins(0, header->sizeHint().height(), 0, 0);
    header->show();
    QResizeEvent layout(size(), size());
    resizeEvent(&layout);
}

void CServiceListBox::resizeEvent(QResizeEvent* event) {
    CColorListBox::resizeEvent(event);
    if (m_header) {
        const QRect inside = contentsRect();
        m_header->setGeometry(inside.left(), inside.top(), inside.width(), m_header->sizeHint().height());
    }
}

int CServiceListBox::rowOfService(int service) const {
    const int row = firstRowFrom(service);
    return row < count() && serviceOfRow(row) == service ? row : -1;
}

bool CServiceListBox::askDelete() {
    if (!m_ask)
        return false;
    const int n = selectionCount();
    if (n <= 1)
        return m_ask(res::kAskDeleteService);
    // Several services: one question naming the count.
    const std::string text = res::withCount(res::kAskDeleteServices, static_cast<std::size_t>(n));
    return m_ask(res::MessageText{text, res::kAskDeleteServices.caption, res::kAskDeleteServices.icon});
}

void CServiceListBox::onDeleteKey(int) {
    if (askDelete()) {
        deletePending = true;
        request();
    }
}

void CServiceListBox::OnPopupCommand(int id) {
    using namespace res;
    const int sel = selectedRow();
    switch (id) {
    case kCmdPopupCut:
        clipCmd = 2;
        break;
    case kCmdPopupCopy:
        clipCmd = 1;
        break;
    case kCmdPopupPaste:
        clipCmd = 3;
        break;
    case kCmdPopupRename:
        if (sel >= 0)
            StartRename(sel);
        return;
    case kCmdPopupDelete:
        if (sel >= 0 && askDelete())
            deletePending = true;
        break;
    case kCmdPopupSortAlphabetical:
        sortMode = 1;
        break;
    case kCmdPopupSortScrambled:
        sortMode = 2;
        break;
    case kCmdPopupSortFavorites:
        sortMode = 3;
        break;
    case kCmdPopupSortSatellite:
        sortMode = 4;
        break;
    case kCmdPopupMoveTo:
        if (sel >= 0)
            moveToPending = true;
        break;
    default:
        if (id >= kCmdPopupAddToGroup && id <= kCmdPopupAddToGroupLast && sel >= 0)
            addToGroup = id - kCmdPopupAddToGroup + 1;
        else
            return;
    }
    if (hasPending())
        request();
}

void CServiceListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    if (selectionKey(event)) {
        event->accept();
        return;
    }
    const int before = currentRow();
    CColorListBox::keyPressEvent(event);
    // A key that moved the selection to one row makes it the anchor of the
    // next Shift key; a modifier's own press leaves the anchor.
    if (currentRow() != before && !(event->modifiers() & Qt::ShiftModifier))
        m_anchor = currentRow();
}

bool CServiceListBox::selectionKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    if (mods == Qt::AltModifier) {
        std::uint8_t code = 0;
        switch (key) {
        case Qt::Key_Up:
            code = 1;
            break;
        case Qt::Key_Down:
            code = 2;
            break;
        case Qt::Key_Home:
            code = 3;
            break;
        case Qt::Key_End:
            code = 4;
            break;
        default:
            return false;
        }
        if (selectedRow() >= 0 && !renaming()) {
            selectionMove = code;
            request();
        }
        return true;
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_A) {
        selectAllRows();
        return true;
    }
    if (mods != Qt::ShiftModifier)
        return false;
    CursorAction action = MoveDown;
    switch (key) {
    case Qt::Key_Up:
        action = MoveUp;
        break;
    case Qt::Key_Down:
        action = MoveDown;
        break;
    case Qt::Key_PageUp:
        action = MovePageUp;
        break;
    case Qt::Key_PageDown:
        action = MovePageDown;
        break;
    case Qt::Key_Home:
        action = MoveHome;
        break;
    case Qt::Key_End:
        action = MoveEnd;
        break;
    default:
        return false;
    }
    if (count() == 0)
        return true;
    const QModelIndex to = moveCursor(action, Qt::NoModifier);
    if (to.isValid())
        extendTo(to.row());
    return true;
}

int CServiceListBox::anchorRow() const {
    if (validRow(m_anchor) && item(m_anchor)->isSelected())
        return m_anchor;
    const int c = currentRow();
    if (validRow(c) && item(c)->isSelected())
        return c;
    const int first = selectedRow();
    return first >= 0 ? first : std::max(c, 0);
}

void CServiceListBox::extendTo(int row) {
    if (!validRow(row))
        return;
    const int a = anchorRow();
    const QModelIndex at = model()->index(row, 0);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    selectionModel()->select(
        QItemSelection(model()->index(std::min(a, row), 0), model()->index(std::max(a, row), 0)),
        QItemSelectionModel::ClearAndSelect);
    m_anchor = a;
    scrollTo(at);
    emit selectionExtended();
}

std::vector<int> CServiceListBox::selectedServices() const {
    std::vector<int> services;
    for (const int row : selectedRows()) {
        const int service = serviceOfRow(row);
        if (service >= 0)
            services.push_back(service);
    }
    return services;
}

void CServiceListBox::selectRows(const std::vector<int>& rows, int current) {
    CColorListBox::selectRows(rows, current);
    if (!rows.empty() && (!validRow(m_anchor) || !item(m_anchor)->isSelected()))
        m_anchor = rows.front();
}

void CServiceListBox::selectAllRows() {
    if (count() == 0)
        return;
    m_anchor = validRow(currentRow()) ? currentRow() : 0;
    selectionModel()->select(QItemSelection(model()->index(0, 0), model()->index(count() - 1, 0)),
                             QItemSelectionModel::ClearAndSelect);
    emit selectionExtended();
}

QString CServiceListBox::toolTipForRow(int row) const {
    const int service = serviceOfRow(row);
    return service >= 0 && m_toolTip ? m_toolTip(service) : QString();
}

bool CServiceListBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.isValid() ? toolTipForRow(index.row()) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        return true;
    }
    return CColorListBox::viewportEvent(event);
}

int CServiceListBox::rowAtClamped(const QPoint& p) const {
    if (count() == 0)
        return -1;
    const int y = std::clamp(p.y(), 0, std::max(0, viewport()->height() - 1));
    const QModelIndex index = indexAt(QPoint(std::max(1, std::min(p.x(), viewport()->width() - 2)), y));
    if (index.isValid())
        return index.row();
    // Below the last row (a short list) or beside the rows.
    return y > viewport()->height() / 2 ? count() - 1 : 0;
}

void CServiceListBox::dragBlockTo(int row) {
    const int k = selectionCount();
    if (!validRow(row) || k == 0)
        return;
    // The first selected service lands on the row; the block must fit below it.
    row = std::min(row, count() - k);
    if (row == selectedRow() && !blockMoved)
        return;
    blockDropRow = row;
    blockMoved = true;
    request();
}

void CServiceListBox::autoScrollBlock() {
    if (!m_blockDrag)
        return;
    const int y = m_lastPointer.y();
    QScrollBar* bar = verticalScrollBar();
    if (y < 0)
        bar->setValue(bar->value() - bar->singleStep());
    else if (y >= viewport()->height())
        bar->setValue(bar->value() + bar->singleStep());
    else
        return;
    dragBlockTo(rowAtClamped(m_lastPointer));
}

void CServiceListBox::mousePressEvent(QMouseEvent* event) {
    m_renameDelay.stop();
    m_skipNextRelease = false;
    if (event->button() != Qt::LeftButton) {
        // A right click leaves the selection as it was: the popup's commands
        // apply to the row selected before it.
        event->accept();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    m_blockPress = m_blockDrag = false;
    if (index.isValid() &&
        (mods != Qt::NoModifier || (selectionCount() > 1 && item(index.row())->isSelected()))) {
        event->accept();
        if (inPlaceEdit)
            inPlaceEdit->hide();
        setFocus(Qt::MouseFocusReason);
        lastUpSel = -2;
        if (mods == Qt::ShiftModifier) {
            extendTo(index.row());
        } else if (mods == Qt::ControlModifier) {
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            selectionModel()->select(index, QItemSelectionModel::Toggle);
            m_anchor = index.row();
            emit selectionExtended();
        } else {
            // On a selection of several: a drag moves them all; a release
            // without one selects this row alone.
            m_blockPress = true;
            m_blockPressRow = index.row();
            m_lastPointer = pos;
            buttonDown = true;
        }
        m_ownPress = true;
        return;
    }
    m_ownPress = false;
    CColorListBox::mousePressEvent(event);
    if (inPlaceEdit)
        inPlaceEdit->hide();
    // A press beside the rows starts no drag, whatever stays selected.
    dragSource = dropTarget = index.isValid() ? selectedRow() : -1;
    buttonDown = true;
    m_anchor = currentRow();
    ++dragSerial;
}

void CServiceListBox::mouseMoveEvent(QMouseEvent* event) {
    if (m_ownPress) {
        event->accept();
        if (!m_blockPress || !(event->buttons() & Qt::LeftButton))
            return;
        m_lastPointer = event->position().toPoint();
        const int row = rowAtClamped(m_lastPointer);
        if (!m_blockDrag && row != m_blockPressRow) {
            m_blockDrag = true;
            ++dragSerial;
            m_blockScroll.start();
        }
        if (m_blockDrag)
            dragBlockTo(row);
        return;
    }
    // Read before the list moves the selection: a position is recorded one
    // pointer movement after the selection reached it.
    const int s = selectedRow();
    m_followingDrag = buttonDown && validRow(dragSource);
    CColorListBox::mouseMoveEvent(event);
    m_followingDrag = false;
    if (buttonDown && s != dragSource && validRow(s) && validRow(dragSource)) {
        dropTarget = s;
        moved = true;
        request();
    }
}

void CServiceListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        sortMode = 0;
        // The clipboard holds one service; the groups are those of the table shown.
        PopupAdjust adjust;
        if (selectionCount() > 1)
            adjust.disabled = {res::kCmdPopupCut, res::kCmdPopupCopy, res::kCmdPopupPaste};
        if (selectedRow() < 0)
            adjust.disabled.insert(res::kCmdPopupMoveTo);
        for (int id = res::kCmdPopupAddToGroup; id <= res::kCmdPopupAddToGroupLast; ++id)
            adjust.named.insert(id);
        if (m_groups && selectedRow() >= 0)
            for (const auto& [group, name] : m_groups())
                adjust.texts[res::kCmdPopupAddToGroup + group] = name;
        const int id =
            popupChooser().choose(res::kListPopupMenu, 0, event->globalPosition().toPoint(), this, adjust);
        OnPopupCommand(id);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    if (m_ownPress) {
        event->accept();
        m_ownPress = false;
        buttonDown = false;
        m_blockScroll.stop();
        if (m_blockDrag) {
            // The block ends where the pointer is, also after an autoscroll.
            dragBlockTo(rowAtClamped(event->position().toPoint()));
        } else if (m_blockPress && validRow(m_blockPressRow)) {
            const QModelIndex index = model()->index(m_blockPressRow, 0);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
            m_anchor = m_blockPressRow;
            emit selectionExtended();
        }
        m_blockPress = m_blockDrag = false;
        lastUpSel = -2;
        emit leftReleased();
        return;
    }
    CColorListBox::mouseReleaseEvent(event);
    // After an autoscroll the selection reached rows no pointer movement
    // reported: the dragged service goes where the highlight is.
    if (buttonDown && validRow(dragSource) && validRow(selectedRow()) && selectedRow() != dragSource) {
        dropTarget = selectedRow();
        moved = true;
        request();
    }
    const int sel = selectedRow();
    const int previous = lastUpSel;
    lastUpSel = sel;
    buttonDown = false;
    emit leftReleased();
    if (sel == previous && inPlaceEditEnabled && sel >= 0 && !m_skipNextRelease) {
        m_renameRow = sel;
        m_renameDelay.start(QApplication::doubleClickInterval());
    }
    m_skipNextRelease = false;
}

void CServiceListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    m_renameDelay.stop();
    m_renameRow = -1;
    m_skipNextRelease = true;
    if (inPlaceEdit)
        inPlaceEdit->hide();
    if (event->button() == Qt::LeftButton)
        CColorListBox::mouseDoubleClickEvent(event);
    else
        event->accept();
}

} // namespace tovanel::ui
