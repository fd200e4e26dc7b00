/*
 * Implements the service list: a colour list box that turns user actions into queued requests,
 * plus an in-place editor for renaming. Mouse, key and popup handlers fill m_requests (drag steps,
 * block drops, renames, removal, sorts, clipboard actions, moves, group additions) and call
 * request(); the owner reads them back, for example through takeDragStep, and clearPending empties
 * them. When filtered, each row maps to a service through m_rowServices, which must stay ascending
 * because firstRowFrom binary-searches it; otherwise a row equals its service. A rename starts
 * from a second click on the selected row or from the popup, and ends in FinishRename or
 * CancelRename.
 */
#include "widgets/servicelistbox.h"

#include "platform/language.h"
#include "platform/popupchooser.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicename.h"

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
    // What the editor takes is what is stored; a key past the limit is
    // refused with a beep and the limit shown.
    setValidator(new ReceiverNameValidator(kInPlaceServiceNameBytes, this));
    // The tooltip is set at construction so the limit text exists before the first refused key.
    showLimit();
    // The accelerator table leaves Ctrl+X, Ctrl+C and Ctrl+V to this edit.
    setProperty("keepsClipboardKeys", true);
}

void CInPlaceNameEdit::keyPressEvent(QKeyEvent* event) {
    // Return and Enter commit and Escape cancels. Each case accepts the event so the list does not
    // handle the key too.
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
    default: {
        const QString before = text();
        const QString typed = event->text();
        // A key counts as printable only when it produces a character without Ctrl or Alt, so
        // shortcuts and editing keys never beep.
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        QLineEdit::keyPressEvent(event);
        // A refused key leaves the text unchanged. It counts as hitting the limit when the text,
        // minus the selection the key would replace, already fills the limit. With a limit of 12
        // and 12 characters, none selected: 12 − 0 ≥ 12, so it beeps. With 3 selected, 9 < 12, so
        // the key was refused for another reason, such as a character outside the code page, and
        // stays silent.
        if (printable && text() == before && hasAcceptableInput() &&
            before.size() - selectedText().size() >= kInPlaceServiceNameBytes) {
            QApplication::beep();
            QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
            emit limitReached();
        }
    }
    }
}

void CInPlaceNameEdit::showLimit() {
    // Rebuilt on LanguageChange below so the tooltip follows the interface language.
    setToolTip(uiText("Tooltip", res::kTipRenameLimit).arg(kInPlaceServiceNameBytes));
}

void CInPlaceNameEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showLimit();
}

void CInPlaceNameEdit::focusOutEvent(QFocusEvent* event) {
    // Hiding on focus loss drops the typed text without calling FinishRename, so nothing is
    // stored.
    QLineEdit::focusOutEvent(event);
    // The edit's own context menu takes the focus for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        hide();
}

// ---- CServiceListBox --------------------------------------------------------

CServiceListBox::CServiceListBox(QWidget* parent)
    : CColorListBox(true, parent), m_blockDrag(*this, [this](int row) { dragBlockTo(row); }) {
    // Block drags report gestureStarted through the same signal as ordinary drags.
    connect(&m_blockDrag, &PressDrag::started, this, &CColorListBox::gestureStarted);
    setFocusPolicy(Qt::StrongFocus);
    setSeveralRows(true);
    // The right button shows menu 146 on release; no context menu event.
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_renameDelay.setSingleShot(true);
    // The timer starts the rename only if the armed row is still the selected one. The row is
    // cleared either way, so a later timeout cannot reuse it.
    connect(&m_renameDelay, &QTimer::timeout, this, [this] {
        if (m_renameRow >= 0 && m_renameRow == selectedRow())
            StartRename(m_renameRow);
        m_renameRow = -1;
    });
}

void CServiceListBox::EnableInPlaceEdit(bool enable) {
    m_nameEditEnabled = enable;
    // The editor is created only once. Disabling editing keeps it, but StartRename then refuses to
    // open it.
    if (enable && !m_nameEdit) {
        m_nameEdit = new CInPlaceNameEdit(this);
        m_nameEdit->setFont(font());
        m_nameEdit->hide();
    }
}

std::string CServiceListBox::renameSeed(const std::array<char, 30>& name) {
    std::string seed;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        // Stops at the first NUL or once kEditChars bytes are kept. Bytes below 0x20 are dropped
        // and do not count toward that limit.
        if (b == 0 || seed.size() == static_cast<std::size_t>(kEditChars))
            break;
        if (b >= 0x20)
            seed.push_back(c);
    }
    return seed;
}

void CServiceListBox::StartRename(int row) {
    // Does nothing when editing is disabled, no editor exists, or the row is out of range.
    if (!m_nameEditEnabled || !m_nameEdit || !validRow(row))
        return;
    QRect r = visualItemRect(item(row));
    // visualItemRect is in viewport coordinates while the editor is a child of the list, so it is
    // shifted by the viewport's offset, which includes any header margin.
    r.translate(viewport()->geometry().topLeft());
    // The seed comes from m_currentName, set through setCurrentName, not from the row text, so it
    // carries no number prefix.
    m_seedText = fromReceiverName(renameSeed(m_currentName));
    m_nameEdit->setGeometry(r);
    m_nameEdit->setText(m_seedText);
    m_nameEdit->show();
    m_nameEdit->raise();
    // With everything selected, the first typed key replaces the whole name.
    m_nameEdit->selectAll();
    m_nameEdit->setFocus(Qt::OtherFocusReason);
}

void CServiceListBox::FinishRename() {
    if (!m_nameEdit)
        return;
    const int sel = selectedRow();
    const QString typed = m_nameEdit->text();
    const std::optional<std::string> bytes = typedServiceName(typed, kInPlaceServiceNameBytes);
    // A rename is queued only for a selected row whose text is encodable and differs from the
    // seed. Unchanged text queues nothing.
    if (sel >= 0 && bytes && typed != m_seedText) {
        const std::string& name = *bytes;
        // The row text is updated at once with the 1-based service number, and the row's item data
        // is kept.
        SetString(sel, serviceRowText(serviceOfRow(sel) + 1, name), GetItemData(sel));
        m_requests.rename = name;
    }
    // The selection and focus return to the list even when nothing was renamed.
    if (sel >= 0) {
        SetCurSel(sel);
        setFocus(Qt::OtherFocusReason);
    }
    m_nameEdit->hide();
    // Posted after the editor is hidden. It also fires when an earlier rename is still queued.
    if (m_requests.rename)
        request();
}

void CServiceListBox::CancelRename() {
    if (m_nameEdit && m_nameEdit->isVisible()) {
        // Focus is taken back only if the editor had it, so a cancel while focus is elsewhere does
        // not move it.
        const bool hadFocus = m_nameEdit->hasFocus();
        m_nameEdit->hide();
        if (hadFocus)
            setFocus(Qt::OtherFocusReason);
    }
}

void CServiceListBox::clearPending() {
    CColorListBox::clearPending();
    m_requests = {};
}

bool CServiceListBox::hasPending() const {
    return CColorListBox::hasPending() || m_requests.any();
}

void CServiceListBox::post(const ServiceListRequests& r) {
    ServiceListRequests& q = m_requests;
    // Merge rules: optional fields and non-zero codes overwrite the queued ones, and flags are
    // ORed. A later post can therefore replace a queued drag target but cannot cancel a queued
    // removal.
    if (r.dragTo)
        q.dragTo = r.dragTo;
    if (r.rename)
        q.rename = r.rename;
    q.remove = q.remove || r.remove;
    if (r.sort != 0)
        q.sort = r.sort;
    if (r.clip != 0)
        q.clip = r.clip;
    if (r.selectionMove)
        q.selectionMove = r.selectionMove;
    if (r.blockDrop)
        q.blockDrop = r.blockDrop;
    q.moveTo = q.moveTo || r.moveTo;
    if (r.addToGroup)
        q.addToGroup = r.addToGroup;
    if (r.any())
        request();
}

void CServiceListBox::postDrag(int from, int to) {
    m_dragSource = from;
    m_requests.dragTo = to;
    request();
}

std::optional<std::pair<int, int>> CServiceListBox::takeDragStep() {
    const std::optional<int> to = take(&ServiceListRequests::dragTo);
    if (!to)
        return std::nullopt;
    // The target becomes the next step's source, so steps chain. With a source of 3 and dragTo 5,
    // this returns (3, 5) and the next step starts from 5.
    const int from = std::exchange(m_dragSource, *to);
    return std::pair{from, *to};
}

void CServiceListBox::setCurrentName(std::string_view bytes) {
    m_currentName.fill(0);
    // At most 29 bytes are copied after zero-filling, so the last byte stays NUL and longer names
    // are cut.
    std::copy_n(bytes.begin(), std::min(bytes.size(), m_currentName.size() - 1), m_currentName.begin());
}

void CServiceListBox::forgetSelectionState() {
    m_buttonDown = false;
    m_dragSource = 0;
    // -2 can never match a release's row, which must be 0 or more to arm a rename, so the next
    // release is never taken as a second click.
    m_lastUpSel = -2;
    m_currentName.fill(0);
    m_renameDelay.stop();
    m_renameRow = -1;
    setAnchor(-1);
    m_blockDrag.cancel();
    if (m_nameEdit)
        m_nameEdit->hide();
    emit selectionStateForgotten();
}

void CServiceListBox::setRowServices(bool filtered, std::vector<int> services) {
    m_userChose = false;
    m_filtered = filtered;
    // Unfiltered lists drop the map. m_userChose is reset so a selection the list makes for the
    // new rows is not taken as the user's.
    m_rowServices = filtered ? std::move(services) : std::vector<int>{};
}

int CServiceListBox::serviceOfRow(int row) const {
    if (!validRow(row))
        return -1;
    if (!m_filtered)
        return row;
    // A row past the end of the map has no service and gives -1.
    return static_cast<std::size_t>(row) < m_rowServices.size() ? m_rowServices[static_cast<std::size_t>(row)]
                                                                : -1;
}

int CServiceListBox::firstRowFrom(int service) const {
    // Unfiltered, the service is clamped to [0, count()], where count() means past the last row.
    if (!m_filtered)
        return std::clamp(service, 0, count());
    // Gives the first row whose service is at least the given one: with the map {2, 5, 9}, service
    // 6 gives row 2.
    const auto it = std::lower_bound(m_rowServices.begin(), m_rowServices.end(), service);
    return static_cast<int>(it - m_rowServices.begin());
}

void CServiceListBox::setHeaderWidget(QWidget* header) {
    m_header = header;
    header->setParent(this);
    // The viewport margin reserves the header's height above the rows. The synthetic resize places
    // the header now rather than at the next real resize.
    setViewportMargins(0, header->sizeHint().height(), 0, 0);
    header->show();
    QResizeEvent layout(size(), size());
    resizeEvent(&layout);
}

void CServiceListBox::resizeEvent(QResizeEvent* event) {
    CColorListBox::resizeEvent(event);
    if (m_header) {
        const QRect inside = contentsRect();
        // The header fills the top strip of the contents rectangle, above the viewport margin.
        m_header->setGeometry(inside.left(), inside.top(), inside.width(), m_header->sizeHint().height());
    }
}

int CServiceListBox::rowOfService(int service) const {
    const int row = firstRowFrom(service);
    // Gives -1 when the service is not shown: with {2, 5, 9}, service 6 maps to row 2, whose
    // service is 9, so the result is -1.
    return row < count() && serviceOfRow(row) == service ? row : -1;
}

bool CServiceListBox::askDelete() {
    return askDeleteSelection(res::kAskDeleteService, res::kAskDeleteServices);
}

void CServiceListBox::onDeleteKey(int) {
    if (askDelete()) {
        m_requests.remove = true;
        request();
    }
}

void CServiceListBox::OnPopupCommand(int id) {
    using namespace res;
    const int sel = selectedRow();
    switch (id) {
    // Clipboard codes are 1 copy, 2 cut and 3 paste; sort codes are 1 to 4. Rename and unknown ids
    // return without a request.
    case kCmdPopupCut:
        m_requests.clip = 2;
        break;
    case kCmdPopupCopy:
        m_requests.clip = 1;
        break;
    case kCmdPopupPaste:
        m_requests.clip = 3;
        break;
    case kCmdPopupRename:
        if (sel >= 0 && selectionCount() == 1)
            StartRename(sel);
        return;
    case kCmdPopupDelete:
        if (sel >= 0 && askDelete())
            m_requests.remove = true;
        break;
    case kCmdPopupSortAlphabetical:
        m_requests.sort = 1;
        break;
    case kCmdPopupSortScrambled:
        m_requests.sort = 2;
        break;
    case kCmdPopupSortFavorites:
        m_requests.sort = 3;
        break;
    case kCmdPopupSortSatellite:
        m_requests.sort = 4;
        break;
    case kCmdPopupMoveTo:
        if (sel >= 0)
            m_requests.moveTo = true;
        break;
    default:
        // The group number is the offset from the first add-to-group command.
        if (id >= kCmdPopupAddToGroup && id <= kCmdPopupAddToGroupLast && sel >= 0)
            m_requests.addToGroup = id - kCmdPopupAddToGroup;
        else
            return;
    }
    // hasPending also covers the base class's pending work and requests queued earlier.
    if (hasPending())
        request();
}

void CServiceListBox::keyPressEvent(QKeyEvent* event) {
    // Only a key that moves or changes the selection makes it the user's
    // choice: a page key or a shortcut that passes the list by leaves the row
    // the list selected by itself as it was.
    const int currentBefore = currentRow();
    const std::vector<int> selectedBefore = selectedRows();
    handleKey(event);
    if (currentRow() != currentBefore || selectedRows() != selectedBefore)
        m_userChose = true;
}

void CServiceListBox::handleKey(QKeyEvent* event) {
    // Space is swallowed and does nothing in this list.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    if (selectionKey(event)) {
        event->accept();
        return;
    }
    CColorListBox::keyPressEvent(event);
}

bool CServiceListBox::selectionKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // Alt with a mapped key queues a move only when a row is selected and no rename is open. The
    // key counts as handled either way, so the base class never sees it. Alt with an unmapped key
    // falls through to the base.
    if (mods == Qt::AltModifier) {
        const std::optional<blockorder::MoveKind> move = moveKindForKey(key);
        if (!move)
            return false;
        if (selectedRow() >= 0 && !renaming()) {
            m_requests.selectionMove = move;
            request();
        }
        return true;
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_A) {
        selectAllRows();
        return true;
    }
    // Keys not handled above go to shiftSelectionKey.
    return shiftSelectionKey(event);
}

std::vector<int> CServiceListBox::selectedServices() const {
    std::vector<int> services;
    // Rows without a service are skipped, so the result can be shorter than the selection.
    for (const int row : selectedRows()) {
        const int service = serviceOfRow(row);
        if (service >= 0)
            services.push_back(service);
    }
    return services;
}

void CServiceListBox::selectAllRows() {
    if (count() == 0)
        return;
    // The anchor is the current row, or the first row when there is none, so a later Shift
    // extension starts there.
    setAnchor(validRow(currentRow()) ? currentRow() : 0);
    selectionModel()->select(QItemSelection(model()->index(0, 0), model()->index(count() - 1, 0)),
                             QItemSelectionModel::ClearAndSelect);
    emit selectionExtended();
}

QString CServiceListBox::toolTipForRow(int row) const {
    const int service = serviceOfRow(row);
    // Empty when there is no callback or the row has no service; empty text hides the tooltip
    // below.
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
        // Returning true keeps the base class from showing its own item tooltip.
        return true;
    }
    return CColorListBox::viewportEvent(event);
}

void CServiceListBox::dragBlockTo(int row) {
    const int k = selectionCount();
    if (!validRow(row) || k == 0)
        return;
    // The first selected service lands on the row; the block must fit below it.
    row = std::min(row, count() - k);
    // Dropping back on the first selected row is skipped unless a drop is already queued, in which
    // case it replaces that drop.
    if (row == selectedRow() && !m_requests.blockDrop)
        return;
    m_requests.blockDrop = row;
    m_gesture = m_blockDrag.gesture();
    request();
}

void CServiceListBox::mousePressEvent(QMouseEvent* event) {
    // Every press marks the selection as the user's and cancels a pending rename.
    m_userChose = true;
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
    m_blockDrag.cancel();
    // This branch handles only a Shift or Ctrl click on a row, or a plain press on a row inside a
    // selection of several. Every other press goes to the base class.
    if (index.isValid() &&
        (mods != Qt::NoModifier || (selectionCount() > 1 && item(index.row())->isSelected()))) {
        event->accept();
        if (m_nameEdit)
            m_nameEdit->hide();
        setFocus(Qt::MouseFocusReason);
        m_lastUpSel = -2;
        if (mods == Qt::ShiftModifier) {
            extendTo(index.row());
        } else if (mods == Qt::ControlModifier) {
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            selectionModel()->select(index, QItemSelectionModel::Toggle);
            setAnchor(index.row());
            emit selectionExtended();
        } else {
            // On a selection of several: a drag moves them all; a release
            // without one selects this row alone.
            m_blockDrag.press(index.row(), pos);
            m_buttonDown = true;
        }
        // m_ownPress routes this press's move and release to the block-drag path.
        m_ownPress = true;
        return;
    }
    m_ownPress = false;
    CColorListBox::mousePressEvent(event);
    if (m_nameEdit)
        m_nameEdit->hide();
    // A press beside the rows starts no drag, whatever stays selected.
    m_dragSource = index.isValid() ? selectedRow() : -1;
    m_buttonDown = true;
    setAnchor(currentRow());
    // The gesture is counted, and its place taken, at the press, before the
    // selection follows the pointer.
    m_gesture = nextGesture();
    // gestureStarted is emitted only for a press on a row.
    if (m_dragSource >= 0)
        emit gestureStarted(m_gesture);
}

void CServiceListBox::mouseMoveEvent(QMouseEvent* event) {
    if (m_ownPress) {
        event->accept();
        // Movement is forwarded only while the left button is held.
        if (event->buttons() & Qt::LeftButton)
            m_blockDrag.move(event->position().toPoint());
        return;
    }
    // Read before the list moves the selection: a position is recorded one
    // pointer movement after the selection reached it.
    const int s = selectedRow();
    // m_followingDrag is true only for the duration of the base call.
    m_followingDrag = m_buttonDown && validRow(m_dragSource);
    CColorListBox::mouseMoveEvent(event);
    m_followingDrag = false;
    // Each change of highlight during a drag posts one step from the current source to it.
    if (m_buttonDown && s != m_dragSource && validRow(s) && validRow(m_dragSource)) {
        postDrag(m_dragSource, s);
    }
}

void CServiceListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        // A queued sort is cleared before the popup opens, so only a sort chosen from this popup
        // is sent.
        m_requests.sort = 0;
        // The clipboard holds one service; the groups are those of the table shown.
        PopupAdjust adjust;
        // With several rows selected, the clipboard commands and Rename are disabled.
        if (selectionCount() > 1) {
            adjust.disabled = {res::kCmdPopupCut, res::kCmdPopupCopy, res::kCmdPopupPaste,
                               res::kCmdPopupRename};
            // A name belongs to one service; the selection the user built stays.
            adjust.tips[res::kCmdPopupRename] = uiText("Tooltip", res::kTipRenameOne);
        }
        if (selectedRow() < 0)
            adjust.disabled.insert(res::kCmdPopupMoveTo);
        // All add-to-group entries are marked named, but only the groups m_groups returns get
        // texts, and only when a row is selected.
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
        m_buttonDown = false;
        const bool pressed = m_blockDrag.pressed();
        const int pressRow = m_blockDrag.pressRow();
        // A release with no drag after a press on a valid row selects that row alone.
        if (!m_blockDrag.release(event->position().toPoint()) && pressed && validRow(pressRow)) {
            const QModelIndex index = model()->index(pressRow, 0);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
            setAnchor(pressRow);
            emit selectionExtended();
        }
        // Resetting the last release keeps the next click from counting as a second click on the
        // same row.
        m_lastUpSel = -2;
        emit leftReleased();
        return;
    }
    CColorListBox::mouseReleaseEvent(event);
    // After an autoscroll the selection reached rows no pointer movement
    // reported: the dragged service goes where the highlight is.
    if (m_buttonDown && validRow(m_dragSource) && validRow(selectedRow()) && selectedRow() != m_dragSource) {
        postDrag(m_dragSource, selectedRow());
    }
    const int sel = selectedRow();
    const int previous = m_lastUpSel;
    m_lastUpSel = sel;
    m_buttonDown = false;
    emit leftReleased();
    // A second release on the same row arms the rename for one double-click interval, so a double
    // click can still cancel it.
    if (sel == previous && m_nameEditEnabled && sel >= 0 && !m_skipNextRelease) {
        m_renameRow = sel;
        m_renameDelay.start(QApplication::doubleClickInterval());
    }
    m_skipNextRelease = false;
}

void CServiceListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    m_renameDelay.stop();
    m_renameRow = -1;
    // The release that ends this double click must not arm a rename.
    m_skipNextRelease = true;
    if (m_nameEdit)
        m_nameEdit->hide();
    // Only the left button reaches the base class; other double clicks are swallowed.
    if (event->button() == Qt::LeftButton)
        CColorListBox::mouseDoubleClickEvent(event);
    else
        event->accept();
}

} // namespace tovanel::ui
