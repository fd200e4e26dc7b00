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

// Where the services of the scan that match nothing in the reference go.
enum class NewServicePlacement : std::uint8_t {
    End,    // after the matched ones, in scan order
    Beside, // after their nearest matched neighbour on the same transponder
    Delete, // not kept at all
};

struct ReorderOptions {
    bool tv = true;
    bool radio = true;
    // Keep the current favourite groups instead of taking the reference's.
    bool keepFavorites = false;
    // A matched service takes the reference's name where the two differ.
    bool keepNames = false;
    NewServicePlacement newServices = NewServicePlacement::End;
};

struct ReorderCounts {
    std::size_t current = 0;   // services in the current table
    std::size_t reference = 0; // services in the reference table
    std::size_t matched = 0;
    std::size_t byName = 0;
    std::size_t deleted = 0; // new services dropped by NewServicePlacement::Delete
    std::size_t added() const { return current - matched; }
    std::size_t notFound() const { return reference - matched; }
};

enum class ReorderOutcome : std::uint8_t { MatchedByKey, MatchedByName, New, NotFound };

// What became of one service. Positions are 1-based; 0 where the service has
// none (a not-found or deleted service in the result, a new one in the
// reference).
struct ReorderEntry {
    ReorderOutcome outcome = ReorderOutcome::New;
    std::size_t position = 0;          // in the result
    std::size_t referencePosition = 0; // in the reference
    std::size_t scanPosition = 0;      // in the current list before the reorder
    // The name as the result has it; a not-found service's reference name.
    std::string name;
    // Both names of a matched service (receiver bytes), the same when not renamed.
    std::string scannedName;
    std::string referenceName;
};

struct ReorderResult {
    ReorderCounts tv;
    ReorderCounts radio;
    // Per reordered table: the result's services in order, then the deleted
    // new ones in scan order, then the reference's not-found ones in its order.
    std::vector<ReorderEntry> tvEntries;
    std::vector<ReorderEntry> radioEntries;
    const ReorderCounts& counts(ServiceKind kind) const { return kind == ServiceKind::Tv ? tv : radio; }
    const std::vector<ReorderEntry>& entries(ServiceKind kind) const {
        return kind == ServiceKind::Tv ? tvEntries : radioEntries;
    }
};

// Reorders the chosen tables of `current` like `reference`. Every reference
// to a service (NVOD entry, favourite entries, current index,
// tvServiceNumber) follows it. Without keepFavorites the favourite groups
// become the reference's, each entry mapped to its matched current service
// (of either kind, whichever tables are reordered) and dropped when there is
// none.
ReorderResult reorderLike(CTovanelDoc& current, const CTovanelDoc& reference, const ReorderOptions& options);

// "tv: 812 of 840 matched (17 by name), 28 new, 35 of the reference not found";
// "28 new (deleted)" when the new services were dropped.
std::string reorderSummaryLine(ServiceKind kind, const ReorderCounts& counts);

} // namespace tovanel
