#include "mainframe.h"

#include "pages/servicepage.h"
#include "pages/transfercommands.h"
#include "pictures.h"
#include "platform/qtprompter.h"
#include "progressstatusbar.h"
#include "resources/strings.h"
#include "splashwnd.h"
#include "tovanelview.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace tovanel::ui {

CMainFrame::CMainFrame(CTovanelDoc& doc, QWidget* parent) : QMainWindow(parent), m_router(this) {
    setObjectName(QStringLiteral("mainFrame"));
    m_router.buildMenuBar(menuBar(), res::kMainMenu);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar128"));
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setIconSize(QSize(res::kToolbarButtonWidth, res::kToolbarButtonHeight));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_router.buildToolBar(m_toolBar, toolbarImage);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    // Message pane (its idle text shows whenever no status text does), then
    // the keyboard lock indicators.
    m_statusBar = new CProgressStatusBar(this);
    setStatusBar(m_statusBar);
    QStatusBar* bar = m_statusBar;
    bar->setSizeGripEnabled(false);
    // Without the size grip the last pane would touch the window's edge.
    bar->setContentsMargins(0, 0, bar->fontMetrics().averageCharWidth(), 0);
    m_idle = new QLabel(toQString(res::loadString(res::kIdsIdleMessage)), bar);
    bar->addWidget(m_idle, 1);
    // The caption stays fixed, so the unsaved-changes mark lives here.
    m_modified = new QLabel(bar);
    m_modified->setObjectName(QStringLiteral("modifiedPane"));
    m_modified->setAlignment(Qt::AlignCenter);
    m_modified->setMinimumWidth(m_modified->fontMetrics().horizontalAdvance(QStringLiteral(" * ")) + 4);
    m_modified->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addPermanentWidget(m_modified);
    // How many services are selected, when more than one is.
    m_selection = new QLabel(bar);
    m_selection->setObjectName(QStringLiteral("selectionPane"));
    bar->addPermanentWidget(m_selection);
    m_statusBar->setMessagePane(m_idle, m_idle->text());
    for (int id : {res::kIdsIndicatorCaps, res::kIdsIndicatorNum, res::kIdsIndicatorScroll}) {
        auto* pane = new QLabel(toQString(res::loadString(id)), bar);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // Room for the text inside the sunken frame, as the panes are sized
        // from their text.
        const QFontMetrics fm(pane->font());
        pane->setMinimumWidth(fm.horizontalAdvance(pane->text()) + 2 * pane->frameWidth() +
                              fm.averageCharWidth());
        // The lock states cannot be read portably, so the panes stay dimmed.
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
        m_indicators.push_back(pane);
    }

    CSplashWnd::ShowSplash(this);

    m_view = new CTovanelView(doc, m_router, this);
    setCentralWidget(m_view);
    // While a transfer runs every command is disabled, so that no key,
    // button or menu reaches the document or the port.
    m_router.setUpdateQuery([this](int id) {
        return m_view->transferRunning() ? CmdUI{false, false} : m_view->OnUpdateCommand(id);
    });
    m_router.setHandler(res::kCmdAppExit, [this] { close(); });
    connect(m_view, &CTovanelView::selectionChanged, this,
            [this] { m_selection->setText(m_view->servicePage().selectionStatusText()); });
    connect(m_view, &CTovanelView::historyChanged, this, [this] {
        m_modified->setText(m_view->isModified() ? QStringLiteral("*") : QString());
        m_router.updateUI();
    });
    m_accelerators = std::make_unique<AcceleratorTable>(this, m_router);

    // Toolbar buttons follow the rules on a short refresh, as menus do when
    // they open.
    m_refresh.setInterval(250);
    connect(&m_refresh, &QTimer::timeout, &m_router, &CommandRouter::updateUI);
    m_refresh.start();

    setWindowTitle(QString::fromUtf8(kFrameCaption));
    fitToView();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::StartProgress(std::string_view caption, int lower, int upper, int position) {
    m_statusBar->StartProgress(caption, lower, upper, position);
}

void CMainFrame::SetProgressPos(int position) {
    m_statusBar->SetProgressPos(position);
}

void CMainFrame::StopProgress() {
    m_statusBar->StopProgress();
}

bool CMainFrame::event(QEvent* event) {
    // Menu prompts would cover the progress bar in pane 0.
    if (event->type() == QEvent::StatusTip && m_statusBar->m_progressShown)
        return true;
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_view && m_view->transferRunning()) {
        event->ignore();
        m_view->transferCommands().refuseWhileRunning();
        return;
    }
    if (m_view && !m_view->confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::fitToView() {
    m_normalSize = QSize();
    // Exactly around the form, whatever the screen: the form is not scaled
    // to fit a small screen.
    resize(sizeHint().expandedTo(minimumSizeHint()));
    m_normalSize = size();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const Qt::WindowStates s = windowState();
    if (!m_normalSize.isValid() || (s & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    if (event->size() != m_normalSize) {
        // The window manager drags the border itself; undo the new size.
        QTimer::singleShot(0, this, [this] {
            if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
                size() != m_normalSize)
                resize(m_normalSize);
        });
    }
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState &&
        m_normalSize.isValid())
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState && size() != m_normalSize)
                resize(m_normalSize);
        });
}

} // namespace tovanel::ui
