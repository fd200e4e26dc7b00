#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace tovanel {
class CTovanelDoc;
class Prompter;
} // namespace tovanel

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;
struct DocumentFile;

// The four most recent files, kept in the application's settings.
class RecentFileList final {
  public:
    void load();
    void save() const;
    // Puts `path` first, dropping an older entry for the same file.
    void add(const QString& path);
    void remove(const QString& path);
    const QStringList& paths() const { return m_paths; }

  private:
    QStringList m_paths;
};

// Open (57601), save (57603) and save as (57604). The dialogs come from the
// view's FileChooser; a load ends in CTovanelView::OnDatabaseReplaced with
// the file it read. A file is read into a document of its own first, so a
// cancelled or refused open leaves the current list as it was. The file the
// list belongs to is kept by the list's owner, which a save informs.
class FileCommands final : public QObject {
    Q_OBJECT
  public:
    explicit FileCommands(CTovanelView& view);
    ~FileCommands() override;

    // Registers the commands and, when the frame has a "Dosya" menu, shows
    // the recent files at its end.
    void registerCommands(CommandRouter& router);

    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // A recent-file entry: Open without its dialog.
    void OnOpenRecent(const QString& path);
    // The file named on the command line, once the view is initialised.
    void OpenAtStartup(const QString& path);

    // Reads the file into a document of its own and, when it was read, makes
    // it the list: a refused file leaves the list as it was. The list's file
    // is the caller's to announce.
    bool loadFile(const QString& path);

    RecentFileList& recentFiles() { return m_recent; }
    QMenu* fileMenu() const { return m_menu; }

  private:
    // Asks before an open replaces a list with unsaved changes; false when
    // the open ends.
    bool confirmReplace();
    bool openPath(const QString& path);
    bool saveAsDialog();
    // Writes under `path` with its model tag; `confirmed` is a file the user
    // already agreed to replace. False when nothing was written.
    bool saveTo(const QString& path, const QString& confirmed);
    QString taggedPath(const QString& path) const;
    void startInCurrentFolder();
    void rebuildRecentMenu();

    CTovanelView& m_view;
    RecentFileList m_recent;
    QMenu* m_menu = nullptr;
    QAction* m_recentSeparator = nullptr;
    QAction* m_exitAction = nullptr;
    std::vector<QAction*> m_recentActions;
};

// Reads a satellite data file into a document of its own, as every open
// does: the reader tells the user through `prompter` why it refuses a file,
// and the list shown stays as it is. Nothing when refused.
std::unique_ptr<CTovanelDoc> readListFile(const QString& path, Prompter& prompter);

// A path as the file system's bytes, and back.
std::string toNativePath(const QString& path);
QString fromNativePath(const std::string& path);

} // namespace tovanel::ui
