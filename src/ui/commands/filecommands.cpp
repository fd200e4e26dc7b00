/*
 * Wires Open, Save and Save As to the list owner, and keeps a recent-files list in the settings
 * and in the menu. Each successful read goes through openPath, which records the path, stores the
 * list, rebuilds the menu entries and tells the view the database was replaced. Each save the
 * owner reports reaches showSaved, which does the same bookkeeping. The recent entries sit before
 * the exit action of the menu holding the open action; registerCommands finds that menu once, and
 * rebuildRecentMenu deletes and recreates the entries each time. checkFileOnDisk offers to reload
 * an unmodified list whose file changed.
 */
#include "commands/filecommands.h"
#include "platform/appsettings.h"

#include "database/tovaneldoc.h"
#include "document/documentfile.h"
#include "document/listowner.h"
#include "platform/commandrouter.h"
#include "platform/filechooser.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "resources/safetytexts.h"
#include "view/tovanelview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace tovanel::ui {

namespace {

// Keys are one-based: index 0 gives "File1", index 3 gives "File4".
QString recentKey(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

} // namespace

// ---- Recent files ---------------------------------------------------------------

void RecentFileList::load() {
    // Empty and duplicate values are skipped while loading, so fewer than kRecentFileCount paths
    // may come back.
    AppSettings settings;
    settings.beginGroup(QString::fromUtf8(res::kRecentFileSettingsGroup));
    m_paths.clear();
    for (int i = 0; i < res::kRecentFileCount; ++i) {
        const QString p = settings.value(recentKey(i)).toString();
        if (!p.isEmpty() && !m_paths.contains(p))
            m_paths.append(p);
    }
}

void RecentFileList::save() const {
    AppSettings settings;
    settings.beginGroup(QString::fromUtf8(res::kRecentFileSettingsGroup));
    // Keys past the list's end are removed, so a shorter list leaves no stale entries behind in
    // the settings.
    for (int i = 0; i < res::kRecentFileCount; ++i) {
        if (i < m_paths.size())
            settings.setValue(recentKey(i), m_paths[i]);
        else
            settings.remove(recentKey(i));
    }
}

void RecentFileList::add(const QString& path) {
    // Kept as an absolute path; any entry equal to it or naming the same file is removed before it
    // goes first, then the list is cut to kRecentFileCount. With A, B, C, adding B gives B, A, C.
    const QString full = QFileInfo(path).absoluteFilePath();
    m_paths.erase(std::remove_if(m_paths.begin(), m_paths.end(),
                                 [&](const QString& p) { return p == full || sameFile(p, full); }),
                  m_paths.end());
    m_paths.prepend(full);
    while (m_paths.size() > res::kRecentFileCount)
        m_paths.removeLast();
}

void RecentFileList::remove(const QString& path) {
    // Exact string match only, unlike add, which also drops another spelling of the same file.
    m_paths.removeAll(path);
}

// ---- Commands ---------------------------------------------------------------------

FileCommands::FileCommands(CTovanelView& view, ListOwner& owner) : m_view(view), m_owner(owner) {
    // Whoever made the owner save (Save, Save As, "Save changes?"), the
    // recent files and the status bar show it.
    connect(&m_owner, &ListOwner::saved, this, &FileCommands::showSaved);
    // A cancelled save is only reported on the status bar; the recent list is left untouched.
    connect(&m_owner, &ListOwner::saveCancelled, this, [this](const QString& target) {
        reportOutcome(&m_view,
                      uiText("Status", res::kStatusSaveCancelled).arg(QDir::toNativeSeparators(target)));
    });
}

FileCommands::~FileCommands() = default;

void FileCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdFileOpen, [this] { OnFileOpen(); });
    router.setHandler(res::kCmdFileSave, [this] { OnFileSave(); });
    router.setHandler(res::kCmdFileSaveAs, [this] { OnFileSaveAs(); });

    // Loaded before the menu is found, so the first rebuild shows the stored list.
    m_recent.load();
    // The menu the open command sits in, if the frame built one.
    if (QAction* open = router.action(res::kCmdFileOpen))
        for (QObject* o : open->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o)) {
                m_menu = menu;
                break;
            }
    // The exit action is looked up only when a menu was found, since its sole use is as the
    // insertion point.
    if (m_menu)
        m_exitAction = router.action(res::kCmdAppExit);
    rebuildRecentMenu();
}

void FileCommands::rebuildRecentMenu() {
    if (!m_menu)
        return;
    // The old entries and separator are deleted first, so the menu never holds two sets.
    for (QAction* a : m_recentActions)
        delete a;
    m_recentActions.clear();
    delete m_recentSeparator;
    m_recentSeparator = nullptr;
    const QStringList& paths = m_recent.paths();
    if (paths.isEmpty())
        return;
    // Above "Çıkış" when the menu has it, else at the end.
    QAction* before = m_exitAction && m_menu->actions().contains(m_exitAction) ? m_exitAction : nullptr;
    for (int i = 0; i < paths.size(); ++i) {
        QString shown = QDir::toNativeSeparators(paths[i]);
        // Long paths keep their first 20 and last 37 characters around "...": an 80-character path
        // shows as 20 + 3 + 37 = 60.
        if (shown.size() > 60)
            shown = shown.left(20) + QStringLiteral("...") + shown.right(37);
        // Doubled so an ampersand in the path is not read as a mnemonic; the leading "&" before
        // the number makes 1..n the accelerators.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), m_menu);
        a->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        // Captured by value, so the entry keeps its path after m_paths changes.
        const QString path = paths[i];
        connect(a, &QAction::triggered, this, [this, path] { OnOpenRecent(path); });
        m_menu->insertAction(before, a);
        m_recentActions.push_back(a);
    }
    m_recentSeparator = new QAction(m_menu);
    m_recentSeparator->setSeparator(true);
    m_menu->insertAction(before, m_recentSeparator);
}

void FileCommands::startInCurrentFolder() {
    const QString& current = m_owner.file().path;
    // With no current file, an empty folder is passed to the chooser.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    m_view.fileChooser().setStartFolder(folder);
}

bool FileCommands::confirmReplace() {
    // One question, and only when something can be lost: "Save changes?" on
    // a list that differs from its file. A saved list is replaced unasked.
    return m_owner.confirmDiscardChanges();
}

void FileCommands::OnFileOpen() {
    if (!confirmReplace())
        return;
    startInCurrentFolder();
    const std::optional<QString> path = m_view.fileChooser().openFile(m_view.window());
    if (!path)
        return;
    openPath(*path);
}

void FileCommands::OnOpenRecent(const QString& path) {
    if (!confirmReplace())
        return;
    if (!openPath(path)) {
        // Only a failed read drops the entry; a declined "Save changes?" question returns earlier
        // and leaves it.
        m_recent.remove(path);
        m_recent.save();
        rebuildRecentMenu();
    }
}

void FileCommands::OpenAtStartup(const QString& path) {
    // Explorer names the file with backslashes; the editor keeps "/".
    openPath(QDir::fromNativeSeparators(path));
}

bool FileCommands::openPath(const QString& path, int page) {
    // The recent list is not touched on failure; OnOpenRecent removes a failing entry itself.
    if (!m_owner.readFile(path)) {
        reportOutcome(&m_view, uiText("Status", res::kStatusOpenFailed).arg(QDir::toNativeSeparators(path)));
        return false;
    }
    m_recent.add(path);
    m_recent.save();
    rebuildRecentMenu();
    // The view gets the path as both its names and the page to show, 0 unless a reload passes the
    // current one.
    m_view.OnDatabaseReplaced(DocumentFile{path, true, path}, page);
    reportOutcome(&m_view, uiText("Status", res::kStatusOpened).arg(QDir::toNativeSeparators(path)));
    return true;
}

void FileCommands::checkFileOnDisk() {
    // Nothing is checked or reported while a transfer runs.
    if (m_view.transferRunning())
        return;
    const QString changed = m_owner.fileChangedOnDisk();
    if (changed.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(changed);
    reportOutcome(&m_view, uiText("Status", res::kStatusFileChanged).arg(shown));
    // A file deleted or moved away has nothing to reload: told, not asked.
    if (m_owner.isModified() || !QFileInfo::exists(changed))
        return;
    const res::MessageText& q = res::kAskReloadChanged;
    // The message text is UTF-8 with an explicit length and the shown path fills %1.
    const QString text = QString::fromUtf8(q.text.data(), static_cast<qsizetype>(q.text.size())).arg(shown);
    // The list as the file holds it now, on the page the user was on.
    if (m_view.GetDocument().prompter().askYesNo(text.toStdString(), q.caption, q.icon))
        openPath(changed, m_view.viewPage());
}

void FileCommands::OnFileSave() {
    m_owner.save();
}

void FileCommands::OnFileSaveAs() {
    m_owner.saveAs();
}

void FileCommands::showSaved(const QString& written) {
    // The name actually written is recorded, which after Save As differs from the name the list
    // was opened under.
    m_recent.add(written);
    m_recent.save();
    rebuildRecentMenu();
    reportOutcome(&m_view, uiText("Status", res::kStatusSaved).arg(QDir::toNativeSeparators(written)));
}

} // namespace tovanel::ui
