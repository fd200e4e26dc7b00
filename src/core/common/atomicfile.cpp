#include "common/atomicfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel {

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffixSize = 6;
constexpr std::string_view kTempAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A temporary older than this belongs to a save that was killed.
constexpr std::time_t kStaleSeconds = 24 * 60 * 60;
constexpr int kMaxLinkHops = 40;

std::string describe(const std::string& path, int err) {
    return path + ": " + std::strerror(err);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save to `path` replaces: symbolic links followed to their end,
// which need not exist yet. Relative links are taken from the link's folder.
Status resolveLinks(const std::string& path, std::string& out) {
    out = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(out.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return Status::ok();
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(out.c_str(), target.data(), target.size());
        if (n < 0)
            return Status::fail(describe(out, errno));
        target.resize(static_cast<std::size_t>(n));
        out = target.starts_with('/') ? target : folderOf(out) + "/" + target;
    }
    return Status::fail(describe(path, ELOOP));
}

// Creates ".NAME.tmp-XXXXXX" beside the target; the kernel applies the umask.
int createTemporary(const std::string& target, std::string& temp) {
    std::random_device seed;
    std::mt19937 rng(seed());
    const std::string stem = folderOf(target) + "/." + nameOf(target) + std::string(kTempMark);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem;
        for (std::size_t i = 0; i < kTempSuffixSize; ++i)
            temp += kTempAlphabet[rng() % kTempAlphabet.size()];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

Status writeAllTo(int fd, std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Status::fail(std::strerror(errno));
        }
        if (n == 0)
            return Status::fail("nothing was written");
        data = data.subspan(static_cast<std::size_t>(n));
    }
    return Status::ok();
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isSaveTemporaryName(entry->d_name))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && now - st.st_mtime > kStaleSeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool isSaveTemporaryName(std::string_view name) {
    const std::size_t tail = kTempMark.size() + kTempSuffixSize;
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
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;

    std::string temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0)
        return Status::fail(describe(path, errno));

    auto fail = [&](const std::string& why) {
        ::unlink(temp.c_str());
        return Status::fail(path + ": " + why);
    };

    if (replacing && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(std::strerror(err));
    }
    if (Status s = writeAllTo(fd, data); !s) {
        ::close(fd);
        return fail(s.message());
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(std::strerror(err));
    }
    if (::close(fd) != 0)
        return fail(std::strerror(errno));
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return fail(std::strerror(errno));

    // Make the rename itself durable; a failure here no longer risks the data.
    const std::string folder = folderOf(target);
    syncFolder(folder);
    removeStaleTemporaries(folder);
    return Status::ok();
}

Status readFileBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Status::fail(describe(path, errno));
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Status::fail(path + ": is a folder");
    }
    try {
        // The size is only a hint (a pipe or a growing file has another), so
        // the buffer grows when more bytes arrive, never beyond the limit.
        const std::size_t hint = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
        out.resize(std::min(limit, hint));
        std::size_t got = 0;
        while (true) {
            std::uint8_t probe[4096];
            const bool full = got == out.size();
            if (full && got >= limit)
                break;
            std::uint8_t* into = full ? probe : out.data() + got;
            const std::size_t room = full ? std::min(sizeof probe, limit - got) : out.size() - got;
            const ssize_t n = ::read(fd, into, room);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                const int err = errno;
                ::close(fd);
                out = {};
                return Status::fail(describe(path, err));
            }
            if (n == 0)
                break;
            if (full) {
                out.resize(std::min(limit, std::max(2 * got, got + static_cast<std::size_t>(n))));
                std::copy(probe, probe + n, out.begin() + static_cast<long>(got));
            }
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        out = {};
        return Status::fail(path + ": not enough memory to read it");
    } catch (const std::length_error&) {
        ::close(fd);
        out = {};
        return Status::fail(path + ": not enough memory to read it");
    }
    ::close(fd);
    return Status::ok();
}

} // namespace tovanel
