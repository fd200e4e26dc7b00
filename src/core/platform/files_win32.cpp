/*
 * Implements the platform file calls on Windows through the wide-character API: UTF-8 paths are
 * widened on the way in, GetLastError codes become errno through setErrnoFrom, and handles from
 * CreateFileW are wrapped as C runtime descriptors so callers hold int ones as on POSIX. No links,
 * permission bits or owner are read here, so FileInfo always reports link false, mode 0 and mine
 * true.
 */
#include "platform/files.h"
#include "platform/win32text.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace tovanel::platform {

namespace {

bool failWith(DWORD code) {
    setErrnoFrom(code);
    return false;
}

bool failLast() {
    return failWith(::GetLastError());
}

// 100 ns ticks since 1601 to ns since 1970.
std::int64_t unixNs(const FILETIME& t) {
    // The two 32-bit halves form one 64-bit count of 100 ns ticks.
    const std::int64_t ticks =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    return (ticks - 116444736000000000LL) * 100;
}

void describe(DWORD attributes, DWORD sizeHigh, DWORD sizeLow, const FILETIME& written, FileInfo& out) {
    out.folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A device counts as neither a folder nor a regular file.
    out.regular = !out.folder && (attributes & FILE_ATTRIBUTE_DEVICE) == 0;
    out.link = false;
    out.size = (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow;
    out.modifiedNs = unixNs(written);
    out.mode = 0;
    out.mine = true;
}

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

} // namespace

// followLinks is ignored; the attributes are those of the path as the system resolves it.
bool fileInfo(const std::string& path, FileInfo& out, bool) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(widen(path).c_str(), GetFileExInfoStandard, &data))
        return failLast();
    describe(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime, out);
    return true;
}

bool fileInfo(int fd, FileInfo& out) {
    BY_HANDLE_FILE_INFORMATION data{};
    if (!::GetFileInformationByHandle(handleOf(fd), &data))
        return failLast();
    describe(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime, out);
    return true;
}

// Through CreateFileW rather than _wopen, so that the file may be renamed or
// removed while open, as the safety net's lock files are.
int openFile(const std::string& path, OpenMode mode, unsigned) {
    DWORD access = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    int flags = _O_RDONLY;
    if (mode == OpenMode::CreateNew) {
        access = GENERIC_WRITE;
        disposition = CREATE_NEW;
        flags = _O_WRONLY;
    } else if (mode == OpenMode::ReadWriteOrCreate) {
        access = GENERIC_READ | GENERIC_WRITE;
        disposition = OPEN_ALWAYS;
        flags = _O_RDWR;
    }
    const std::wstring wide = widen(path);
    HANDLE h = ::CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // The attributes are read only to tell a folder apart, reported as EISDIR as on POSIX;
        // otherwise errno comes from the code CreateFileW left.
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            errno = EISDIR;
            return -1;
        }
        failWith(code);
        return -1;
    }
    // On success the descriptor owns the handle and closeFile releases both; on failure the handle
    // is closed here since nothing else holds it.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), flags);
    if (fd < 0) {
        ::CloseHandle(h);
        errno = EMFILE;
    }
    return fd;
}

std::ptrdiff_t readSome(int fd, void* buffer, std::size_t size) {
    constexpr std::size_t kMost = 1u << 30;
    // _read takes an unsigned count, so a request is capped at 1 GiB: asking for 3 GiB reads at
    // most 1 GiB and returns a short count, as any partial read may.
    return ::_read(fd, buffer, static_cast<unsigned>(size < kMost ? size : kMost));
}

std::ptrdiff_t writeSome(int fd, const void* bytes, std::size_t size) {
    constexpr std::size_t kMost = 1u << 30;
    return ::_write(fd, bytes, static_cast<unsigned>(size < kMost ? size : kMost));
}

bool syncFile(int fd) {
    return ::FlushFileBuffers(handleOf(fd)) ? true : failLast();
}

// There are no permission bits to set here, so this succeeds without doing anything.
bool setMode(int, unsigned) {
    return true;
}

int closeFile(int fd) {
    return ::_close(fd);
}

bool removeFile(const std::string& path) {
    return ::DeleteFileW(widen(path).c_str()) ? true : failLast();
}

// MoveFileEx replaces the target in one step on the same volume, and the
// write-through flag returns only once the move is on the disk.
bool renameOver(const std::string& from, const std::string& to) {
    return ::MoveFileExW(widen(from).c_str(), widen(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? true
               : failLast();
}

bool linkFile(const std::string& from, const std::string& to) {
    // CreateHardLinkW takes the new name first, hence `to` before `from`; a name already taken
    // fails rather than being replaced.
    return ::CreateHardLinkW(widen(to).c_str(), widen(from).c_str(), nullptr) ? true : failLast();
}

bool readLink(const std::string&, std::string&) {
    // Links are never reported on this system, so reading one always fails with EINVAL.
    errno = EINVAL;
    return false;
}

bool makeFolder(const std::string& path) {
    return ::CreateDirectoryW(widen(path).c_str(), nullptr) ? true : failLast();
}

bool listFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    WIN32_FIND_DATAW found{};
    // The pattern matches every entry of the folder, "." and ".." included; those two are dropped
    // below.
    HANDLE h = ::FindFirstFileW(widen(path + "\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // ERROR_FILE_NOT_FOUND means no entry matched, so the result is an empty list, not a
        // failure.
        return code == ERROR_FILE_NOT_FOUND ? true : failWith(code);
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(narrow(name));
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return true;
}

// A folder's entries cannot be flushed on their own here; the write-through
// move already made them durable.
void syncFolder(const std::string&) {}

bool lockFile(int fd) {
    OVERLAPPED at{};
    // Locks one byte at offset 0 exclusively; LOCKFILE_FAIL_IMMEDIATELY returns at once when
    // another holds it, and every failure is reported as EWOULDBLOCK.
    if (::LockFileEx(handleOf(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return true;
    errno = EWOULDBLOCK;
    return false;
}

bool sameFile(int fd, const std::string& path) {
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    if (!::GetFileInformationByHandle(handleOf(fd), &a))
        return false;
    // Opened with no access rights, only to read its identity; the share flags let this open
    // succeed beside others.
    HANDLE h = ::CreateFileW(widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool got = ::GetFileInformationByHandle(h, &b);
    ::CloseHandle(h);
    // Volume serial number and file index together identify a file as device and inode do on
    // POSIX.
    return got && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

int processId() {
    return static_cast<int>(::GetCurrentProcessId());
}

std::tm localTime(std::time_t t) {
    std::tm out{};
    ::localtime_s(&out, &t);
    return out;
}

bool absolutePath(const std::string& path, std::string& out) {
    const std::wstring wide = widen(path);
    // The first call returns the buffer size needed, terminator included; the second returns the
    // length without it, so a result not below n means the path changed between the calls.
    const DWORD n = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return failLast();
    std::wstring full(n, L'\0');
    const DWORD got = ::GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    if (got == 0 || got >= n)
        return failLast();
    full.resize(got);
    // GetFullPathNameW works on the text alone, so existence is checked here to fail when the path
    // is not there.
    if (::GetFileAttributesW(full.c_str()) == INVALID_FILE_ATTRIBUTES)
        return failLast();
    out = narrow(full);
    return true;
}

} // namespace tovanel::platform
