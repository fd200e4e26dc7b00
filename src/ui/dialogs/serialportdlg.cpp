/*
 * Builds the serial settings form: two port radio buttons, each beside an editable combo for the
 * device it stands for, then a line-speed combo and two write-check boxes, all placed in dialog
 * units. presentDevices is called once in the constructor, and its list fills both device combos.
 * DoDataExchange moves values in both directions between the widgets and the dialog's own
 * SerialPortValues. It loads them into the widgets on the non-saving pass and reads them back when
 * saving, and values() returns that copy.
 */
#include "dialogs/serialportdlg.h"

#include "platform/language.h"
#include "resources/form.h"
#include "resources/messages.h"
#include "resources/safetytexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>

#include <utility>

#ifdef Q_OS_WIN
#include "serial/win32line.h"
#endif

namespace tovanel::ui {

// Order of the result: the /dev/serial/by-id entries first, then every match of each pattern in
// turn, sorted by name within each group. A by-id link and the ttyUSB or ttyACM node it points to
// can both appear for one device.
QStringList CSerialPortDlg::presentDevices() {
    QStringList found;
#ifdef Q_OS_WIN
    // The COM ports Windows reports; the name is what the line opens.
    for (const std::string& port : presentComPorts())
        found << QString::fromStdString(port);
    // The early return keeps the Unix directories below from being scanned on Windows.
    return found;
#endif
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    // QDir::System is what lets device files through; with QDir::Files alone only regular files
    // would be listed. A missing directory just gives no entries.
    for (const QFileInfo& f :
         byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        found << f.absoluteFilePath();
    const QDir dev(QStringLiteral("/dev"));
    // Each pattern is matched separately so the groups keep this order instead of being merged
    // into one sorted list.
    for (const char* pattern : {"ttyUSB*", "ttyACM*", "ttyS*"}) {
        const QStringList names =
            dev.entryList({QString::fromLatin1(pattern)}, QDir::System | QDir::Files, QDir::Name);
        for (const QString& n : names)
            found << dev.absoluteFilePath(n);
    }
    return found;
}

CSerialPortDlg::CSerialPortDlg(Prompter& prompter, SerialPortValues values, QWidget* parent)
    : CFormDialog(prompter, res::kFormFont, res::kFormFontPoints, 300, 116, parent),
      m_values(std::move(values)) {
    setWindowTitle(uiText("Dialog", res::kSerialDlgCaption));
    auto* portGroup = new QGroupBox(uiText("Dialog", res::kSerialPortGroup), this);
    portGroup->setGeometry(dluRect(7, 7, 286, 44));
    // Read once and offered in both combos, so COM 1 and COM 2 choose from the same devices.
    const QStringList present = presentDevices();
    const char* names[2] = {res::kSerialCom1, res::kSerialCom2};
    // The ids only form the object names "idc1049" and "idc1050".
    const int ids[2] = {1049, 1050};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(uiText("Dialog", names[i]), this);
        radio->setObjectName(QStringLiteral("idc%1").arg(ids[i]));
        // Rows are 15 units apart: COM 1 at y 19, COM 2 at y 34. The combo sits 2 units higher so
        // its 13-unit height lines up with the 10-unit radio.
        radio->setGeometry(dluRect(15, 19 + 15 * i, 40, 10));
        radio->setToolTip(uiText("Tooltip", res::kTipSerialPort));
        m_ports[static_cast<std::size_t>(i)] = radio;
        // Which device the port stands for; any path may be typed as well.
        auto* device = new QComboBox(this);
        device->setObjectName(QStringLiteral("device%1").arg(i + 1));
        device->setEditable(true);
        device->addItems(present);
        device->setToolTip(uiText("Tooltip", res::kTipSerialDevice));
        device->setGeometry(dluRect(60, 17 + 15 * i, 225, 13));
        m_deviceCombos[static_cast<std::size_t>(i)] = device;
    }
    auto* speedGroup = new QGroupBox(uiText("Dialog", res::kSerialBaudGroup), this);
    speedGroup->setGeometry(dluRect(7, 53, 140, 30));
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("idc1074"));
    // The items follow kSerialSpeeds in order, so speedIndex is a position in that list.
    for (const char* s : res::kSerialSpeeds)
        m_speed->addItem(uiText("Dialog", s));
    m_speed->setToolTip(uiText("Tooltip", res::kTipSerialSpeed));
    m_speed->setGeometry(dluRect(15, 64, 120, 13));
    m_verify = new QCheckBox(uiText("Dialog", res::kSerialVerifyAfterWrite), this);
    m_verify->setObjectName(QStringLiteral("verifyAfterWrite"));
    m_verify->setToolTip(uiText("Tooltip", res::kTipVerifyAfterWrite));
    m_verify->setGeometry(dluRect(7, 88, 200, 10));
    m_readBefore = new QCheckBox(uiText("Dialog", res::kSerialReadBeforeWrite), this);
    m_readBefore->setObjectName(QStringLiteral("readBeforeWrite"));
    m_readBefore->setToolTip(uiText("Tooltip", res::kTipReadBeforeWrite));
    m_readBefore->setGeometry(dluRect(7, 101, 285, 10));
    addOkButton(165, 64, 55, 14);
    addCancelButton(230, 64, 55, 14);
}

void CSerialPortDlg::DoDataExchange(DataExchange& dx) {
    if (dx.saving()) {
        // Any state but the second button checked saves as 0, even when neither is checked.
        m_values.portIndex = m_ports[1]->isChecked() ? 1 : 0;
        for (std::size_t i = 0; i < 2; ++i)
            m_values.devices[i] = m_deviceCombos[i]->currentText().trimmed();
    } else {
        // A portIndex other than 1, including one out of range, shows COM 1 checked.
        m_ports[m_values.portIndex == 1 ? 1 : 0]->setChecked(true);
        for (std::size_t i = 0; i < 2; ++i) {
            QComboBox* c = m_deviceCombos[i];
            const QString& device = m_values.devices[i];
            // A saved device that is not in the list (for example, one unplugged since) is added
            // as an item so it shows and can be chosen again. An empty one is not added, and
            // setting the empty text leaves the edit blank.
            if (c->findText(device) < 0 && !device.isEmpty())
                c->addItem(device);
            c->setCurrentText(device);
        }
    }
    // comboIndex handles both directions itself, so it stays outside the saving test.
    dx.comboIndex(m_speed, m_values.speedIndex);
    if (dx.saving()) {
        m_values.verifyAfterWrite = m_verify->isChecked();
        m_values.readBeforeWrite = m_readBefore->isChecked();
    } else {
        m_verify->setChecked(m_values.verifyAfterWrite);
        m_readBefore->setChecked(m_values.readBeforeWrite);
    }
}

} // namespace tovanel::ui
