/*
 * Shows the kept backups in a five-column table, one row per entry, with the folder they live in
 * above it. setEntries fills the rows and stores each backup's full path in the date cell, and
 * selectedPath reads that path back for the Open, Open beside and Compare buttons, which emit it
 * as a signal. updateButtons, run on every selection change, after each refill and from
 * setCompareEnabled, keeps those three buttons enabled only while a row with a path is selected.
 * The folder button hands the folder to the desktop and, if that fails, shows the path in a
 * selectable note instead.
 */
#include "dialogs/backupsdlg.h"

#include "document/listfile.h"
#include "platform/language.h"
#include "resources/safetytexts.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tovanel::ui {

namespace {

// Column indexes in display order; kColumns comes last, so it equals the number of columns (5)
// used by setColumnCount and the resize loop.
enum Column { kDate, kSource, kTv, kRadio, kSize, kColumns };

// std::tm counts months from 0 and years from 1900, hence the +1 and +1900; every field but the
// year is padded to two digits with '0'.
QString dateText(const std::tm& t) {
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(t.tm_mday, 2, 10, QLatin1Char('0'))
        .arg(t.tm_mon + 1, 2, 10, QLatin1Char('0'))
        .arg(t.tm_year + 1900)
        .arg(t.tm_hour, 2, 10, QLatin1Char('0'))
        .arg(t.tm_min, 2, 10, QLatin1Char('0'))
        .arg(t.tm_sec, 2, 10, QLatin1Char('0'));
}

// The three receiver origins show the receiver label with the operation in parentheses; a file
// backup falls through to the source text stored in the entry.
QString sourceText(const safety::BackupEntry& e) {
    switch (e.origin) {
    case safety::BackupOrigin::ReceiverRead:
        return uiText("Backups", res::kBackupsReceiver) + QStringLiteral(" (") +
               uiText("Backups", res::kBackupsReceiverRead) + QLatin1Char(')');
    case safety::BackupOrigin::ReceiverWritten:
        return uiText("Backups", res::kBackupsReceiver) + QStringLiteral(" (") +
               uiText("Backups", res::kBackupsReceiverWritten) + QLatin1Char(')');
    case safety::BackupOrigin::ReceiverBeforeWrite:
        return uiText("Backups", res::kBackupsReceiver) + QStringLiteral(" (") +
               uiText("Backups", res::kBackupsReceiverBeforeWrite) + QLatin1Char(')');
    case safety::BackupOrigin::File:
        break;
    }
    return QString::fromStdString(e.source);
}

// In the units the rest of the interface uses (the backups' limit is in MB,
// 1,024 KB), with the decimal mark of the interface's language.
QString sizeText(std::uint64_t bytes) {
    const QLocale locale(LanguageSwitch::instance().current() == Language::English ? QLocale::English
                                                                                   : QLocale::Turkish);
    // Worked: 512 bytes gives the translated "%1 bayt" text; 1536 bytes gives 1.5 KB; 1572864
    // bytes is 1536 KB, which is not below 1024, so it shows as 1.5 MB, written "1,5 MB" in the
    // Turkish locale.
    if (bytes < 1024)
        return uiText("Backups", TOVANEL_TR("Backups", "%1 bayt")).arg(locale.toString(qulonglong(bytes)));
    const double kilobytes = static_cast<double>(bytes) / 1024.0;
    if (kilobytes < 1024.0)
        return locale.toString(kilobytes, 'f', 1) + QStringLiteral(" KB");
    return locale.toString(kilobytes / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

// An entry whose count is unknown shows an en dash instead of a number.
QString countText(const std::optional<std::uint16_t>& count) {
    return count ? QString::number(*count) : QStringLiteral("–");
}

} // namespace

CBackupsDlg::CBackupsDlg(const QString& folder, std::vector<safety::BackupEntry> entries, QWidget* parent)
    : QDialog(parent), m_folder(folder) {
    setObjectName(QStringLiteral("backupsWindow"));
    setWindowTitle(uiText("Backups", res::kBackupsTitle));
    auto* where =
        new QLabel(uiText("Backups", res::kBackupsFolder).arg(QDir::toNativeSeparators(folder)), this);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A flat list with at most one selected row, since selectedPath uses only the first selected
    // item.
    m_table = new QTreeWidget(this);
    m_table->setObjectName(QStringLiteral("backupsTable"));
    m_table->setRootIsDecorated(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setColumnCount(kColumns);
    m_table->setHeaderLabels({uiText("Backups", res::kBackupsDate), uiText("Backups", res::kBackupsSource),
                              uiText("Backups", res::kBackupsTv), uiText("Backups", res::kBackupsRadio),
                              uiText("Backups", res::kBackupsSize)});
    m_open = new QPushButton(uiText("Backups", res::kBackupsOpen), this);
    m_open->setObjectName(QStringLiteral("backupsOpen"));
    m_openBeside = new QPushButton(uiText("Backups", res::kBackupsOpenBeside), this);
    m_openBeside->setObjectName(QStringLiteral("backupsOpenBeside"));
    m_compare = new QPushButton(uiText("Backups", res::kBackupsCompare), this);
    m_compare->setObjectName(QStringLiteral("backupsCompare"));
    m_folderButton = new QPushButton(uiText("Backups", res::kBackupsOpenFolder), this);
    m_folderButton->setObjectName(QStringLiteral("backupsOpenFolder"));
    auto* close = new QPushButton(uiText("Backups", res::kBackupsClose), this);

    // Each action button emits only when the selection carries a path, so the placeholder row of
    // an empty list never triggers a request.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const QString p = selectedPath(); !p.isEmpty())
            emit openRequested(p);
    });
    // Double-clicking a row goes through the Open button, so it does exactly what Open does.
    connect(m_table, &QTreeWidget::itemDoubleClicked, m_open, &QPushButton::click);
    connect(m_openBeside, &QPushButton::clicked, this, [this] {
        if (const QString p = selectedPath(); !p.isEmpty())
            emit openBesideRequested(p);
    });
    connect(m_compare, &QPushButton::clicked, this, [this] {
        if (const QString p = selectedPath(); !p.isEmpty())
            emit compareRequested(p);
    });
    // The folder button calls through this function; it returns whether the desktop accepted the
    // folder URL.
    m_openFolder = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // Without a file manager the desktop says nothing; the window does, with
    // the path to copy.
    m_folderNote = new QLabel(this);
    m_folderNote->setObjectName(QStringLiteral("backupsFolderNote"));
    m_folderNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folderNote->setWordWrap(true);
    m_folderNote->hide();
    // Success hides any note left by an earlier failure; failure shows the folder's native path so
    // it can be copied by hand.
    connect(m_folderButton, &QPushButton::clicked, this, [this] {
        if (m_openFolder(QUrl::fromLocalFile(m_folder))) {
            m_folderNote->hide();
            return;
        }
        m_folderNote->setText(
            uiText("Backups", res::kBackupsFolderNotOpened).arg(QDir::toNativeSeparators(m_folder)));
        m_folderNote->show();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_table, &QTreeWidget::itemSelectionChanged, this, &CBackupsDlg::updateButtons);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_openBeside);
    buttons->addWidget(m_compare);
    buttons->addWidget(m_folderButton);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addWidget(m_table);
    layout->addWidget(m_folderNote);
    layout->addLayout(buttons);
    setEntries(std::move(entries));
    const QFontMetrics fm(font());
    // Sized from the font: about 90 widths of 'x' across and 24 lines down.
    resize(fm.horizontalAdvance(QLatin1Char('x')) * 90, fm.lineSpacing() * 24);
}

// A refill replaces both the stored entries and every row, so the rows always match m_entries one
// to one and in the same order.
void CBackupsDlg::setEntries(std::vector<safety::BackupEntry> entries) {
    m_entries = std::move(entries);
    m_table->clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto& e = m_entries[i];
        auto* row = new QTreeWidgetItem(m_table);
        row->setText(kDate, dateText(e.time));
        row->setText(kSource, sourceText(e));
        row->setText(kTv, countText(e.tvCount));
        row->setText(kRadio, countText(e.radioCount));
        row->setText(kSize, sizeText(e.size));
        row->setToolTip(kSource, fromNativePath(e.fileName));
        for (int c : {kTv, kRadio, kSize})
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The path kept here in the date column's user role is what selectedPath returns.
        row->setData(kDate, Qt::UserRole, fromNativePath(e.path));
    }
    // With no entries, a single disabled placeholder row carries no path, so it can't be selected
    // and the buttons stay off; otherwise the first row becomes current.
    if (m_entries.empty()) {
        auto* row = new QTreeWidgetItem(m_table);
        row->setText(kDate, uiText("Backups", res::kBackupsNone));
        row->setFlags(Qt::NoItemFlags);
    } else {
        m_table->setCurrentItem(m_table->topLevelItem(0));
    }
    for (int c = 0; c < kColumns; ++c)
        m_table->resizeColumnToContents(c);
    updateButtons();
}

// Compare needs both this flag and a selected row, so turning the flag on does not enable it
// without a selection.
void CBackupsDlg::setCompareEnabled(bool enabled) {
    m_compareEnabled = enabled;
    updateButtons();
}

// An empty string means no selection, or a selected row without a path.
QString CBackupsDlg::selectedPath() const {
    const QList<QTreeWidgetItem*> chosen = m_table->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.front()->data(kDate, Qt::UserRole).toString();
}

void CBackupsDlg::updateButtons() {
    const bool any = !selectedPath().isEmpty();
    m_open->setEnabled(any);
    m_openBeside->setEnabled(any);
    m_compare->setEnabled(any && m_compareEnabled);
}

} // namespace tovanel::ui
