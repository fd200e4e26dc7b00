#include "app/tovanelapp.h"

#include "platform/appsettings.h"

#include "app/aboutdlg.h"
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/recoveryoffer.h"
#include "app/screenfit.h"
#include "app/splashwnd.h"
#include "app/userguidewnd.h"
#include "commands/filecommands.h"
#include "document/listfile.h"
#include "document/openlist.h"
#include "document/recoverykeeper.h"
#include "platform/language.h"
#include "resources/strings.h"
#include "safety/folders.h"
#include "safety/recoverystore.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include <cstdio>

namespace tovanel::ui {

CTovanelApp::CTovanelApp() : m_doc(std::make_unique<CTovanelDoc>()) {}

CTovanelApp::~CTovanelApp() {
    qApp->removeEventFilter(this);
    // A clean exit: the shown list's recovery goes with it, before its owner.
    m_frame.reset();
}

CTovanelApp::CommandLine CTovanelApp::ParseCommandLine(const QStringList& arguments) {
    CommandLine cl;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // "/Embedding" and "/Automation" are switches; any other "/..." is a path.
        const QString flag = a.mid(1).toLower();
        const bool hosted = flag == QLatin1String("embedding") || flag == QLatin1String("automation");
        if (hosted && (a.startsWith(QLatin1Char('-')) || a.startsWith(QLatin1Char('/')))) {
            cl.showSplash = false;
            continue;
        }
        if (a.startsWith(QLatin1Char('-')))
            continue;
        if (cl.fileName.isEmpty())
            cl.fileName = a;
    }
    return cl;
}

namespace {
// The names window lists and taskbars go by: the window class is the
// application's name, which the settings are kept under too (AppSettings).
void useSettingsKey() {
    QCoreApplication::setOrganizationName(QStringLiteral("tovanel"));
    QCoreApplication::setApplicationName(QStringLiteral("tovanel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tovanel"));
}
} // namespace

void CTovanelApp::ApplyStartupLanguage(const std::optional<QString>& commandLine) {
    useSettingsKey();
    const QVariant remembered = AppSettings().value(QString::fromUtf8(kLanguageSettingsKey));
    LanguageSwitch::instance().apply(chooseLanguage(commandLine, remembered, QLocale::system()));
}

bool CTovanelApp::InitInstance(const QStringList& arguments) {
    const CommandLine cl = ParseCommandLine(arguments);
    CSplashWnd::splashEnabled = cl.showSplash && CSplashWnd::splashEnabled;

    useSettingsKey();

    m_doc->setPrompter(&m_prompter);
    m_frame = std::make_unique<CMainFrame>(*m_doc);
    m_prompter.setParent(m_frame.get());
    m_frame->router().setHandler(res::kCmdAppAbout, [this] { OnAppAbout(); });
    m_frame->router().setHandler(res::kCmdHelpGuide, [this] { OnHelpGuide(); });
    // The splash sees every input first.
    qApp->installEventFilter(this);

    m_frame->view().OnInitialUpdate();
    // The fixed drop-down items arrived with the initial update.
    m_frame->retranslate();
    // Ends as a successful Open does: page 0 filled, Save writes without asking.
    if (!cl.fileName.isEmpty())
        m_frame->editor().fileCommands().OpenAtStartup(cl.fileName);
    m_frame->fitToView();
    showOnScreen(*m_frame);
    m_frame->repaint();
    startRecovery();
    return true;
}

void CTovanelApp::startRecovery() {
    const std::string folder = safety::defaultRecoveryFolder();
    if (folder.empty())
        return;
    // What editors that are gone left unsaved comes first; then this run
    // keeps its own.
    offerRecoveries(m_frame->view(), m_prompter, fromNativePath(folder));
    std::unique_ptr<safety::RecoveryStore> store;
    if (Status s = safety::RecoveryStore::open(folder, store); !s) {
        std::fprintf(stderr, "tovanel: recovery: %s\n", s.message().c_str());
        return;
    }
    m_frame->editor().shownList().keepRecovery(std::move(store));
}

RecoveryKeeper* CTovanelApp::recovery() const {
    return m_frame ? m_frame->editor().shownList().recovery() : nullptr;
}

void CTovanelApp::OnAppAbout() {
    CAboutDlg dlg(m_frame.get());
    connect(&dlg, &CAboutDlg::guideRequested, this, &CTovanelApp::OnHelpGuide);
    dlg.exec();
}

void CTovanelApp::OnHelpGuide() {
    // One guide window; asking again brings it to the front where it was left.
    if (!m_guide)
        m_guide = new CUserGuideWnd(m_frame.get());
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

bool CTovanelApp::eventFilter(QObject*, QEvent* event) {
    return CSplashWnd::FilterSplashInput(event);
}

} // namespace tovanel::ui
