#pragma once

#include "safety/beforewrite.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace tovanel::ui {

// The question before a write that would drop what the receiver holds: the
// counts per table, a scrollable list of the services that would go (and of
// those the receiver holds with other values), and three answers. Cancel is
// the default and what Escape answers.
class BeforeWriteDlg final : public QDialog {
    Q_OBJECT
  public:
    enum Answer { CopyFirst = 0, WriteAnyway = 1, Cancel = 2 };

    BeforeWriteDlg(const safety::WriteLoss& loss, QWidget* parent);

    Answer answer() const { return m_answer; }
    QListWidget* servicesList() const { return m_services; }
    QPushButton* button(Answer a) const { return m_buttons[a]; }

  private:
    Answer m_answer = Cancel;
    QListWidget* m_services = nullptr;
    QPushButton* m_buttons[3] = {};
};

// Asks, and gives the answer (Cancel when the window was closed).
BeforeWriteDlg::Answer askBeforeWrite(const safety::WriteLoss& loss, QWidget* parent);

} // namespace tovanel::ui
