/*
 * Shows a transponder's frequency, symbol rate and polarity, and can open with them locked.
 * ApplyEditLock ties whether the inputs are enabled, and whether the modify button is visible, to
 * m_values.editable. The button sets editable and applies the lock again. OnInitDialog fills the
 * widgets before applying the lock, because the constructor leaves every input enabled.
 * DoDataExchange range-checks both numbers through signedInRange and carries the polarity as a
 * combo index.
 */
#include "dialogs/transponderdlg.h"

#include "platform/language.h"
#include "resources/form.h"
#include "resources/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovanel::ui {

namespace {
void signedInRange(DataExchange& dx, QLineEdit* edit, int& value, int low, int high) {
    dx.signedInt(edit, value);
    // A negative value reads as a large unsigned one, out of range too.
    dx.range(edit, static_cast<unsigned>(value), static_cast<unsigned>(low), static_cast<unsigned>(high));
}
} // namespace

CTransponderDlg::CTransponderDlg(Prompter& prompter, TransponderValues values, QWidget* parent)
    : CFormDialog(prompter, res::kFormFont, res::kFormFontPoints, 186, 96, parent), m_values(values) {
    setWindowTitle(uiText("Dialog", res::kTransponderDlgCaption));
    // Only a title is kept in the title bar, with no window buttons, so the dialog is closed
    // through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Every label is 10 units high; only the text, position and width vary.
    const auto label = [this](const char* text, int x, int y, int w) {
        auto* l = new QLabel(uiText("Dialog", text), this);
        l->setGeometry(dluRect(x, y, w, 10));
    };
    label(res::kTransponderDlgFrequency, 10, 12, 42);
    label(res::kTransponderDlgSymbolRate, 10, 32, 42);
    label(res::kTransponderDlgPolarity, 10, 52, 42);
    m_frequency = new QLineEdit(this);
    m_frequency->setObjectName(QStringLiteral("idc1053"));
    m_frequency->setGeometry(dluRect(54, 9, 60, 14));
    m_frequency->setToolTip(uiText("Tooltip", res::kTipFrequency).arg(kFrequencyLow).arg(kFrequencyHigh));
    m_symbolRate = new QLineEdit(this);
    m_symbolRate->setObjectName(QStringLiteral("idc1054"));
    m_symbolRate->setGeometry(dluRect(54, 29, 60, 14));
    m_symbolRate->setToolTip(uiText("Tooltip", res::kTipSymbolRate).arg(kSymbolRateLow).arg(kSymbolRateHigh));
    m_polarity = new QComboBox(this);
    m_polarity->setObjectName(QStringLiteral("idc1055"));
    // The height in the layout is the closed box's: the list drops below it.
    m_polarity->setGeometry(dluRect(54, 49, 60, 14));
    for (const char* p : res::kPolarityChoices)
        m_polarity->addItem(uiText("Dialog", p));
    // No polarity is shown until the exchange sets one; -1 matches the default polarity value.
    m_polarity->setCurrentIndex(-1);
    m_polarity->setToolTip(uiText("Tooltip", res::kTipPolarity));
    label(res::kTransponderDlgMhz, 118, 12, 20);
    label(res::kTransponderDlgKsps, 118, 32, 20);
    m_modify = new QPushButton(uiText("Dialog", res::kTransponderDlgModify), this);
    m_modify->setObjectName(QStringLiteral("idc1056"));
    m_modify->setGeometry(dluRect(136, 49, 42, 14));
    // Not auto-default, so Enter in an edit goes to the dialog's default button and not to this
    // one.
    m_modify->setAutoDefault(false);
    m_modify->setToolTip(uiText("Tooltip", res::kTipModify));
    connect(m_modify, &QPushButton::clicked, this, [this] {
        m_values.editable = true;
        ApplyEditLock();
        // Focus moves to the frequency edit, which was disabled until this point.
        m_frequency->setFocus(Qt::OtherFocusReason);
    });
    addOkButton(36, 74, 50, 14);
    addCancelButton(100, 74, 50, 14);
}

// Once the dialog is unlocked the modify button is hidden, because it has nothing left to do.
void CTransponderDlg::ApplyEditLock() {
    m_frequency->setEnabled(m_values.editable);
    m_symbolRate->setEnabled(m_values.editable);
    m_polarity->setEnabled(m_values.editable);
    m_modify->setVisible(!m_values.editable);
}

void CTransponderDlg::OnInitDialog() {
    UpdateData(false);
    ApplyEditLock();
}

void CTransponderDlg::DoDataExchange(DataExchange& dx) {
    // Disabled inputs are read as well: OK on a locked dialog returns its values.
    signedInRange(dx, m_frequency, m_values.frequency, kFrequencyLow, kFrequencyHigh);
    signedInRange(dx, m_symbolRate, m_values.symbolRate, kSymbolRateLow, kSymbolRateHigh);
    // The polarity is exchanged as an index into kPolarityChoices; -1 stands for none chosen.
    dx.comboIndex(m_polarity, m_values.polarity);
}

} // namespace tovanel::ui
