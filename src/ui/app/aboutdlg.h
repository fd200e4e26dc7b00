#pragma once

#include <QDialog>

namespace tovanel::ui {

// The About box: the program's picture, "Tamam", the version, the licence
// and a link to the user guide in the language shown.
class CAboutDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);

  signals:
    // The guide's link was followed; the box has closed.
    void guideRequested();
};

} // namespace tovanel::ui
