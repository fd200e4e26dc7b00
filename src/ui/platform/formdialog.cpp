/*
 * Base for modal dialogs sized in dialog units of their chosen font. OnInitDialog loads the
 * controls once, on the first show. OK runs a saving exchange and accepts the dialog only when
 * that exchange did not fail. A counter keeps exchanging() true while DoDataExchange runs.
 */
#include "platform/formdialog.h"

#include "platform/language.h"
#include "resources/messages.h"

#include <QPushButton>

#include <array>

namespace tovanel::ui {

namespace {
// Wraps the one family in a span; pickFont falls back when it is not installed.
QFont dialogFont(const char* family, int points) {
    const std::array<const char*, 1> families{family};
    return pickFont(families, points);
}
} // namespace

CFormDialog::CFormDialog(Prompter& prompter, const char* fontFamily, int points, int width, int height,
                         QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_units(dialogFont(fontFamily, points)) {
    setFont(dialogFont(fontFamily, points));
    setModal(true);
    // Width and height are in dialog units, converted with the same metrics as the controls placed
    // through dluRect.
    setFixedSize(m_units.x(width), m_units.y(height));
}

QPushButton* CFormDialog::addOkButton(int x, int y, int w, int h) {
    auto* ok = new QPushButton(uiText("Dialog", kOkText), this);
    ok->setToolTip(uiText("Tooltip", res::kTipOk));
    ok->setObjectName(QStringLiteral("idok"));
    ok->setGeometry(dluRect(x, y, w, h));
    // As the default button it answers Enter, which also goes through OnOK and its validation.
    ok->setDefault(true);
    // Routed through OnOK rather than accept, so a failed validation keeps the dialog open.
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    return ok;
}

QPushButton* CFormDialog::addCancelButton(int x, int y, int w, int h) {
    auto* cancel = new QPushButton(uiText("Dialog", kCancelText), this);
    cancel->setToolTip(uiText("Tooltip", res::kTipCancel));
    cancel->setObjectName(QStringLiteral("idcancel"));
    cancel->setGeometry(dluRect(x, y, w, h));
    // Cancel rejects with no exchange, so the fields keep their values.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return cancel;
}

bool CFormDialog::UpdateData(bool save) {
    // A counter rather than a flag, so an UpdateData nested inside DoDataExchange leaves
    // exchanging() true until the outermost call returns.
    ++m_exchanging;
    DataExchange dx(save, m_prompter);
    DoDataExchange(dx);
    --m_exchanging;
    return !dx.failed();
}

void CFormDialog::OnOK() {
    if (UpdateData(true))
        accept();
}

void CFormDialog::showEvent(QShowEvent* event) {
    // Loading only on the first show means that showing a hidden dialog again does not overwrite
    // the user's entries.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

} // namespace tovanel::ui
