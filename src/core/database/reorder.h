#pragma once

#include "database/servicematch.h"
#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Puts a freshly scanned list back into the order of an older one: each
// service of the reference list is matched to a service of the current list,
// and the current table is rearranged to the reference's order, taking the
// user's skip and locked flags and (unless asked not to) the favourite groups.
namespace tovanel {

struct ReorderOptions {
    bool tv = true;
    bool radio = true;
    // Keep the current favourite groups instead of taking the reference's.
    bool keepFavorites = false;
};

struct ReorderCounts {
    std::size_t current = 0;   // services in the current table
    std::size_t reference = 0; // services in the reference table
    std::size_t matched = 0;
    std::size_t byName = 0;
    std::size_t added() const { return current - matched; }
    std::size_t notFound() const { return reference - matched; }
};

struct ReorderResult {
    ReorderCounts tv;
    ReorderCounts radio;
};

// Reorders the chosen tables of `current` like `reference`. Every reference
// to a service (NVOD entry, favourite entries, current index,
// tvServiceNumber) follows it. Without keepFavorites the favourite groups
// become the reference's, each entry mapped to its matched current service
// (of either kind, whichever tables are reordered) and dropped when there is
// none.
ReorderResult reorderLike(CTovanelDoc& current, const CTovanelDoc& reference, const ReorderOptions& options);

// "tv: 812 of 840 matched (17 by name), 28 new, 35 of the reference not found"
std::string reorderSummaryLine(ServiceKind kind, const ReorderCounts& counts);

} // namespace tovanel
