/*
 * Folder helpers: xdgFolder picks the base folder by the XDG rules, makeFolders creates a path
 * prefix by prefix, and fileNameOf takes the last path component.
 */
#include "safety/folders.h"

#include "common/errortext.h"
#include "platform/files.h"

#include <cerrno>
#include <cstring>

namespace tovanel::safety {

std::string xdgFolder(const char* xdgValue, const char* home, std::string_view underHome,
                      std::string_view leaf) {
    std::string base;
    // Only absolute values count, so a relative or empty variable falls through to HOME.
    if (xdgValue && xdgValue[0] == '/')
        base = xdgValue;
    else if (home && home[0] == '/')
        base = std::string(home) + "/" + std::string(underHome);
    else
        return {};
    // Trailing separators are dropped, but a lone "/" is kept. For example, "/data//" with leaf
    // "tovanel/backups" gives "/data/tovanel/backups".
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/" + std::string(leaf);
}

Status makeFolders(const std::string& folder) {
    if (folder.empty())
        return Status::fail("no folder: " + std::string(kNoFolderReason));
    std::size_t at = 0;
    while (at != std::string::npos) {
        // Searching from at + 1 skips a leading separator, so no empty prefix is tried. For "/a/b"
        // the prefixes are "/a", then the whole "/a/b", when at becomes npos.
        at = folder.find_first_of(platform::kPathSeparators, at + 1);
        const std::string part = folder.substr(0, at);
        // An existing prefix or a drive name is accepted only if it turns out to be a folder.
        if (platform::makeFolder(part) || errno == EEXIST || isDriveName(part)) {
            platform::FileInfo st;
            if (!platform::fileInfo(part, st))
                return Status::fail(part + ": " + errorText(errno));
            if (!st.folder)
                return Status::fail(part + ": " + errorText(ENOTDIR));
            continue;
        }
        return Status::fail(part + ": " + errorText(errno));
    }
    return Status::ok();
}

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of(platform::kPathSeparators);
    // A path with no separator is its own file name.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace tovanel::safety
