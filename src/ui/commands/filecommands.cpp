#include "commands/filecommands.h"
#include "platform/appsettings.h"

#include "database/tovaneldoc.h"
#include "document/documentfile.h"
#include "document/listowner.h"
#include "document/safetynet.h"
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

#include <memory>

namespace tovanel::ui {

std::string toNativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString fromNativePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::unique_ptr<CTovanelDoc> readListFile(const QString& path, Prompter& prompter) {
    // A document holds a whole image: on the heap, never on the stack.
    auto fresh = std::make_unique<CTovanelDoc>();
    fresh->setPrompter(&prompter);
    fresh->ReadSatelliteFile(toNativePath(path));
    if (!fresh->hasData())
        return nullptr;
    return fresh;
}

namespace {

bool sameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

QString recentKey(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

} // namespace

// ---- Recent files ---------------------------------------------------------------

void RecentFileList::load() {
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
    for (int i = 0; i < res::kRecentFileCount; ++i) {
        if (i < m_paths.size())
            settings.setValue(recentKey(i), m_paths[i]);
        else
            settings.remove(recentKey(i));
    }
}

void RecentFileList::add(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    m_paths.erase(std::remove_if(m_paths.begin(), m_paths.end(),
                                 [&](const QString& p) { return p == full || sameFile(p, full); }),
                  m_paths.end());
    m_paths.prepend(full);
    while (m_paths.size() > res::kRecentFileCount)
        m_paths.removeLast();
}

void RecentFileList::remove(const QString& path) {
    m_paths.removeAll(path);
}

// ---- Commands ---------------------------------------------------------------------

FileCommands::FileCommands(CTovanelView& view) : m_view(view) {}

FileCommands::~FileCommands() = default;

void FileCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdFileOpen, [this] { OnFileOpen(); });
    router.setHandler(res::kCmdFileSave, [this] { OnFileSave(); });
    router.setHandler(res::kCmdFileSaveAs, [this] { OnFileSaveAs(); });

    m_recent.load();
    // The menu the open command sits in, if the frame built one.
    if (QAction* open = router.action(res::kCmdFileOpen))
        for (QObject* o : open->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o)) {
                m_menu = menu;
                break;
            }
    if (m_menu)
        m_exitAction = router.action(res::kCmdAppExit);
    rebuildRecentMenu();
}

void FileCommands::rebuildRecentMenu() {
    if (!m_menu)
        return;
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
        if (shown.size() > 60)
            shown = shown.left(20) + QStringLiteral("...") + shown.right(37);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), m_menu);
        a->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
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
    const QString& current = m_view.documentFile().path;
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    m_view.fileChooser().setStartFolder(folder);
}

bool FileCommands::confirmReplace() {
    // One question, and only when something can be lost: "Save changes?" on
    // a list that differs from its file. A saved list is replaced unasked.
    return m_view.confirmDiscardChanges();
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
        m_recent.remove(path);
        m_recent.save();
        rebuildRecentMenu();
    }
}

void FileCommands::OpenAtStartup(const QString& path) {
    openPath(path);
}

bool FileCommands::openPath(const QString& path) {
    if (!loadFile(path))
        return false;
    m_recent.add(path);
    m_recent.save();
    rebuildRecentMenu();
    m_view.OnDatabaseReplaced(DocumentFile{path, true, path});
    reportOutcome(&m_view, uiText("Status", res::kStatusOpened).arg(QDir::toNativeSeparators(path)));
    return true;
}

bool FileCommands::loadFile(const QString& path) {
    CTovanelDoc& doc = m_view.GetDocument();
    const std::unique_ptr<CTovanelDoc> fresh = readListFile(path, doc.prompter());
    if (!fresh)
        return false;
    doc.CopyDatabaseFrom(*fresh);
    doc.ClearClipboard();
    return true;
}

void FileCommands::OnFileSave() {
    if (!m_view.GetDocument().hasData())
        return;
    m_view.listOwner().endTyping();
    if (const DocumentFile& file = m_view.documentFile(); file.named) {
        // The file this list was opened from or last written to needs no question.
        saveTo(file.path, file.lastFile);
        return;
    }
    saveAsDialog();
}

void FileCommands::OnFileSaveAs() {
    if (!m_view.GetDocument().hasData())
        return;
    m_view.listOwner().endTyping();
    saveAsDialog();
}

bool FileCommands::saveAsDialog() {
    startInCurrentFolder();
    std::optional<QString> path = m_view.fileChooser().saveFile(m_view.window());
    if (!path)
        return false;
    if (QFileInfo(*path).suffix().isEmpty())
        *path += QStringLiteral(".") + QString::fromUtf8(kStdSuffix);
    return saveTo(*path, *path);
}

QString FileCommands::taggedPath(const QString& path) const {
    return fromNativePath(m_view.GetDocument().ApplyModelTag(toNativePath(path)));
}

bool FileCommands::saveTo(const QString& path, const QString& confirmed) {
    CTovanelDoc& doc = m_view.GetDocument();
    const QString tagged = taggedPath(path);
    // The tag may point the writer at a file the user never agreed to replace.
    if (QFileInfo::exists(tagged) && !sameFile(tagged, confirmed)) {
        const QString text = QString::fromUtf8(res::kAskReplaceTaggedFile.text.data(),
                                               static_cast<qsizetype>(res::kAskReplaceTaggedFile.text.size()))
                                 .arg(QDir::toNativeSeparators(tagged));
        if (!doc.prompter().askYesNo(text.toStdString(), res::kAskReplaceTaggedFile.caption,
                                     res::kAskReplaceTaggedFile.icon))
            return false;
    }
    // The file about to be replaced goes to the backups first. When that
    // fails the user decides; No (the default) leaves the file as it is.
    if (const Status kept = backupBeforeSave(tagged); !kept) {
        const QString text = QString::fromUtf8(res::kAskSaveWithoutBackup.text.data(),
                                               static_cast<qsizetype>(res::kAskSaveWithoutBackup.text.size()))
                                 .arg(reasonText(kept));
        if (!doc.prompter().askYesNoDefaultNo(text.toStdString(), res::kAskSaveWithoutBackup.caption,
                                              res::kAskSaveWithoutBackup.icon))
            return false;
    }
    // The list takes the new name only once it is written there.
    if (!doc.WriteSatelliteFile(toNativePath(path)))
        return false;
    // The model tag may have changed the name: the pane shows the one written.
    m_view.listOwner().savedTo(path, tagged);
    m_recent.add(tagged);
    m_recent.save();
    rebuildRecentMenu();
    reportOutcome(&m_view, uiText("Status", res::kStatusSaved).arg(QDir::toNativeSeparators(tagged)));
    return true;
}

} // namespace tovanel::ui
