#include "dialogs/newsatellitedlg.h"

#include "platform/language.h"
#include "resources/form.h"
#include "resources/messages.h"
#include "widgets/rowhelpers.h"

#include <QLabel>
#include <QLineEdit>

namespace tovanel::ui {

CNewSatelliteDlg::CNewSatelliteDlg(Prompter& prompter, QWidget* parent)
    : CFormDialog(prompter, res::kFormFont, res::kFormFontPoints, 160, 62, parent) {
    setWindowTitle(uiText("Dialog", res::kSatelliteDlgCaption));
    // No close box: the dialog ends with one of its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* label = new QLabel(uiText("Dialog", res::kSatelliteDlgNameLabel), this);
    label->setGeometry(dluRect(10, 14, 40, 10));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("idc1052"));
    m_name->setGeometry(dluRect(52, 11, 98, 14));
    // A 16th character is refused without a message.
    m_name->setValidator(new ReceiverNameValidator(kSatelliteNameChars, m_name));
    m_name->setToolTip(uiText("Tooltip", res::kTipSatelliteName).arg(kSatelliteNameChars));
    addOkButton(22, 38, 50, 14);
    addCancelButton(88, 38, 50, 14);
}

void CNewSatelliteDlg::DoDataExchange(DataExchange& dx) {
    dx.text(m_name, satelliteName);
    dx.maxChars(m_name, kSatelliteNameChars);
}

} // namespace tovanel::ui
