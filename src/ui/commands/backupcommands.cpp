/*
 * Backs the backups command. OnFileBackups builds one CBackupsDlg over the backup store's listing,
 * or refreshes the one already open, and wires up its three requests. An open request goes through
 * openBackup: it refuses while a transfer runs, asks before discarding changes, reads the file
 * through the list owner and hands the view the owner's received file. A compare request goes to
 * ListOutputCommands, and an open-beside request goes to whatever opener setBesideOpener
 * installed. The window is held in a QPointer, so the pointer clears itself when the window
 * deletes itself on close.
 */
#include "commands/backupcommands.h"

#include "commands/listoutputcommands.h"
#include "commands/transfercommands.h"
#include "database/tovaneldoc.h"
#include "dialogs/backupsdlg.h"
#include "document/listfile.h"
#include "document/listowner.h"
#include "document/safetynet.h"
#include "platform/commandrouter.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "view/tovanelview.h"

#include <QDir>

namespace tovanel::ui {

BackupCommands::BackupCommands(CTovanelView& view, ListOwner& owner, ListOutputCommands& output,
                               TransferCommands& transfers)
    : QObject(&view), m_view(view), m_owner(owner), m_output(output), m_transfers(transfers) {}

BackupCommands::~BackupCommands() {
    // The window's parent is the view's window, not this object, so it is deleted here explicitly;
    // m_window is already null if the user closed it, and deleting null does nothing.
    delete m_window;
}

void BackupCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdFileBackups, [this] { OnFileBackups(); });
}

void BackupCommands::OnFileBackups() {
    const safety::BackupStore store = backupStore();
    const QString folder = fromNativePath(store.folder());
    if (m_window) {
        // One window: asked again, it shows what the folder holds now.
        m_window->setEntries(store.list(true));
    } else {
        // With WA_DeleteOnClose, closing the window destroys it and nulls the QPointer, so the
        // next call builds a fresh window instead of reusing a dead one.
        m_window = new CBackupsDlg(folder, store.list(true), m_view.window());
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_window, &CBackupsDlg::openRequested, this, [this](const QString& path) {
            // m_window is checked again because the window may be gone by the time openBackup
            // returns.
            if (openBackup(path) && m_window)
                m_window->close();
        });
        connect(m_window, &CBackupsDlg::compareRequested, this, &BackupCommands::compareWithBackup);
        connect(m_window, &CBackupsDlg::openBesideRequested, this, [this](const QString& path) {
            // The same transfer refusal as openBackup, checked before the beside opener is called.
            if (m_view.transferRunning()) {
                m_transfers.refuseWhileRunning();
                return;
            }
            // With no opener installed the request does nothing and the window stays open.
            if (m_openBeside && m_openBeside(path) && m_window)
                m_window->close();
        });
    }
    // Set on every call, so a window that is already open follows a list loaded or dropped since
    // it was built.
    m_window->setCompareEnabled(m_view.GetDocument().hasData());
    // show, raise and activateWindow together bring a window that is already open to the front.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool BackupCommands::openBackup(const QString& path) {
    if (m_view.transferRunning()) {
        m_transfers.refuseWhileRunning();
        return false;
    }
    // The user kept the list shown; it stays as it was and false goes back to the window, which
    // stays open.
    if (!m_owner.confirmDiscardChanges())
        return false;
    if (!m_owner.readFile(path))
        return false;
    // Unnamed, as a list read from the receiver: Save asks for a name and the
    // dialog starts in the user's folder, not among the backups.
    m_view.OnDatabaseReplaced(m_owner.receivedFile());
    // The status line shows the path with native separators.
    reportOutcome(&m_view, uiText("Status", res::kStatusOpened).arg(QDir::toNativeSeparators(path)));
    return true;
}

void BackupCommands::compareWithBackup(const QString& path) {
    m_output.compareWithFile(path);
}

} // namespace tovanel::ui
