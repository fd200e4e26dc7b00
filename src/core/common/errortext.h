#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

// Why a file could not be read or written, for a message after its path.
// The causes users meet most are worded here, alike on every system, so that
// the editor can say them in its own language; any other cause keeps the
// system's words.
namespace tovanel {

inline constexpr std::string_view kReasonNoSuchFile = "no such file or folder";
inline constexpr std::string_view kReasonNoPermission = "no permission to use it";
inline constexpr std::string_view kReasonIsFolder = "is a folder";
inline constexpr std::string_view kReasonDiskFull = "the disk is full";
inline constexpr std::string_view kReasonReadOnly = "the disk is read-only";

inline std::string errorText(int err) {
    switch (err) {
    case ENOENT:
        return std::string(kReasonNoSuchFile);
    case EACCES:
    case EPERM:
        return std::string(kReasonNoPermission);
    case EISDIR:
        return std::string(kReasonIsFolder);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return std::string(kReasonDiskFull);
    case EROFS:
        return std::string(kReasonReadOnly);
    default:
        return std::strerror(err);
    }
}

} // namespace tovanel
