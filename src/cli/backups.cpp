#include "backups.h"

#include "datafile/satellitefile.h"
#include "safety/backupstore.h"
#include "safety/folders.h"

#include <iostream>

namespace tovanel::cli {

void addNoBackupFlag(CLI::App* sub, bool& noBackup) {
    sub->add_flag("--no-backup", noBackup,
                  "Replace an existing file without first copying it into the backups folder");
}

bool backupBeforeReplacing(const std::string& command, const std::string& path, bool noBackup) {
    if (noBackup)
        return true;
    const std::string folder = safety::defaultBackupFolder();
    if (folder.empty()) {
        std::cerr << command << ": " << path
                  << " was left alone: no backups folder (neither XDG_DATA_HOME nor HOME is set); "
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

bool keepReceiverList(const std::string& command, const CTovanelDoc& doc, bool written) {
    const std::string folder = safety::defaultBackupFolder();
    if (folder.empty()) {
        std::cerr << command << ": no backups folder (neither XDG_DATA_HOME nor HOME is set)\n";
        return false;
    }
    safety::BackupStore store(folder);
    const auto bytes = datafile::encodeSatelliteFile(doc);
    if (Status s = store.keepReceiverList(bytes, written); !s) {
        std::cerr << command << ": " << s.message() << '\n';
        return false;
    }
    return true;
}

} // namespace tovanel::cli
