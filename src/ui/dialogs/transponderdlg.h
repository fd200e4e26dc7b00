#pragma once

#include "platform/formdialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tovanel::ui {

// What the transponder dialog shows and, after OK, returns.
struct TransponderValues {
    // False opens the inputs locked until "Modife" is pressed.
    bool editable = true;
    int frequency = 0;  // MHz, 2000-16383
    int symbolRate = 0; // kS/s, 1000-45000
    int polarity = -1;  // 0 Vertical, 1 Horizontal
};

// Shows or edits a transponder's frequency, symbol rate and polarity. Opened
// locked for an existing transponder: "Modife" unlocks the inputs.
class CTransponderDlg final : public CFormDialog {
    Q_OBJECT
  public:
    explicit CTransponderDlg(Prompter& prompter, TransponderValues values = {}, QWidget* parent = nullptr);

    // The values shown, and after OK those typed.
    const TransponderValues& values() const { return m_values; }

    QLineEdit* frequencyEdit() const { return m_frequency; }
    QLineEdit* symbolRateEdit() const { return m_symbolRate; }
    QComboBox* polarityCombo() const { return m_polarity; }
    QPushButton* modifyButton() const { return m_modify; }

    void ApplyEditLock();

  protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnInitDialog() override;

  private:
    TransponderValues m_values;
    QLineEdit* m_frequency = nullptr;
    QLineEdit* m_symbolRate = nullptr;
    QComboBox* m_polarity = nullptr;
    QPushButton* m_modify = nullptr;
};

inline constexpr int kFrequencyLow = 2000;
inline constexpr int kFrequencyHigh = 16383;
inline constexpr int kSymbolRateLow = 1000;
inline constexpr int kSymbolRateHigh = 45000;

} // namespace tovanel::ui
