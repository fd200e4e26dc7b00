/*
 * Guards the CLI's writes to files. rememberRead records a file's stamp under a normalised path
 * key. checkUnchangedThenBackUp looks that key up before a replace, refuses when the file's
 * current stamp differs, and otherwise copies the old file into the default backups folder unless
 * --no-backup was given. The two keepReceiverList functions encode a document to satellite-file
 * bytes through keepInBackups and hand them to a BackupStore. One process-wide map holds the
 * stamps, so only files passed to rememberRead earlier in the same run are checked.
 */
#include "backups.h"

#include "datafile/satellitefile.h"
#include "platform/files.h"
#include "safety/backupstore.h"
#include "safety/folders.h"

#include <iostream>
#include <map>

namespace tovanel::cli {

namespace {

// Function-local static: built on first use and kept for the whole run.
std::map<std::string, safety::FileStamp>& readStamps() {
    static std::map<std::string, safety::FileStamp> stamps;
    return stamps;
}

// One key for one file, however its path was written, even once the file
// is gone: the folder resolved, the name as it stands.
std::string fileKey(const std::string& path) {
    std::string resolved;
    if (platform::absolutePath(path, resolved))
        return resolved;
    const std::size_t slash = path.find_last_of(platform::kPathSeparators);
    // Keeps the trailing separator in the folder part.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return platform::absolutePath(folder, resolved) ? resolved + "/" + name : path;
}

} // namespace

void rememberRead(const std::string& path, const safety::FileStamp& held) {
    // Reading the same file again replaces the earlier stamp.
    readStamps()[fileKey(path)] = held;
}

void addNoBackupFlag(CLI::App* sub, bool& noBackup) {
    sub->add_flag("--no-backup", noBackup,
                  "Replace an existing file without first copying it into the backups folder");
}

bool checkUnchangedThenBackUp(const std::string& command, const std::string& path, bool noBackup) {
    // A path with no stamp was not read by this run, such as a new -o target, and skips the change
    // check.
    if (const auto read = readStamps().find(fileKey(path)); read != readStamps().end()) {
        // Takes a fresh stamp now and compares content with the one taken at read time.
        if (!safety::stampFile(path).sameContent(read->second)) {
            std::cerr << command << ": " << path
                      << " changed since it was read; nothing was written (run the command again on the "
                         "file as it is now)\n";
            return false;
        }
    }
    // --no-backup skips only the copy; the change check above has already run.
    if (noBackup)
        return true;
    const std::string folder = safety::defaultBackupFolder();
    // With no folder it refuses, rather than replace the file with no copy kept.
    if (folder.empty()) {
        std::cerr << command << ": " << path
                  << " was left alone: no backups folder (" << safety::kNoBackupFolderReason << "); "
                     "give --no-backup to replace it without a backup\n";
        return false;
    }
    safety::BackupStore store(folder);
    if (Status s = store.backupBeforeOverwrite(path); !s) {
        std::cerr << command << ": " << path << " was left alone: " << s.message()
                  << "; give --no-backup to replace it without a backup\n";
        return false;
    }
    return true;
}

namespace {

// Keeps a receiver's list in the backups folder by `keep`; a failure is told
// on stderr and returned.
template <class Keep>
bool keepInBackups(const std::string& command, const CTovanelDoc& doc, Keep keep) {
    const std::string folder = safety::defaultBackupFolder();
    if (folder.empty()) {
        std::cerr << command << ": no backups folder (" << safety::kNoBackupFolderReason << ")\n";
        return false;
    }
    safety::BackupStore store(folder);
    // The document is encoded once here, and the callback decides which kind of keep the store
    // does.
    if (Status s = keep(store, datafile::encodeSatelliteFile(doc)); !s) {
        std::cerr << command << ": " << s.message() << '\n';
        return false;
    }
    return true;
}

} // namespace

bool keepReceiverList(const std::string& command, const CTovanelDoc& doc, bool written) {
    return keepInBackups(command, doc, [written](safety::BackupStore& store, const auto& bytes) {
        return store.keepReceiverList(bytes, written);
    });
}

bool keepReceiverListBeforeWrite(const std::string& command, const CTovanelDoc& doc, std::string& created) {
    // The store writes the created backup's path through the pointer into the caller's string.
    return keepInBackups(command, doc, [&created](safety::BackupStore& store, const auto& bytes) {
        return store.keepReceiverListBeforeWrite(bytes, &created);
    });
}

} // namespace tovanel::cli
