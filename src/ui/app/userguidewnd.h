#pragma once

#include <QDialog>

class QTextBrowser;

namespace tovanel::ui {

// The user guide in a window of its own beside the main window: the guide's
// Markdown and its pictures are compiled into the program, so no browser and
// no installed documentation are needed. Links that leave the guide open in
// the desktop's browser.
class CUserGuideWnd final : public QDialog {
    Q_OBJECT
  public:
    static constexpr char kGuideUrl[] = "qrc:/guide/user-guide.md";

    explicit CUserGuideWnd(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

  private:
    QTextBrowser* m_browser = nullptr;
};

} // namespace tovanel::ui
