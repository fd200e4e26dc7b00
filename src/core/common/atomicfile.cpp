#include "common/atomicfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel {

namespace {

std::string describe(const std::string& path, int err) {
    return path + ": " + std::strerror(err);
}

Status writeAll(int fd, std::span<const std::uint8_t> data) {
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

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t modeForNewFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

Status replaceFileAtomically(const std::string& path, std::span<const std::uint8_t> data) {
    if (path.empty())
        return Status::fail("empty file name");
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Status::fail(describe(path, errno));

    auto fail = [&](const std::string& why) {
        ::unlink(temp.c_str());
        return Status::fail(path + ": " + why);
    };

    if (::fchmod(fd, modeForNewFile(path)) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(std::strerror(err));
    }
    if (Status s = writeAll(fd, data); !s) {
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
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(std::strerror(errno));

    // Make the rename itself durable; a failure here no longer risks the data.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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
    out.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, out.data() + got, limit - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            return Status::fail(describe(path, err));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return Status::ok();
}

} // namespace tovanel
