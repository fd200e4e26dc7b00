#pragma once

#include "common/prompter.h"
#include "platform/dataexchange.h"
#include "platform/dialogunits.h"
#include "resources/translate.h"

#include <QDialog>

class QPushButton;

namespace tovanel::ui {

inline constexpr char kOkText[] = TOVANEL_TR("Dialog", "Tamam");
inline constexpr char kCancelText[] = TOVANEL_TR("Dialog", "Değiştir");

// A modal dialog laid out in dialog units of its own font, with fields
// exchanged with its controls: the controls are loaded when it first shows,
// and OK reads and validates them, closing only when every value passed.
class CFormDialog : public QDialog {
    Q_OBJECT
  public:
    CFormDialog(Prompter& prompter, const char* fontFamily, int points, int width, int height,
                QWidget* parent = nullptr);

    const DialogUnits& units() const { return m_units; }
    QRect dluRect(int x, int y, int w, int h) const { return m_units.rect(x, y, w, h); }

    // "Tamam" (the default button) and "Değiştir" at the given places.
    QPushButton* addOkButton(int x, int y, int w, int h);
    QPushButton* addCancelButton(int x, int y, int w, int h);

    // Loads the controls (false) or reads and validates them (true).
    bool UpdateData(bool saveAndValidate);
    bool exchanging() const { return m_exchanging > 0; }

  protected:
    virtual void DoDataExchange(DataExchange& dx) = 0;
    // Runs once before the dialog first shows.
    virtual void OnInitDialog() { UpdateData(false); }
    virtual void OnOK();
    void showEvent(QShowEvent* event) override;

  private:
    Prompter& m_prompter;
    DialogUnits m_units;
    int m_exchanging = 0;
    bool m_initialised = false;
};

} // namespace tovanel::ui
