#pragma once

#include <QDialog>

namespace tovanel::ui {

// The About box: the program's picture, "Tamam", the version and the web
// address.
class CAboutDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace tovanel::ui
