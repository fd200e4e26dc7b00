#pragma once

#include "document/listfile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;
class ListOwner;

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

// Open (57601), save (57603) and save as (57604) of the list shown. The
// dialogs come from the view's FileChooser; a load ends in
// CTovanelView::OnDatabaseReplaced with the file it read. The list's owner
// reads and writes the file (a refused or cancelled open leaves the list as
// it was); these commands ask it, and show what it wrote in the recent files
// and the status bar.
class FileCommands final : public QObject {
    Q_OBJECT
  public:
    FileCommands(CTovanelView& view, ListOwner& owner);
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
    // The editor got the focus back: when its file changed on disk meanwhile
    // the status bar says so, and an unmodified list is offered again as the
    // file now holds it.
    void checkFileOnDisk();

    RecentFileList& recentFiles() { return m_recent; }
    QMenu* fileMenu() const { return m_menu; }

  private:
    // Asks before an open replaces a list with unsaved changes; false when
    // the open ends.
    bool confirmReplace();
    // Reads `path` and shows it on `page` (0, the satellite page, after an open).
    bool openPath(const QString& path, int page = 0);
    // The owner wrote the list under `written`.
    void showSaved(const QString& written);
    void startInCurrentFolder();
    void rebuildRecentMenu();

    CTovanelView& m_view;
    ListOwner& m_owner;
    RecentFileList m_recent;
    QMenu* m_menu = nullptr;
    QAction* m_recentSeparator = nullptr;
    QAction* m_exitAction = nullptr;
    std::vector<QAction*> m_recentActions;
};

} // namespace tovanel::ui
