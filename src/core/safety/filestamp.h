#pragma once

#include <cstdint>
#include <span>
#include <string>

// What a file held when a program read or wrote it, so that it can tell
// later whether somebody else changed the file since.
namespace tovanel::safety {

struct FileStamp {
    bool exists = false;
    bool readable = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // the file's modification time, in ns since the epoch
    std::uint64_t hash = 0;      // FNV-1a (64 bits) of the bytes

    // The same bytes (or both absent); the time alone proves nothing, since
    // a copy may keep it and a touch changes it.
    bool sameContent(const FileStamp& other) const {
        if (!exists || !other.exists)
            return exists == other.exists;
        return readable && other.readable && size == other.size && hash == other.hash;
    }
};

std::uint64_t fnv1a64(std::span<const std::uint8_t> bytes);

// Reads the file at `path` whole. A file that is there but cannot be read
// matches no stamp, not even its own.
FileStamp stampFile(const std::string& path);

// The stamp of bytes just read from or written to a file.
FileStamp stampBytes(std::span<const std::uint8_t> bytes, std::int64_t modifiedNs = 0);

} // namespace tovanel::safety
