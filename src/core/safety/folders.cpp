#include "safety/folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel::safety {

namespace {

const char* homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // A session without HOME (a service, a bare sudo) still has a password entry.
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? entry->pw_dir : nullptr;
}

} // namespace

std::string xdgFolder(const char* xdgValue, const char* home, std::string_view underHome,
                      std::string_view leaf) {
    std::string base;
    if (xdgValue && xdgValue[0] == '/')
        base = xdgValue;
    else if (home && home[0] == '/')
        base = std::string(home) + "/" + std::string(underHome);
    else
        return {};
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/" + std::string(leaf);
}

std::string defaultBackupFolder() {
    return xdgFolder(std::getenv("XDG_DATA_HOME"), homeFolder(), ".local/share", "tovanel/backups");
}

std::string defaultRecoveryFolder() {
    return xdgFolder(std::getenv("XDG_STATE_HOME"), homeFolder(), ".local/state", "tovanel/recovery");
}

Status makeFolders(const std::string& folder) {
    if (folder.empty())
        return Status::fail("no folder: neither the XDG variable nor HOME names one");
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) == 0 || errno == EEXIST) {
            struct stat st {};
            if (::stat(part.c_str(), &st) != 0)
                return Status::fail(part + ": " + std::strerror(errno));
            if (!S_ISDIR(st.st_mode))
                return Status::fail(part + ": " + std::strerror(ENOTDIR));
            continue;
        }
        return Status::fail(part + ": " + std::strerror(errno));
    }
    return Status::ok();
}

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace tovanel::safety
