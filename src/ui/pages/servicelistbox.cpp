/*
 * A service list box with in-place renaming, drag reordering, a right-button popup and a Delete
 * key. It does not change the document. Instead it records the wanted action in its pending fields
 * (moved, nameEdited, deletePending, sortMode, clipCmd, renameText), calls request(), and
 * clearPending resets them. Rows are table positions directly, or, when filtered, the entries of
 * m_rowServices. A second click on the row already selected arms a single-shot timer for the
 * double-click interval. The rename starts when the timer fires, unless a double click stops it
 * first.
 */
#include "pages/servicelistbox.h"

#include "pages/rowhelpers.h"
#include "platform/popupchooser.h"
#include "resources/commandids.h"
#include "resources/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace tovanel::ui {

// ---- CInPlaceNameEdit -------------------------------------------------------

CInPlaceNameEdit::CInPlaceNameEdit(CServiceListBox* list) : QLineEdit(list), m_list(list) {
    setObjectName(QStringLiteral("idc6000"));
    // The validator limits typing to kEditChars characters.
    setValidator(new ReceiverNameValidator(CServiceListBox::kEditChars, this));
    // The accelerator table leaves Ctrl+X, Ctrl+C and Ctrl+V to this edit.
    setProperty("keepsClipboardKeys", true);
}

// Return and Enter commit the name and Escape cancels it. Both keys are accepted here, so they
// never reach the list.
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
    // On timeout the rename starts only if the row armed on release is still selected. The armed
    // row is then forgotten either way.
    m_renameDelay.setSingleShot(true);
    connect(&m_renameDelay, &QTimer::timeout, this, [this] {
        if (m_renameRow >= 0 && m_renameRow == selectedRow())
            StartRename(m_renameRow);
        m_renameRow = -1;
    });
}

// The edit is created once, on the first enable. Disabling keeps it, but StartRename checks the
// flag.
void CServiceListBox::EnableInPlaceEdit(bool enable) {
    inPlaceEditEnabled = enable;
    if (enable && !inPlaceEdit) {
        inPlaceEdit = new CInPlaceNameEdit(this);
        inPlaceEdit->setFont(font());
        inPlaceEdit->hide();
    }
}

// Stops at the first zero byte, or once kEditChars characters are kept, and drops bytes below
// 0x20. Example: "AB", 0x05, "C", 0 gives "ABC".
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
    // The row's rectangle is in viewport coordinates; it is shifted because the edit is a child of
    // the list itself.
    QRect r = visualItemRect(item(row));
    r.translate(viewport()->geometry().topLeft());
    // The seed comes from currentName, not the row text, and is kept so that FinishRename can tell
    // an unchanged name.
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
    // Only text that converts to receiver bytes and differs from the seed counts as an edit.
    if (sel >= 0 && bytes && typed != m_seedText) {
        const std::string name = bytes->substr(0, kRenameChars);
        // Zero-filled first, so a shorter name leaves none of the earlier bytes behind. The row
        // text is rebuilt with the service's 1-based number.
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
    // Also requests when a name edited earlier is still pending.
    if (nameEdited)
        request();
}

void CServiceListBox::CancelRename() {
    if (inPlaceEdit && inPlaceEdit->isVisible()) {
        // Focus goes back to the list only when the edit held it, so a cancel does not take focus
        // from elsewhere.
        const bool hadFocus = inPlaceEdit->hasFocus();
        inPlaceEdit->hide();
        if (hadFocus)
            setFocus(Qt::OtherFocusReason);
    }
}

void CServiceListBox::clearPending() {
    CColorListBox::clearPending();
    moved = nameEdited = deletePending = false;
    sortMode = 0;
    clipCmd = 0;
    renameText.fill(0);
}

bool CServiceListBox::hasPending() const {
    return moved || nameEdited || deletePending || sortMode != 0 || clipCmd != 0;
}

// lastUpSel is set to -2, a value no release can match, so the next release cannot arm a rename.
void CServiceListBox::forgetSelectionState() {
    buttonDown = false;
    dragSource = 0;
    dropTarget = -1;
    lastUpSel = -2;
    currentName.fill(0);
    clipboardFlags = {};
    m_renameDelay.stop();
    m_renameRow = -1;
    if (inPlaceEdit)
        inPlaceEdit->hide();
    emit selectionStateForgotten();
}

void CServiceListBox::setRowServices(bool filtered, std::vector<int> services) {
    m_filtered = filtered;
    // Unfiltered rows need no map, so it is emptied.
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

// lower_bound needs m_rowServices ascending. Example: rows {2, 5, 9} and service 6 give row 2,
// which shows service 9. Unfiltered, the service is clamped to 0..count().
int CServiceListBox::firstRowFrom(int service) const {
    if (!m_filtered)
        return std::clamp(service, 0, count());
    const auto it = std::lower_bound(m_rowServices.begin(), m_rowServices.end(), service);
    return static_cast<int>(it - m_rowServices.begin());
}

void CServiceListBox::setHeaderWidget(QWidget* header) {
    m_header = header;
    header->setParent(this);
    // The top viewport margin reserves the header's height. The synthetic resize event places the
    // header at once instead of waiting for the next resize.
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
    // Gives -1 for a service the filter hides. Example: with the rows above, service 6 lands on
    // row 2, whose service 9 differs, so the result is -1.
    return row < count() && serviceOfRow(row) == service ? row : -1;
}

bool CServiceListBox::askDelete() {
    // Without an asker nothing is deleted.
    return m_ask && m_ask(res::kAskDeleteService);
}

void CServiceListBox::onDeleteKey(int) {
    if (askDelete()) {
        deletePending = true;
        request();
    }
}

// clipCmd codes are 1 copy, 2 cut, 3 paste; sortMode codes are 1 to 4. Rename returns without a
// request, and Delete is pending only once confirmed. An unknown id, including a cancelled popup,
// returns.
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
    default:
        return;
    }
    if (hasPending())
        request();
}

void CServiceListBox::keyPressEvent(QKeyEvent* event) {
    // Space is swallowed so it never reaches the base list.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    CColorListBox::keyPressEvent(event);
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
    CColorListBox::mousePressEvent(event);
    if (inPlaceEdit)
        inPlaceEdit->hide();
    // A press beside the rows starts no drag, whatever stays selected.
    dragSource = dropTarget = indexAt(event->position().toPoint()).isValid() ? selectedRow() : -1;
    buttonDown = true;
    // Each left press advances dragSerial, marking a new drag.
    ++dragSerial;
}

void CServiceListBox::mouseMoveEvent(QMouseEvent* event) {
    // Read before the list moves the selection: a position is recorded one
    // pointer movement after the selection reached it.
    const int s = selectedRow();
    // Set only while the base handler runs, so it sees that a drag is being followed.
    m_followingDrag = buttonDown && validRow(dragSource);
    CColorListBox::mouseMoveEvent(event);
    m_followingDrag = false;
    // Each movement that leaves the selection on a row other than the source records it as the
    // drop target and requests the move.
    if (buttonDown && s != dragSource && validRow(s) && validRow(dragSource)) {
        dropTarget = s;
        moved = true;
        request();
    }
}

void CServiceListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        // Reset before the popup, so a cancelled popup leaves no sort pending from an earlier one.
        sortMode = 0;
        const int id = popupChooser().choose(res::kListPopupMenu, 0, event->globalPosition().toPoint(), this);
        OnPopupCommand(id);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    CColorListBox::mouseReleaseEvent(event);
    const int sel = selectedRow();
    const int previous = lastUpSel;
    lastUpSel = sel;
    buttonDown = false;
    emit leftReleased();
    // A release on the row the previous release left selected, not straight after a double click,
    // arms the delayed rename.
    if (sel == previous && inPlaceEditEnabled && sel >= 0 && !m_skipNextRelease) {
        m_renameRow = sel;
        m_renameDelay.start(QApplication::doubleClickInterval());
    }
    m_skipNextRelease = false;
}

// A double click cancels any armed rename and marks the release that follows so it arms none.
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
