#pragma once

#include "dialogs/backupsdlg.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;
class ListOutputCommands;

// Dosya › "Yedekler…" (32983): the backups window. "Aç" opens a backup as a
// list without a name, so that Ctrl+S asks for one and a backup is never
// written over by mistake; "Karşılaştır" shows the comparison report of the
// list shown against the backup.
class BackupCommands final : public QObject {
    Q_OBJECT
  public:
    explicit BackupCommands(CTovanelView& view);
    ~BackupCommands() override;

    void registerCommands(CommandRouter& router);

    void OnFileBackups();
    // Opens the backup at `path` as a list without a name; false when it was
    // not opened (a transfer runs, the user kept the list shown, or the file
    // was refused).
    bool openBackup(const QString& path);
    void compareWithBackup(const QString& path);

    // The window while it is open.
    CBackupsDlg* window() const { return m_window; }

  private:
    CTovanelView& m_view;
    // The comparison report's maker; a child of the view, as every command group is.
    ListOutputCommands* m_output;
    QPointer<CBackupsDlg> m_window;
};

} // namespace tovanel::ui
