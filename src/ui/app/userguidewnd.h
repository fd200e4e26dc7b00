#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace tovanel::ui {

// The user guide in a window of its own beside the main window: the guide's
// Markdown and its pictures are compiled into the program, so no browser and
// no installed documentation are needed. Links that leave the guide open in
// the desktop's browser.
// It shows the guide of the interface's language, and follows a switch.
class CUserGuideWnd final : public QDialog {
    Q_OBJECT
  public:
    static constexpr char kGuideUrl[] = "qrc:/guide/user-guide.md";
    static constexpr char kEnglishGuideUrl[] = "qrc:/guide/user-guide.en.md";

    explicit CUserGuideWnd(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The title, the button and the guide in the language shown.
    void showLanguage();

    QTextBrowser* m_browser = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace tovanel::ui
