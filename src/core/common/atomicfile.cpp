/*
 * Saves a file by writing a randomly named hidden temporary in the target's folder, syncing it to
 * disk and renaming it over the target. Symbolic links are followed first to find the real target.
 * An existing regular target's mode is copied to the temporary. After a successful rename, the
 * folder is synced and leftover temporaries older than a day are removed. readFileBytes reads a
 * whole file up to a byte limit, growing its buffer only as data actually arrives.
 */
#include "common/atomicfile.h"

#include "common/errortext.h"
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>
#include <random>
#include <stdexcept>

namespace tovanel {

namespace {

// Temporaries are named "." + target name + ".tmp-" + six letters or digits; isSaveTemporaryName
// recognises exactly this shape.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffixSize = 6;
constexpr std::string_view kTempAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A temporary older than this belongs to a save that was killed.
constexpr std::time_t kStaleSeconds = 24 * 60 * 60;
// Bounds the link chase, so a cycle ends as ELOOP instead of looping forever.
constexpr int kMaxLinkHops = 40;

std::string describe(const std::string& path, int err) {
    return path + ": " + errorText(err);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of(platform::kPathSeparators);
    // A bare name lives in "." and a name directly under the root in "/": "/a.std" gives "/" and
    // "x/a.std" gives "x".
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of(platform::kPathSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save to `path` replaces: symbolic links followed to their end,
// which need not exist yet. Relative links are taken from the link's folder.
Status resolveLinks(const std::string& path, std::string& out) {
    out = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        platform::FileInfo info;
        // A path that is not a link, or cannot be queried because it does not exist yet, ends the
        // chase there.
        if (!platform::fileInfo(out, info, false) || !info.link)
            return Status::ok();
        std::string target;
        if (!platform::readLink(out, target))
            return Status::fail(describe(out, errno));
        // A link "/d/a" pointing at "b/c" continues at "/d/b/c".
        out = target.starts_with('/') ? target : folderOf(out) + "/" + target;
    }
    return Status::fail(describe(path, ELOOP));
}

} // namespace

int createSaveTemporary(const std::string& folder, std::string_view name, std::string& temp,
                        unsigned permissions) {
    std::random_device seed;
    std::mt19937 rng(seed());
    const std::string stem = folder + "/." + std::string(name) + std::string(kTempMark);
    // Up to 100 names are tried; only a name clash leads to another attempt, and any other error
    // returns at once with errno set.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem;
        for (std::size_t i = 0; i < kTempSuffixSize; ++i)
            temp += kTempAlphabet[rng() % kTempAlphabet.size()];
        const int fd = platform::openFile(temp, platform::OpenMode::CreateNew, permissions);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

Status writeAllTo(int fd, std::span<const std::uint8_t> data) {
    // writeSome may write only part, so this loops; EINTR retries, and zero progress fails instead
    // of spinning.
    while (!data.empty()) {
        const std::ptrdiff_t n = platform::writeSome(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Status::fail(errorText(errno));
        }
        if (n == 0)
            return Status::fail("nothing was written");
        data = data.subspan(static_cast<std::size_t>(n));
    }
    return Status::ok();
}

void syncFolder(const std::string& folder) {
    platform::syncFolder(folder);
}

void removeStaleTemporaries(const std::string& folder) {
    std::vector<std::string> names;
    if (!platform::listFolder(folder, names))
        return;
    const std::time_t now = std::time(nullptr);
    for (const std::string& name : names) {
        if (!isSaveTemporaryName(name))
            continue;
        const std::string path = folder + "/" + name;
        platform::FileInfo info;
        if (!platform::fileInfo(path, info, false))
            continue;
        // modifiedNs is in nanoseconds, so it is divided to seconds before being compared with
        // time(); only regular files are removed.
        if (info.regular && info.mine && now - info.modifiedNs / 1000000000 > kStaleSeconds)
            platform::removeFile(path);
    }
}

bool isSaveTemporaryName(std::string_view name) {
    const std::size_t tail = kTempMark.size() + kTempSuffixSize;
    // A leading dot, at least one name character and the 11-character tail, so 13 characters at
    // least, as in ".a.tmp-abc123".
    if (name.size() < 2 + tail || name[0] != '.')
        return false;
    const std::string_view suffix = name.substr(name.size() - kTempSuffixSize);
    return name.substr(name.size() - tail, kTempMark.size()) == kTempMark &&
           std::ranges::all_of(suffix,
                               [](char c) { return kTempAlphabet.find(c) != std::string_view::npos; });
}

Status replaceFileAtomically(const std::string& path, std::span<const std::uint8_t> data) {
    if (path.empty())
        return Status::fail("empty file name");
    std::string target;
    if (Status s = resolveLinks(path, target); !s)
        return s;
    platform::FileInfo old;
    const bool replacing = platform::fileInfo(target, old);

    std::string temp;
    // The temporary sits beside the resolved target, not beside the link, so the rename replaces
    // the real file and leaves the link in place.
    const int fd = createSaveTemporary(folderOf(target), nameOf(target), temp, 0666);
    if (fd < 0)
        return Status::fail(describe(path, errno));

    // Each failure after the temporary exists deletes it, so only a killed save leaves one behind;
    // messages name the path as given.
    auto fail = [&](const std::string& why) {
        platform::removeFile(temp);
        return Status::fail(path + ": " + why);
    };

    if (replacing && old.regular && !platform::setMode(fd, old.mode)) {
        const int err = errno;
        platform::closeFile(fd);
        return fail(errorText(err));
    }
    if (Status s = writeAllTo(fd, data); !s) {
        platform::closeFile(fd);
        return fail(s.message());
    }
    // The data must reach disk before the rename, or a crash could leave the target replaced by a
    // partial file.
    if (!platform::syncFile(fd)) {
        const int err = errno;
        platform::closeFile(fd);
        return fail(errorText(err));
    }
    // close can report a deferred write error, so its result is checked too.
    if (platform::closeFile(fd) != 0)
        return fail(errorText(errno));
    if (!platform::renameOver(temp, target))
        return fail(errorText(errno));

    // Make the rename itself durable; a failure here no longer risks the data.
    const std::string folder = folderOf(target);
    syncFolder(folder);
    // Cleanup runs only after a successful save, and its own failures are ignored.
    removeStaleTemporaries(folder);
    return Status::ok();
}

Status readFileBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out) {
    out.clear();
    const int fd = platform::openFile(path, platform::OpenMode::Read);
    if (fd < 0)
        return Status::fail(describe(path, errno));
    platform::FileInfo st;
    const bool known = platform::fileInfo(fd, st);
    // Opening a folder for reading may succeed, so it is refused here with the EISDIR text.
    if (known && st.folder) {
        platform::closeFile(fd);
        return Status::fail(path + ": " + errorText(EISDIR));
    }
    try {
        // The size is only a hint (a pipe or a growing file has another), so
        // the buffer grows when more bytes arrive, never beyond the limit.
        const std::size_t hint = known ? static_cast<std::size_t>(st.size) : 0;
        out.resize(std::min(limit, hint));
        std::size_t got = 0;
        while (true) {
            std::uint8_t probe[4096];
            // With the buffer full, reads go into probe first, so the buffer grows only when bytes
            // really arrive; a file exactly as long as its size hint never grows.
            const bool full = got == out.size();
            if (full && got >= limit)
                break;
            std::uint8_t* into = full ? probe : out.data() + got;
            // Reads into probe are capped at limit - got, so the limit is never passed.
            const std::size_t room = full ? std::min(sizeof probe, limit - got) : out.size() - got;
            const std::ptrdiff_t n = platform::readSome(fd, into, room);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                const int err = errno;
                platform::closeFile(fd);
                out = {};
                return Status::fail(describe(path, err));
            }
            if (n == 0)
                break;
            if (full) {
                // Growth at least doubles: got 10 and n 4096 give 4106, while got 8192 and n 4096
                // give 16384, each clamped to the limit.
                out.resize(std::min(limit, std::max(2 * got, got + static_cast<std::size_t>(n))));
                std::copy(probe, probe + n, out.begin() + static_cast<long>(got));
            }
            got += static_cast<std::size_t>(n);
        }
        // Trims the buffer to the bytes read, for a file shorter than its hint.
        out.resize(got);
    } catch (const std::bad_alloc&) {
        platform::closeFile(fd);
        out = {};
        return Status::fail(path + ": not enough memory to read it");
    } catch (const std::length_error&) {
        platform::closeFile(fd);
        out = {};
        return Status::fail(path + ": not enough memory to read it");
    }
    platform::closeFile(fd);
    return Status::ok();
}

} // namespace tovanel
