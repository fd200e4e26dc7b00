/*
 * Makes FileStamps either from bytes in hand or by reading a file whole, hashing the content with
 * 64-bit FNV-1a. sameContent can then compare size and hash, not times.
 */
#include "safety/filestamp.h"

#include "common/atomicfile.h"
#include "platform/files.h"

#include <cerrno>
#include <vector>

namespace tovanel::safety {

std::uint64_t fnv1a64(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        // Each byte is xored in before the multiply, the FNV-1a order.
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

FileStamp stampBytes(std::span<const std::uint8_t> bytes, std::int64_t modifiedNs) {
    return FileStamp{true, true, bytes.size(), modifiedNs, fnv1a64(bytes)};
}

FileStamp stampFile(const std::string& path) {
    platform::FileInfo st;
    // Only ENOENT means absent. Any other failure gives an existing but unreadable stamp, which
    // matches nothing.
    if (!platform::fileInfo(path, st))
        return FileStamp{errno != ENOENT, false, 0, 0, 0};
    const std::int64_t modified = st.modifiedNs;
    std::vector<std::uint8_t> bytes;
    const auto size = static_cast<std::size_t>(st.size);
    // Reading up to size + 1 bytes catches a file that grew or shrank after fileInfo, since the
    // count then differs. A non-regular file also yields an unreadable stamp with hash 0.
    if (!st.regular || !readFileBytes(path, size + 1, bytes) || bytes.size() != size)
        return FileStamp{true, false, st.size, modified, 0};
    return stampBytes(bytes, modified);
}

} // namespace tovanel::safety
