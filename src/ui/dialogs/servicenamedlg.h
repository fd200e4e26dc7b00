#pragma once

#include "platform/formdialog.h"

#include <QLineEdit>
#include <QString>

#include <cstdint>

class QToolButton;

namespace tovanel::ui {

// The name edit of the service dialog: refuses a character beyond the limit
// with "Service Name is too long.".
class CServiceNameEdit final : public QLineEdit {
    Q_OBJECT
  public:
    CServiceNameEdit(Prompter& prompter, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Prompter& m_prompter;
};

// What the service dialog shows and, after OK, returns: the name and the
// 1-based position, which stays within 1..maxPosition.
struct ServiceNameValues {
    QString serviceName;
    std::int32_t position = 0;
    std::int32_t maxPosition = 0;
};

// Dialog 131 "Servis Adı": a service's new name and its 1-based position.
class CServiceNameDlg final : public CFormDialog {
    Q_OBJECT
  public:
    static constexpr int kPositionLimit = 3500;

    explicit CServiceNameDlg(Prompter& prompter, ServiceNameValues values = {}, QWidget* parent = nullptr);

    // The values shown, and after OK those typed.
    const ServiceNameValues& values() const { return m_values; }

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* positionEdit() const { return m_position; }
    // Steps the position as the up-down control's arrows do: +1 or -1, kept
    // within 1..maxPosition.
    void Step(int delta);

  protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The position edit changed by the user or the up-down control.
    void OnPositionChanged();
    // Puts a position outside 1..maxPosition back into it, with its message;
    // false when it had to.
    bool checkPosition();

    Prompter& m_prompter;
    ServiceNameValues m_values;
    CServiceNameEdit* m_name;
    QLineEdit* m_position;
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace tovanel::ui
