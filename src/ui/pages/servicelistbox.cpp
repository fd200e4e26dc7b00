#include "pages/servicelistbox.h"

namespace tovanel::ui {

CServiceListBox::CServiceListBox(QWidget* parent) : CColorListBox(true, parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void CServiceListBox::EnableInPlaceEdit(bool enable) {
    inPlaceEditEnabled = enable;
    if (enable && !inPlaceEdit) {
        inPlaceEdit = new CInPlaceNameEdit(this);
        inPlaceEdit->setObjectName(QStringLiteral("idc6000"));
        inPlaceEdit->setFont(font());
        inPlaceEdit->hide();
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

void CServiceListBox::forgetSelectionState() {
    buttonDown = false;
    dragSource = 0;
    dropTarget = -1;
    lastUpSel = -2;
    currentName.fill(0);
    clipboardFlags = {};
    if (inPlaceEdit)
        inPlaceEdit->hide();
}

// The question and deletePending come with the service list's own behaviour.
void CServiceListBox::onDeleteKey(int) {}

} // namespace tovanel::ui
