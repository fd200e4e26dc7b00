#pragma once

#include "platform/commandrouter.h"
#include "platform/statusreport.h"

#include <QLabel>
#include <QMainWindow>
#include <QSize>
#include <QTimer>

#include <memory>
#include <string_view>

class QToolBar;

namespace tovanel {
class CTovanelDoc;
}

namespace tovanel::ui {

class CTovanelView;
class CProgressStatusBar;
class EditorAssembly;

inline constexpr char kFrameCaption[] = "MERIDOVANE-KORVANEX Loader   ";

// The main window: menu, toolbar, status bar, the form view, the fixed
// caption. The user can move, minimise, maximise and close it but not drag
// its size.
class CMainFrame final : public QMainWindow, public StatusReceiver {
    Q_OBJECT
  public:
    CMainFrame(CTovanelDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CommandRouter& router() { return m_router; }
    CTovanelView& view() { return *m_view; }
    // The editor inside the frame: its lists, pages and command groups.
    EditorAssembly& editor() { return *m_editor; }
    QToolBar* toolBar() const { return m_toolBar; }
    QLabel* messagePane() const { return m_idle; }
    // Shows "*" while the list has unsaved changes.
    QLabel* modifiedPane() const { return m_modified; }
    // The name of the file the list belongs to (the caption stays fixed).
    QLabel* filePane() const { return m_file; }

    // What a command did, in the message pane for a few seconds.
    void showOutcome(const QString& text) override;
    void showFileName(const QString& path) override;

    // Switches the interface's language at once and remembers the choice.
    void OnLanguage(int commandId);
    // Sets every text of the frame and the form again in the language shown.
    void retranslate();
    CProgressStatusBar* progressBar() const { return m_statusBar; }

    // The progress display of a transfer, in pane 0 of the status bar.
    void StartProgress(std::string_view caption, int lower, int upper, int position);
    void SetProgressPos(int position);
    void StopProgress();
    const std::vector<QLabel*>& indicators() const { return m_indicators; }

    // The size the window keeps while it is neither maximised nor full screen.
    QSize normalSize() const { return m_normalSize; }
    void fitToView();
    // The width again, after the pane beside the form came or went.
    void fitWidth();

  protected:
    bool event(QEvent* event) override;
    // Refused while a transfer runs; a modified list is saved, kept or
    // dropped as the user answers first.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    CommandRouter m_router;
    // Goes before the router its commands are registered on.
    std::unique_ptr<EditorAssembly> m_editor;
    CTovanelView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_idle = nullptr;
    QLabel* m_selection = nullptr;
    QLabel* m_modified = nullptr;
    QLabel* m_file = nullptr;
    QString m_filePath;
    CProgressStatusBar* m_statusBar = nullptr;
    std::vector<QLabel*> m_indicators;
    std::unique_ptr<AcceleratorTable> m_accelerators;
    QTimer m_refresh;
    QSize m_normalSize;
};

} // namespace tovanel::ui
