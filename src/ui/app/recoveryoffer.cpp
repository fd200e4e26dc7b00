/*
 * Offers each orphaned recovery found in the recovery folder back to the user, naming when it was
 * written. Yes loads the saved bytes into a separate document; only when that yields data is its
 * database copied into the view's document and the view handed the file identity, page and stamp.
 * The recovery is then removed and the walk stops. No moves the recovery into the backup store,
 * telling the user when that fails and reporting the backup's file name when one was made.
 * Failures to search or remove are written to stderr only.
 */
#include "app/recoveryoffer.h"

#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "document/documentfile.h"
#include "document/listfile.h"
#include "document/safetynet.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/safetytexts.h"
#include "safety/recoverystore.h"
#include "view/tovanelview.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <vector>

namespace tovanel::ui {

namespace {

QString messageText(const res::MessageText& m) {
    return QString::fromUtf8(m.text.data(), static_cast<qsizetype>(m.text.size()));
}

// A path as the file identity keeps it (UTF-8, as DocumentFile::identity writes it).
QString fromNative(const std::string& path) {
    return QString::fromStdString(path);
}

// Loads into a fresh document first, so a recovery that reads no data leaves the shown document as
// it was; false in that case.
bool restore(CTovanelView& view, Prompter& prompter, const safety::RecoveryData& data) {
    auto fresh = std::make_unique<CTovanelDoc>();
    fresh->setPrompter(&prompter);
    datafile::loadSatelliteFile(*fresh, data.bytes);
    if (!fresh->hasData())
        return false;
    CTovanelDoc& doc = view.GetDocument();
    doc.CopyDatabaseFrom(*fresh);
    doc.ClearClipboard();
    // The stored paths are turned back into strings for the file record the view takes over.
    DocumentFile file{fromNative(data.identity.path), data.identity.named,
                      fromNative(data.identity.lastFile)};
    view.OnDatabaseRecovered(file, data.page, data.lastFileStamp);
    return true;
}

} // namespace

bool offerRecoveries(CTovanelView& view, Prompter& prompter, const QString& recoveryFolder) {
    std::vector<std::unique_ptr<safety::OrphanedRecovery>> found;
    // A failed search is only logged; the loop still runs over whatever `found` holds.
    if (Status s = safety::findOrphanedRecoveries(toNativePath(recoveryFolder), found); !s)
        std::fprintf(stderr, "tovanel: recovery: %s\n", s.message().c_str());
    for (const auto& r : found) {
        const safety::RecoveryData& data = r->data();
        // The write time is in seconds since the epoch, shown in local time as day.month.year
        // hours:minutes:seconds.
        const QString when =
            QDateTime::fromSecsSinceEpoch(data.written).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        const res::MessageText& q = res::kAskRestoreRecovery;
        if (prompter.askYesNo(messageText(q).arg(when).toStdString(), q.caption, q.icon)) {
            if (!restore(view, prompter, data))
                continue; // the reader said why; the recovery stays for another try
            if (Status s = r->remove(); !s)
                std::fprintf(stderr, "tovanel: recovery: %s\n", s.message().c_str());
            reportOutcome(&view, uiText("Status", res::kStatusRecoveryRestored));
            // Returning here leaves every later recovery neither offered nor moved.
            return true;
        }
        // Reached only when the user answered No.
        safety::BackupStore backups = backupStore();
        std::string created;
        if (Status s = r->moveToBackups(backups, &created); !s) {
            const res::MessageText& m = res::kRecoveryNotMoved;
            prompter.message(messageText(m).arg(reasonText(s)).toStdString(), m.caption, m.icon);
        } else if (!created.empty()) {
            reportOutcome(&view, uiText("Status", res::kStatusRecoveryKept)
                                     .arg(QFileInfo(fromNativePath(created)).fileName()));
        }
    }
    // False when every recovery was declined or failed to load.
    return false;
}

} // namespace tovanel::ui
