#include "dialogs/newsatellitedlg.h"

#include "database/tovaneldoc.h"
#include "platform/language.h"
#include "resources/form.h"
#include "resources/messages.h"
#include "widgets/rowhelpers.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tovanel::ui {

CNewSatelliteDlg::CNewSatelliteDlg(Prompter& prompter, QWidget* parent)
    : CFormDialog(prompter, res::kFormFont, res::kFormFontPoints, 160, 62, parent) {
    setWindowTitle(uiText("Dialog", res::kSatelliteDlgCaption));
    // No close box: the dialog ends with one of its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* label = new QLabel(uiText("Dialog", res::kSatelliteDlgNameLabel), this);
    // The label takes what its text needs in the language shown; the edit
    // keeps the rest of the row.
    QRect labelRect = dluRect(10, 14, 40, 10);
    labelRect.setWidth(std::max(labelRect.width(), label->sizeHint().width()));
    label->setGeometry(labelRect);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("idc1052"));
    QRect nameRect = dluRect(52, 11, 98, 14);
    nameRect.setLeft(std::max(nameRect.left(), labelRect.right() + units().x(2)));
    m_name->setGeometry(nameRect);
    label->setBuddy(m_name);
    // A 16th character is refused without a message.
    m_name->setValidator(new ReceiverNameValidator(kSatelliteNameChars, m_name));
    m_name->setToolTip(uiText("Tooltip", res::kTipSatelliteName).arg(kSatelliteNameChars));
    addOkButton(22, 38, 50, 14);
    addCancelButton(88, 38, 50, 14);
}

CNewSatelliteDlg::CNewSatelliteDlg(CTovanelDoc& doc, QWidget* parent)
    : CNewSatelliteDlg(doc.prompter(), parent) {
    m_nameCheck = [&doc](std::string_view name) { return doc.CheckSatelliteName(name); };
}

void CNewSatelliteDlg::DoDataExchange(DataExchange& dx) {
    dx.text(m_name, m_satelliteName);
    dx.maxChars(m_name, kSatelliteNameChars);
    // A refused name leaves the dialog open with the name selected, instead
    // of closing it and losing what was typed.
    if (dx.saving() && !dx.failed() && m_nameCheck)
        dx.verify(m_name, m_nameCheck(toReceiverName(m_satelliteName).value_or(std::string())));
}

} // namespace tovanel::ui
