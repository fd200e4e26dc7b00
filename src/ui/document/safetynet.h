#pragma once

#include "common/result.h"
#include "safety/backupstore.h"

#include <QString>

namespace tovanel {
class CTovanelDoc;
}

// The editor's way into the backups folder: the store with the limits the
// settings give, and the backups every command makes alike.
namespace tovanel::ui {

// The backups folder of this user, with the retention limits from the
// settings (the store's defaults when none are set).
safety::BackupStore backupStore();

// Copies the file a save is about to replace at `path`, if one is there.
Status backupBeforeSave(const QString& path);

// Keeps a list read from (`written` false) or about to be written to the
// receiver; `created` receives the backup's path.
Status keepReceiverList(const CTovanelDoc& doc, bool written, QString* created = nullptr);
// Keeps what the receiver held just before a write.
Status keepReceiverListBeforeWrite(const CTovanelDoc& doc, QString* created = nullptr);

// A failure's reason as a sentence for a message.
QString reasonText(const Status& failure);

} // namespace tovanel::ui
