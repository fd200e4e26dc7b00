#pragma once

#include "platform/formdialog.h"

#include <QString>

#include <functional>
#include <string_view>

class QLineEdit;

namespace tovanel {
class CTovanelDoc;
}

namespace tovanel::ui {

// Asks for the name of a new satellite. The caller checks that one may be
// added before. Opened over a document, OK also checks the name against the
// document's rules and keeps the dialog open on a refusal.
class CNewSatelliteDlg final : public CFormDialog {
    Q_OBJECT
  public:
    explicit CNewSatelliteDlg(Prompter& prompter, QWidget* parent = nullptr);
    explicit CNewSatelliteDlg(CTovanelDoc& doc, QWidget* parent = nullptr);

    // The name typed, once OK closed the dialog.
    QString satelliteName() const { return m_satelliteName; }

    QLineEdit* nameEdit() const { return m_name; }

  protected:
    void DoDataExchange(DataExchange& dx) override;

  private:
    QString m_satelliteName;
    QLineEdit* m_name = nullptr;
    // Receives the name in receiver bytes; shows its own message on a refusal.
    std::function<bool(std::string_view)> m_nameCheck;
};

// The longest name the dialog takes, in receiver bytes.
inline constexpr int kSatelliteNameChars = 15;

} // namespace tovanel::ui
