#pragma once

#include "common/result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tovanel {
class CTovanelDoc;
}

// Verify after a write: is the list the receiver now holds the list that was
// written? Both sides are taken as the program reads any list from the
// receiver (the stream parsed, then packed again), and the packed streams are
// compared field by field. So exactly what the stream carries is compared,
// with the receiver's own read rules applied alike to both sides; image bytes
// that never travel, the ten filler bytes of each NVOD entry, and the model
// number within its class are not.
namespace tovanel::safety {

struct StoredDifference {
    std::string table;            // "model", "satellite", "tv", "radio", "favourite", "system settings", ...
    std::size_t position = 0;     // 1-based record in its table; 0 for the table itself or a single record
    std::string field;            // e.g. "name", "lnb", "transponder 4: frequency", "count"
    std::size_t streamOffset = 0; // where the packed streams first differ

    // "tv 12: name", "satellite 3: lnb", "tv: count".
    std::string text() const;
};

struct VerifyResult {
    // Fails when nothing could be compared: the written list does not pack
    // into a stream, or what was read back is not a stream.
    Status status = Status::ok();
    std::optional<StoredDifference> difference; // empty when both are equal

    bool equal() const { return status.isOk() && !difference; }
};

// `readBack` as the read-back left it (a parsed receive).
VerifyResult verifyStoredList(const CTovanelDoc& written, const CTovanelDoc& readBack);
// The read-back stream as it came from the line.
VerifyResult verifyStoredStream(const CTovanelDoc& written, std::span<const std::uint8_t> readBack);

} // namespace tovanel::safety
