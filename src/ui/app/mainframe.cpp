#include "app/mainframe.h"

#include "platform/appsettings.h"

#include "app/editorassembly.h"
#include "app/pictures.h"
#include "app/progressstatusbar.h"
#include "app/splashwnd.h"
#include "commands/filecommands.h"
#include "commands/otherlistcommands.h"
#include "commands/transfercommands.h"
#include "platform/formtexts.h"
#include "platform/language.h"
#include "platform/qtprompter.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace tovanel::ui {

namespace {
// The language a command of Yardım › Dil / Language picks.
std::optional<Language> languageOfCommand(int id) {
    switch (id) {
    case res::kCmdLanguageTurkish:
        return Language::Turkish;
    case res::kCmdLanguageEnglish:
        return Language::English;
    case res::kCmdLanguageOriginal:
        return Language::Original;
    default:
        return std::nullopt;
    }
}
} // namespace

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
    m_idle = new QLabel(uiText("Command", res::loadString(res::kIdsIdleMessage)), bar);
    bar->addWidget(m_idle, 1);
    m_file = new QLabel(bar);
    m_file->setObjectName(QStringLiteral("filePane"));
    m_file->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_file->setTextFormat(Qt::PlainText);
    bar->addPermanentWidget(m_file);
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
        auto* pane = new QLabel(uiText("Command", res::loadString(id)), bar);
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

    m_editor = std::make_unique<EditorAssembly>(doc, m_router, this, m_statusBar);
    m_view = &m_editor->view();
    setCentralWidget(&m_editor->centralWidget());
    // The list beside yours widens the window by its pane, and gives the
    // width back when it goes.
    connect(&m_editor->otherList(), &OtherListCommands::paneShownChanged, this, [this] { fitWidth(); });
    // While a transfer runs every command is disabled, so that no key,
    // button or menu reaches the document or the port.
    m_router.setUpdateQuery([this](int id) {
        if (m_view->transferRunning())
            return CmdUI{false, false};
        if (const std::optional<Language> language = languageOfCommand(id))
            return CmdUI{true, *language == LanguageSwitch::instance().current()};
        return m_view->OnUpdateCommand(id);
    });
    m_router.setHandler(res::kCmdAppExit, [this] { close(); });
    for (int id : {res::kCmdLanguageTurkish, res::kCmdLanguageEnglish, res::kCmdLanguageOriginal}) {
        m_router.action(id)->setCheckable(true);
        m_router.setHandler(id, [this, id] { OnLanguage(id); });
    }
    connect(m_view, &CTovanelView::selectionChanged, this,
            [this] { m_selection->setText(m_view->selectionStatusText()); });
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
    applyFormTexts(m_view);
    showFileName(QString());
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

void CMainFrame::showOutcome(const QString& text) {
    m_statusBar->showMessage(text, res::kStatusMillis);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The status bar hides its panes for a message only while they are
    // visible: a message from before the window showed (the start-up open)
    // is shown again once they are.
    const QString pending = m_statusBar->currentMessage();
    if (!pending.isEmpty())
        QTimer::singleShot(0, this, [this, pending] {
            // The same text again would be taken as no change.
            if (m_statusBar->currentMessage() == pending) {
                m_statusBar->clearMessage();
                m_statusBar->showMessage(pending, res::kStatusMillis);
            }
        });
}

void CMainFrame::showFileName(const QString& path) {
    m_filePath = path;
    m_file->setText(path.isEmpty() ? uiText("Status", res::kStatusNoFile) : QFileInfo(path).fileName());
    m_file->setToolTip(QDir::toNativeSeparators(path));
}

void CMainFrame::OnLanguage(int commandId) {
    const Language language = languageOfCommand(commandId).value_or(Language::Turkish);
    AppSettings().setValue(QString::fromUtf8(kLanguageSettingsKey), languageCode(language));
    if (language == LanguageSwitch::instance().current())
        return;
    LanguageSwitch::instance().apply(language);
    // Qt posts its change events; the frame's own texts change now.
    retranslate();
}

void CMainFrame::retranslate() {
    m_router.retranslate();
    const QString idle = uiText("Command", res::loadString(res::kIdsIdleMessage));
    m_idle->setText(idle);
    m_statusBar->setMessagePane(m_idle, idle);
    const int ids[] = {res::kIdsIndicatorCaps, res::kIdsIndicatorNum, res::kIdsIndicatorScroll};
    for (std::size_t i = 0; i < m_indicators.size() && i < std::size(ids); ++i)
        m_indicators[i]->setText(uiText("Command", res::loadString(ids[i])));
    showFileName(m_filePath);
    applyFormTexts(m_view);
    // What the last command did was said in the other language.
    m_statusBar->clearMessage();
    m_selection->setText(m_view->selectionStatusText());
    m_view->retranslateRows();
    m_router.updateUI();
}

bool CMainFrame::event(QEvent* event) {
    // Menu prompts would cover the progress bar in pane 0.
    if (event->type() == QEvent::StatusTip && m_statusBar->progressShown())
        return true;
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_view && m_view->transferRunning()) {
        event->ignore();
        m_editor->transferCommands().refuseWhileRunning();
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

void CMainFrame::fitWidth() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    m_normalSize = QSize();
    resize(sizeHint().expandedTo(minimumSizeHint()));
    m_normalSize = size();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const Qt::WindowStates s = windowState();
    if (!m_normalSize.isValid() || (s & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    // Beside the other list the window's width is the user's: the pane takes it.
    if (m_editor && m_editor->otherList().paneShown() && event->size().height() == m_normalSize.height())
        m_normalSize.setWidth(event->size().width());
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
    // Back from another program: it may have changed the list's file. Once
    // the activation is done, so that a question opens over a settled window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_editor)
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && !QApplication::activeModalWidget())
                m_editor->fileCommands().checkFileOnDisk();
        });
    if (event->type() == QEvent::LanguageChange && m_view)
        retranslate();
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState &&
        m_normalSize.isValid())
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState && size() != m_normalSize)
                resize(m_normalSize);
        });
}

} // namespace tovanel::ui
