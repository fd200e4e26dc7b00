/*
 * Each selection first becomes a full new order of the table or group through blockorder, which
 * gives no order for a selection it cannot apply, and only then are bytes rewritten, through
 * applyServiceOrder for services and applyEntryOrder for favourite groups. A favourite group
 * stores pairs of service position and kind byte; its first entry's kind decides the group's kind.
 */
#include "database/blockorder.h"
#include "database/servicetable.h"
#include "database/tovaneldoc.h"

#include <algorithm>
#include <vector>

// Operations on a selection of services or favourite entries. Each one gives
// the result of the single-service operations done one by one: the moves
// become one permutation applied once, the deletions one purge.
namespace tovanel {

using namespace serviceops;

bool CTovanelDoc::MoveServicesTo(ServiceKind kind, std::span<const std::size_t> positions, std::size_t to) {
    const auto order = blockorder::gatherOrder(usedServices(*this, kind), positions, to);
    if (!order)
        return false;
    applyServiceOrder(*this, kind, *order);
    return true;
}

// Turns the inclusive range into a position list: first = 3, last = 5 gives {3, 4, 5}.
bool CTovanelDoc::MoveServiceBlock(ServiceKind kind, std::size_t first, std::size_t last, std::size_t to) {
    if (first > last || last >= usedServices(*this, kind))
        return false;
    std::vector<std::size_t> positions(last - first + 1);
    for (std::size_t k = 0; k < positions.size(); ++k)
        positions[k] = first + k;
    return MoveServicesTo(kind, positions, to);
}

bool CTovanelDoc::MoveServicesBy(ServiceKind kind, std::span<const std::size_t> positions, int step) {
    const auto order = blockorder::stepOrder(usedServices(*this, kind), positions, step);
    if (!order)
        return false;
    applyServiceOrder(*this, kind, *order);
    return true;
}

// Accepts only a permutation of 0..n-1, one entry per used service: for n = 3, {2, 0, 1} passes,
// {0, 0, 1} fails on the repeated 0 and {0, 1, 3} on the 3; nothing is written on failure.
bool CTovanelDoc::ApplyServiceOrder(ServiceKind kind, std::span<const std::size_t> order) {
    const std::size_t n = usedServices(*this, kind);
    if (order.size() != n)
        return false;
    std::vector<bool> seen(n, false);
    std::vector<std::uint16_t> narrow(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (order[k] >= n || seen[order[k]])
            return false;
        seen[order[k]] = true;
        narrow[k] = static_cast<std::uint16_t>(order[k]);
    }
    applyServiceOrder(*this, kind, narrow);
    return true;
}

// Every position is marked before the purge, so all of them refer to the table as it was when
// called; an empty selection is refused.
bool CTovanelDoc::DeleteServices(ServiceKind kind, std::span<const std::size_t> positions) {
    if (positions.empty() || !blockorder::validPositions(positions, usedServices(*this, kind)))
        return false;
    for (const std::size_t p : positions)
        MarkDeleted(kind, p);
    PurgeDeletedServices();
    return true;
}

bool CTovanelDoc::SetServiceFlag(ServiceKind kind, std::span<const std::size_t> positions, ServiceFlag flag,
                                 bool on) {
    if (positions.empty() || !blockorder::validPositions(positions, usedServices(*this, kind)))
        return false;
    // A flag value outside the three cases leaves the service unchanged.
    for (const std::size_t p : positions) {
        const Service s = service(kind, p);
        switch (flag) {
        case ServiceFlag::Scrambled:
            s.setScrambled(on);
            break;
        case ServiceFlag::Locked:
            s.setLocked(on);
            break;
        case ServiceFlag::Skip:
            s.setSkip(on);
            break;
        }
    }
    return true;
}

// No kind for a group past the used ones or an empty group; otherwise kind byte 0 means TV and any
// other value radio.
std::optional<ServiceKind> CTovanelDoc::favoriteGroupKind(std::size_t group) const {
    if (group >= usedGroups(*this))
        return std::nullopt;
    const ConstFavoriteGroup g = favoriteGroup(group);
    if (usedEntries(g) == 0)
        return std::nullopt;
    return g.kind(0) != 0 ? ServiceKind::Radio : ServiceKind::Tv;
}

// Refuses a group holding the other kind, while an empty group takes either; returns how many
// entries were appended, possibly 0, stopping once the group reaches kFavoriteEntrySlots.
std::optional<std::size_t> CTovanelDoc::AddToFavoriteGroup(std::size_t group, ServiceKind kind,
                                                           std::span<const std::size_t> positions) {
    if (group >= usedGroups(*this) || !blockorder::validPositions(positions, usedServices(*this, kind)))
        return std::nullopt;
    if (const auto groupKind = favoriteGroupKind(group); groupKind && *groupKind != kind)
        return std::nullopt;
    const FavoriteGroup g = favoriteGroup(group);
    std::size_t count = usedEntries(g);
    const auto k = static_cast<std::uint8_t>(kind);
    std::vector<bool> present(usedServices(*this, kind), false);
    for (std::size_t e = 0; e < count; ++e) {
        const std::int16_t v = g.entry(e);
        // Entries of the other kind, negative or past the table do not count, so only a service
        // the group already lists for this kind is skipped.
        if (g.kind(e) == k && v >= 0 && static_cast<std::size_t>(v) < present.size())
            present[static_cast<std::size_t>(v)] = true;
    }
    std::size_t added = 0;
    for (const std::size_t p : positions) {
        if (count == layout::kFavoriteEntrySlots)
            break;
        if (present[p])
            continue;
        g.setEntry(count, static_cast<std::int16_t>(p));
        g.setKind(count, k);
        ++count;
        ++added;
    }
    if (added > 0)
        g.setEntryCount(static_cast<std::uint8_t>(count));
    return added;
}

namespace {

// Rewrites a group's used entries in the given order.
void applyEntryOrder(const FavoriteGroup& g, std::span<const std::uint16_t> order) {
    // Everything is read before any write: with order {1, 0}, copying in place would set slot 0
    // from slot 1, then read that new value back into slot 1.
    std::vector<std::int16_t> entries(order.size());
    std::vector<std::uint8_t> kinds(order.size());
    for (std::size_t e = 0; e < order.size(); ++e) {
        entries[e] = g.entry(order[e]);
        kinds[e] = g.kind(order[e]);
    }
    for (std::size_t e = 0; e < order.size(); ++e) {
        g.setEntry(e, entries[e]);
        g.setKind(e, kinds[e]);
    }
}

} // namespace

bool CTovanelDoc::MoveFavoriteEntriesTo(std::size_t group, std::span<const std::size_t> rows,
                                        std::size_t to) {
    if (group >= usedGroups(*this))
        return false;
    const FavoriteGroup g = favoriteGroup(group);
    const auto order = blockorder::gatherOrder(usedEntries(g), rows, to);
    if (!order)
        return false;
    applyEntryOrder(g, *order);
    return true;
}

bool CTovanelDoc::MoveFavoriteEntriesBy(std::size_t group, std::span<const std::size_t> rows, int step) {
    if (group >= usedGroups(*this))
        return false;
    const FavoriteGroup g = favoriteGroup(group);
    const auto order = blockorder::stepOrder(usedEntries(g), rows, step);
    if (!order)
        return false;
    applyEntryOrder(g, *order);
    return true;
}

bool CTovanelDoc::RemoveFavoriteEntries(std::size_t group, std::span<const std::size_t> rows) {
    if (group >= usedGroups(*this))
        return false;
    const FavoriteGroup g = favoriteGroup(group);
    const std::size_t n = usedEntries(g);
    if (rows.empty() || !blockorder::validPositions(rows, n))
        return false;
    // One removal at a time from the last row up, so that the freed slots at
    // the end hold what single removals leave there (at most 50 entries).
    std::size_t count = n;
    // From the last element of rows, so when rows ascend each removal leaves the earlier rows in
    // place: with 5 entries and rows {1, 3}, removing 3 leaves 0,1,2,4, then removing 1 leaves
    // 0,2,4 and a count of 3.
    for (std::size_t k = rows.size(); k-- > 0;) {
        for (std::size_t e = rows[k]; e + 1 < count; ++e) {
            g.setEntry(e, g.entry(e + 1));
            g.setKind(e, g.kind(e + 1));
        }
        --count;
    }
    g.setEntryCount(static_cast<std::uint8_t>(count));
    return true;
}

} // namespace tovanel
