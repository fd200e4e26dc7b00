#pragma once

#include "dialogs/backupsdlg.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;
class ListOwner;
class ListOutputCommands;
class TransferCommands;

// Dosya › "Yedekler…" (32983): the backups window. "Aç" opens a backup as a
// list without a name, so that Ctrl+S asks for one and a backup is never
// written over by mistake; "Karşılaştır" shows the comparison report of the
// list shown against the backup.
class BackupCommands final : public QObject {
    Q_OBJECT
  public:
    // The comparison report comes from `output`; a running transfer is
    // refused through `transfers`.
    BackupCommands(CTovanelView& view, ListOwner& owner, ListOutputCommands& output,
                   TransferCommands& transfers);
    ~BackupCommands() override;

    void registerCommands(CommandRouter& router);

    void OnFileBackups();
    // Opens the backup at `path` as a list without a name; false when it was
    // not opened (a transfer runs, the user kept the list shown, or the file
    // was refused).
    bool openBackup(const QString& path);
    void compareWithBackup(const QString& path);
    // "Yanına aç": who opens a backup beside the list shown; true when it did.
    void setBesideOpener(std::function<bool(const QString&)> opener) { m_openBeside = std::move(opener); }

    // The window while it is open.
    CBackupsDlg* window() const { return m_window; }

  private:
    CTovanelView& m_view;
    ListOwner& m_owner;
    ListOutputCommands& m_output;
    TransferCommands& m_transfers;
    QPointer<CBackupsDlg> m_window;
    std::function<bool(const QString&)> m_openBeside;
};

} // namespace tovanel::ui
