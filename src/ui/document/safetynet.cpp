/*
 * Builds a fresh backup store from the settings on each call and routes the editor's backups
 * through it: the copy of a file a save replaces, and copies of receiver lists encoded as
 * satellite files. Paths pass between Qt form and native form on the way in and out.
 */
#include "document/safetynet.h"

#include "datafile/satellitefile.h"
#include "document/listfile.h"
#include "platform/appsettings.h"
#include "resources/safetytexts.h"
#include "safety/folders.h"

#include <QSettings>

namespace tovanel::ui {

safety::BackupStore backupStore() {
    AppSettings settings;
    safety::BackupLimits limits;
    // A missing, unparsable or non-positive setting keeps the store's default total; 200 becomes
    // 200 × 1024 × 1024 = 209715200 bytes.
    bool ok = false;
    const qlonglong megabytes =
        settings.value(QString::fromLatin1(res::kBackupsTotalMegabytesKey)).toLongLong(&ok);
    if (ok && megabytes > 0)
        limits.totalBytes = static_cast<std::uint64_t>(megabytes) * 1024u * 1024u;
    return safety::BackupStore(safety::defaultBackupFolder(), safety::localCalendarNow, limits);
}

Status backupBeforeSave(const QString& path) {
    return backupStore().backupBeforeOverwrite(toNativePath(path));
}

Status keepReceiverList(const CTovanelDoc& doc, bool written, QString* created) {
    std::string made;
    const Status s = backupStore().keepReceiverList(datafile::encodeSatelliteFile(doc), written, &made);
    // The made path is converted only when the caller asked for it.
    if (created)
        *created = fromNativePath(made);
    return s;
}

Status keepReceiverListBeforeWrite(const CTovanelDoc& doc, QString* created) {
    std::string made;
    const Status s = backupStore().keepReceiverListBeforeWrite(datafile::encodeSatelliteFile(doc), &made);
    if (created)
        *created = fromNativePath(made);
    return s;
}

QString reasonText(const Status& failure) {
    QString text = QString::fromStdString(failure.message());
    // A message already ending in a period is left as it is.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

} // namespace tovanel::ui
