#pragma once

#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Which service of one list is which service of another: the rule that the
// reorder and the merge share.
namespace tovanel {

inline constexpr std::uint16_t kNoMatch = 0xFFFF;

// Which current service each reference service matched, by reference
// position; kNoMatch where none did.
struct ServiceMatching {
    std::vector<std::uint16_t> currentOf;
    std::size_t currentCount = 0;
    std::size_t matched = 0;
    std::size_t byName = 0;     // of `matched`, those found by name only
    std::vector<bool> byNameOf; // by reference position: matched by name only
};

struct MatchRules {
    // A match by name counts only between satellites of the same name; a
    // service whose satellite lies outside its table then has no name match.
    bool nameOnSameSatellite = false;
};

// Matches the services of one kind: first by satellite name, polarisation,
// frequency within 3 MHz and service id, then the rest by a name that is
// unique among the unmatched services of both lists. Neither list changes.
ServiceMatching matchServices(const CTovanelDoc& current, const CTovanelDoc& reference, ServiceKind kind,
                              MatchRules rules = {});

} // namespace tovanel
