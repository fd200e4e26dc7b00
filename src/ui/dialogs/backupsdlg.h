#pragma once

#include "safety/backupstore.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QUrl;
class QTreeWidget;

namespace tovanel::ui {

// The backups window: every backup, newest first, with its date, source (the
// file's name, or the receiver), TV and radio counts and size. "Aç", "Yanına
// aç" and "Karşılaştır" hand the chosen backup to whoever opened the window; "Klasörü
// aç" shows the folder in the desktop's file manager.
class CBackupsDlg final : public QDialog {
    Q_OBJECT
  public:
    CBackupsDlg(const QString& folder, std::vector<safety::BackupEntry> entries, QWidget* parent = nullptr);

    // Compare needs a list shown to compare with.
    void setCompareEnabled(bool enabled);
    // Shows the backups again (after a new one was made).
    void setEntries(std::vector<safety::BackupEntry> entries);

    QTreeWidget* table() const { return m_table; }
    QPushButton* openButton() const { return m_open; }
    QPushButton* openBesideButton() const { return m_openBeside; }
    QPushButton* compareButton() const { return m_compare; }
    QPushButton* folderButton() const { return m_folderButton; }
    // The path of the backup selected; empty when none is.
    QString selectedPath() const;
    // Hands the folder to the desktop; false when nothing could open it.
    // The desktop's own by default.
    void setFolderOpener(std::function<bool(const QUrl&)> opener) { m_openFolder = std::move(opener); }
    // Says what "Klasörü aç" could not do; hidden until then.
    QLabel* folderNote() const { return m_folderNote; }

  signals:
    void openRequested(const QString& path);
    void openBesideRequested(const QString& path);
    void compareRequested(const QString& path);

  private:
    void updateButtons();

    QString m_folder;
    std::vector<safety::BackupEntry> m_entries;
    QTreeWidget* m_table = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_openBeside = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_folderButton = nullptr;
    QLabel* m_folderNote = nullptr;
    std::function<bool(const QUrl&)> m_openFolder;
    bool m_compareEnabled = true;
};

} // namespace tovanel::ui
