/*
 * POSIX defaults for the backup and recovery folders. Each one takes its XDG variable through
 * xdgFolder, falling back to HOME and then to the password entry of the effective user.
 */
#include "safety/folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tovanel::safety {

namespace {

const char* homeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // A session without HOME (a service, a bare sudo) still has a password entry.
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? entry->pw_dir : nullptr;
}

} // namespace

const std::string_view kNoFolderReason = "neither the XDG variable nor HOME names one";
const std::string_view kNoBackupFolderReason = "neither XDG_DATA_HOME nor HOME is set";

std::string defaultBackupFolder() {
    return xdgFolder(std::getenv("XDG_DATA_HOME"), homeFolder(), ".local/share", "tovanel/backups");
}

std::string defaultRecoveryFolder() {
    return xdgFolder(std::getenv("XDG_STATE_HOME"), homeFolder(), ".local/state", "tovanel/recovery");
}

// POSIX has no drive names, so makeFolders tries every prefix.
bool isDriveName(std::string_view) {
    return false;
}

} // namespace tovanel::safety
