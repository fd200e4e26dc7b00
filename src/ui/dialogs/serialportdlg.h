#pragma once

#include "platform/formdialog.h"

#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace tovanel::ui {

// What the serial settings dialog shows and, after OK, returns.
struct SerialPortValues {
    int portIndex = 0;
    int speedIndex = 0;
    // The device paths of COM 1 and COM 2.
    std::array<QString, 2> devices;
    // "Yazdıktan sonra doğrula": read the list back after a write and compare.
    bool verifyAfterWrite = false;
    // Read the receiver's list and keep it before a write replaces it.
    bool readBeforeWrite = true;
};

// Dialog 140 "Seri Port": the port (COM 1 or COM 2) and the line speed, and
// for each port the serial device of this system it stands for.
class CSerialPortDlg final : public CFormDialog {
    Q_OBJECT
  public:
    explicit CSerialPortDlg(Prompter& prompter, SerialPortValues values = {}, QWidget* parent = nullptr);

    // The serial devices present: /dev/serial/by-id/*, then ttyUSB, ttyACM and
    // ttyS; on Windows the COM ports the system reports (COM3, ...).
    static QStringList presentDevices();

    // The values shown, and after OK those chosen.
    const SerialPortValues& values() const { return m_values; }

    QRadioButton* portButton(int index) const { return m_ports[static_cast<std::size_t>(index)]; }
    QComboBox* deviceCombo(int index) const { return m_deviceCombos[static_cast<std::size_t>(index)]; }
    QComboBox* speedCombo() const { return m_speed; }
    QCheckBox* verifyCheck() const { return m_verify; }
    QCheckBox* readBeforeWriteCheck() const { return m_readBefore; }

  protected:
    void DoDataExchange(DataExchange& dx) override;

  private:
    SerialPortValues m_values;
    std::array<QRadioButton*, 2> m_ports{};
    std::array<QComboBox*, 2> m_deviceCombos{};
    QComboBox* m_speed = nullptr;
    QCheckBox* m_verify = nullptr;
    QCheckBox* m_readBefore = nullptr;
};

} // namespace tovanel::ui
