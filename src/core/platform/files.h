#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The file-system calls the core makes, one implementation per system
// (files_posix.cpp, files_win32.cpp). Paths are UTF-8 everywhere. Calls that
// fail return false or -1 and leave the cause in errno, so that messages are
// worded alike on every system. Descriptors are the C runtime's int ones.
namespace tovanel::platform {

// The characters that end a folder name in a path.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "/\\";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

struct FileInfo {
    bool regular = false;
    bool folder = false;
    bool link = false; // only when asked not to follow links
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch
    unsigned mode = 0;           // permission bits, where the system has them
    bool mine = true;            // owned by this program's user
};

// What is at `path`; with followLinks false a symbolic link is described
// itself.
bool fileInfo(const std::string& path, FileInfo& out, bool followLinks = true);
bool fileInfo(int fd, FileInfo& out);

enum class OpenMode {
    Read,              // an existing file, for reading
    CreateNew,         // a new file for writing; fails with EEXIST when there is one
    ReadWriteOrCreate, // an existing or new file, for reading and writing
};
// `permissions` applies to a file created, less the umask.
int openFile(const std::string& path, OpenMode mode, unsigned permissions = 0666);
std::ptrdiff_t readSome(int fd, void* buffer, std::size_t size);
std::ptrdiff_t writeSome(int fd, const void* bytes, std::size_t size);
// Flushes the file's bytes to the disk.
bool syncFile(int fd);
// Gives an open file these permission bits; true where the system has none.
bool setMode(int fd, unsigned mode);
int closeFile(int fd);

bool removeFile(const std::string& path);
// Renames `from` over `to`, replacing it in one step, and durably where the
// system can say so.
bool renameOver(const std::string& from, const std::string& to);
// A second name for a file; never replaces one (EEXIST).
bool linkFile(const std::string& from, const std::string& to);
// The target of a symbolic link, as stored.
bool readLink(const std::string& path, std::string& target);
// Makes one folder (mode 0700 where there are modes).
bool makeFolder(const std::string& path);
// The names in a folder, "." and ".." left out.
bool listFolder(const std::string& path, std::vector<std::string>& names);
// Makes the entries of a folder durable, where the system allows it.
void syncFolder(const std::string& folder);

// An exclusive lock on an open file, not waiting; EWOULDBLOCK while another
// holds it. It goes with the descriptor's close.
bool lockFile(int fd);
// True when `fd` still is the file at `path`.
bool sameFile(int fd, const std::string& path);

int processId();
// The calendar time of `t` in the local time zone; thread-safe.
std::tm localTime(std::time_t t);

// The absolute form of a path, links and "." and ".." resolved where the
// system can; false when the path (or, on POSIX, a folder in it) is not there.
bool absolutePath(const std::string& path, std::string& out);

} // namespace tovanel::platform
