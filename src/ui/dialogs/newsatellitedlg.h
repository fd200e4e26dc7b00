#pragma once

#include "platform/formdialog.h"

#include <QString>

class QLineEdit;

namespace tovanel::ui {

// Asks for the name of a new satellite. The caller checks that one may be
// added before, and the name's rules after.
class CNewSatelliteDlg final : public CFormDialog {
    Q_OBJECT
  public:
    explicit CNewSatelliteDlg(Prompter& prompter, QWidget* parent = nullptr);

    QString satelliteName;

    QLineEdit* nameEdit() const { return m_name; }

  protected:
    void DoDataExchange(DataExchange& dx) override;

  private:
    QLineEdit* m_name = nullptr;
};

// The longest name the dialog takes, in receiver bytes.
inline constexpr int kSatelliteNameChars = 15;

} // namespace tovanel::ui
