#pragma once

#include "platform/commandrouter.h"

#include <QLabel>
#include <QMainWindow>
#include <QSize>
#include <QTimer>

#include <memory>

class QToolBar;

namespace tovanel {
class CTovanelDoc;
}

namespace tovanel::ui {

class CTovanelView;

inline constexpr char kFrameCaption[] = "MERIDOVANE-KORVANEX Loader   ";

// The main window: menu, toolbar, status bar, the form view, the fixed
// caption. The user can move, minimise, maximise and close it but not drag
// its size.
class CMainFrame final : public QMainWindow {
    Q_OBJECT
  public:
    CMainFrame(CTovanelDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CommandRouter& router() { return m_router; }
    CTovanelView& view() { return *m_view; }
    QToolBar* toolBar() const { return m_toolBar; }
    QLabel* messagePane() const { return m_idle; }
    // Shows "*" while the list has unsaved changes.
    QLabel* modifiedPane() const { return m_modified; }
    const std::vector<QLabel*>& indicators() const { return m_indicators; }

    // The size the window keeps while it is neither maximised nor full screen.
    QSize normalSize() const { return m_normalSize; }
    void fitToView();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A modified list is saved, kept or dropped as the user answers first.
    void closeEvent(QCloseEvent* event) override;

  private:
    CommandRouter m_router;
    CTovanelView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_idle = nullptr;
    QLabel* m_modified = nullptr;
    std::vector<QLabel*> m_indicators;
    std::unique_ptr<AcceleratorTable> m_accelerators;
    QTimer m_refresh;
    QSize m_normalSize;
};

} // namespace tovanel::ui
