/*
 * Implements the platform file calls on POSIX, each a thin pass-through to one system call, so
 * errno keeps the system's own cause for the caller to word; describe turns a struct stat into the
 * FileInfo that both fileInfo overloads return.
 */
#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel::platform {

namespace {

// A negative size is reported as 0. modifiedNs joins the seconds and nanoseconds of the
// modification time, mode keeps the low twelve bits (permissions with setuid, setgid and sticky),
// and mine compares the owner with the effective user id.
void describe(const struct stat& st, FileInfo& out) {
    out.regular = S_ISREG(st.st_mode);
    out.folder = S_ISDIR(st.st_mode);
    out.link = S_ISLNK(st.st_mode);
    out.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    out.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.mode = st.st_mode & 07777;
    out.mine = st.st_uid == ::geteuid();
}

} // namespace

bool fileInfo(const std::string& path, FileInfo& out, bool followLinks) {
    struct stat st {};
    // lstat describes a symbolic link itself, which is the only way FileInfo::link becomes true;
    // stat follows it to its target.
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
        return false;
    describe(st, out);
    return true;
}

bool fileInfo(int fd, FileInfo& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    describe(st, out);
    return true;
}

int openFile(const std::string& path, OpenMode mode, unsigned permissions) {
    switch (mode) {
    case OpenMode::Read:
        // O_CLOEXEC keeps each descriptor out of programs this process executes; O_EXCL with
        // O_CREAT makes CreateNew fail with EEXIST instead of opening a file already there.
        return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    case OpenMode::CreateNew:
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    case OpenMode::ReadWriteOrCreate:
        return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, permissions);
    }
    // Reached only with a value outside the enumeration.
    errno = EINVAL;
    return -1;
}

std::ptrdiff_t readSome(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

std::ptrdiff_t writeSome(int fd, const void* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
}

bool syncFile(int fd) {
    return ::fsync(fd) == 0;
}

bool setMode(int fd, unsigned mode) {
    return ::fchmod(fd, mode & 07777) == 0;
}

int closeFile(int fd) {
    return ::close(fd);
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool renameOver(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool linkFile(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

bool readLink(const std::string& path, std::string& target) {
    // readlink writes no terminating null, so the buffer is cut to the count it returns.
    target.assign(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0)
        return false;
    target.resize(static_cast<std::size_t>(n));
    return true;
}

bool makeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0700) == 0;
}

bool listFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return false;
    // Names come in the directory's own order, unsorted.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return true;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened, or a failed fsync, is passed over without a report.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool lockFile(int fd) {
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool sameFile(int fd, const std::string& path) {
    struct stat a {
    }, b{};
    // Equal device and inode numbers mean the path still names this open file; a file renamed over
    // the path has another inode and gives false.
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

int processId() {
    return static_cast<int>(::getpid());
}

std::tm localTime(std::time_t t) {
    std::tm out{};
    ::localtime_r(&t, &out);
    return out;
}

bool absolutePath(const std::string& path, std::string& out) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return false;
    out = resolved;
    return true;
}

} // namespace tovanel::platform
