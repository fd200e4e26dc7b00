/*
 * Rearranges the TV and radio tables of one list into the order of a reference list, using
 * matchServices to pair each reference service with a current one. reorderLike first reads
 * everything it needs from the reference (matching, flags, names, favourite table), since current
 * and reference may be the same document. Then reorderTable, for each chosen kind, computes the
 * new order with newOrder and neighbours, applies it, copies the reference's skip and locked bits
 * and optionally its names, and records a ReorderEntry per service. takeFavorites then copies the
 * reference's groups and remaps their entries to final positions, and new services are deleted
 * last when asked.
 */
#include "database/reorder.h"

#include "database/servicetable.h"
#include "database/usedtables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tovanel {

using namespace serviceops;

namespace {

// What the reorder needs of the reference, taken before anything changes, so
// that a list may be applied to itself.
struct ReferenceFavorites {
    // A byte copy of the whole favourite table; groupCount and currentGroup come from the
    // reference's settings, with 255 meaning no current group.
    std::array<std::uint8_t, layout::kFavoriteTableSize> table{};
    std::size_t groupCount = 0;
    std::uint8_t currentGroup = 255;
};

// What the reorder takes of one reference table.
struct ReferenceTable {
    // currentOf[r] is the current position matched to reference position r, or kNoMatch; flags and
    // names are indexed by r as well.
    ServiceMatching matching;
    std::vector<std::uint16_t> flags;
    std::vector<std::string> names;
};

// A current service's transponder as satellite and transponder index; none
// when either lies outside the used tables.
std::optional<std::uint32_t> transponderOf(const CTovanelDoc& doc, ServiceKind kind, std::size_t i) {
    const ConstService s = doc.service(kind, i);
    if (s.satelliteIndex() >= usedSatellites(doc) ||
        s.tpIndex() >= usedTransponders(doc.satellite(s.satelliteIndex())))
        return std::nullopt;
    // Packs satellite and transponder into one key, with the satellite in the upper 16 bits and
    // the 12-bit transponder index below. Satellite 3, transponder 17 gives 0x30011.
    return (std::uint32_t{s.satelliteIndex()} << 16) | s.tpIndex();
}

// The matched service each new service is placed after: the nearest earlier
// matched one of its transponder in scan order, else that transponder's
// matched service that stands last in the result; kNoMatch (the end) when its
// transponder has none.
std::vector<std::uint16_t> neighbours(const CTovanelDoc& current, ServiceKind kind,
                                      const std::vector<std::uint16_t>& matchedOrder,
                                      const std::vector<bool>& matched) {
    const std::size_t n = matched.size();
    std::vector<std::optional<std::uint32_t>> tp(n);
    for (std::size_t i = 0; i < n; ++i)
        tp[i] = transponderOf(current, kind, i);
    // Walking the matched services in result order leaves, for each transponder, the one that ends
    // up last.
    std::unordered_map<std::uint32_t, std::uint16_t> lastInResult;
    for (const std::uint16_t i : matchedOrder)
        if (tp[i])
            lastInResult[*tp[i]] = i;
    std::unordered_map<std::uint32_t, std::uint16_t> lastInScan;
    std::vector<std::uint16_t> anchor(n, kNoMatch);
    // One scan pass: a matched service becomes its transponder's latest anchor, so a new service
    // that follows it takes that anchor. Example: scan 0 matched on A and scan 1 new on A give
    // anchor[1] = 0, while a new service on A before any matched one falls back to A's last
    // matched service in result order.
    for (std::size_t i = 0; i < n; ++i) {
        if (!tp[i])
            continue;
        if (matched[i]) {
            lastInScan[*tp[i]] = static_cast<std::uint16_t>(i);
        } else if (const auto it = lastInScan.find(*tp[i]); it != lastInScan.end()) {
            anchor[i] = it->second;
        } else if (const auto last = lastInResult.find(*tp[i]); last != lastInResult.end()) {
            anchor[i] = last->second;
        }
    }
    return anchor;
}

// The current positions in their new order: the matched services in the
// order of their reference services, each followed by the new services
// placed beside it, then the other new services; new services keep their
// scan order wherever they land.
std::vector<std::uint16_t> newOrder(const CTovanelDoc& current, ServiceKind kind, const ServiceMatching& m,
                                    NewServicePlacement placement) {
    std::vector<std::uint16_t> matchedOrder;
    // Indexed by current position; currentCount is the size of the table being reordered, while
    // currentOf has one slot per reference service.
    std::vector<bool> matched(m.currentCount, false);
    for (const std::uint16_t i : m.currentOf)
        if (i != kNoMatch) {
            matchedOrder.push_back(i);
            matched[i] = true;
        }
    // Without Beside placement every new service stays unanchored and so goes to the end, which
    // the Delete step in reorderLike relies on.
    std::vector<std::uint16_t> anchor(m.currentCount, kNoMatch);
    if (placement == NewServicePlacement::Beside)
        anchor = neighbours(current, kind, matchedOrder, matched);
    // after[a] lists the new services anchored to a in increasing scan position, which keeps their
    // scan order.
    std::vector<std::vector<std::uint16_t>> after(m.currentCount);
    for (std::size_t i = 0; i < m.currentCount; ++i)
        if (anchor[i] != kNoMatch)
            after[anchor[i]].push_back(static_cast<std::uint16_t>(i));

    std::vector<std::uint16_t> order;
    order.reserve(m.currentCount);
    for (const std::uint16_t i : matchedOrder) {
        order.push_back(i);
        order.insert(order.end(), after[i].begin(), after[i].end());
    }
    // The unanchored new services, again in scan order, close the list.
    for (std::size_t i = 0; i < m.currentCount; ++i)
        if (!matched[i] && anchor[i] == kNoMatch)
            order.push_back(static_cast<std::uint16_t>(i));
    return order;
}

// Rearranges one table of `current`, takes the reference's flags (and with
// keepNames its names) and records what became of every service. Returns the
// final position of each reference service's match.
std::vector<std::uint16_t> reorderTable(CTovanelDoc& current, const ReferenceTable& ref, ServiceKind kind,
                                        const ReorderOptions& options, std::vector<ReorderEntry>& entries) {
    const ServiceMatching& m = ref.matching;
    // Names are captured by old position before applyServiceOrder moves the records, since the
    // entries report scan names.
    std::vector<std::string> scanned(m.currentCount);
    for (std::size_t i = 0; i < m.currentCount; ++i)
        scanned[i] = current.service(kind, i).name();
    // Inverse of currentOf: the reference position each current service was matched to.
    std::vector<std::uint16_t> referenceOf(m.currentCount, kNoMatch);
    for (std::size_t r = 0; r < m.currentOf.size(); ++r)
        if (m.currentOf[r] != kNoMatch)
            referenceOf[m.currentOf[r]] = static_cast<std::uint16_t>(r);

    const std::vector<std::uint16_t> order = newOrder(current, kind, m, options.newServices);
    applyServiceOrder(current, kind, order);

    std::vector<std::uint16_t> finalOf(m.currentOf.size(), kNoMatch);
    constexpr std::uint16_t kUserFlags = 0x3000; // skip and locked
    std::vector<ReorderEntry> dropped;
    // Position p now holds the service that stood at order[p]. Positions in the entries are
    // 1-based, with 0 for a dropped service.
    for (std::size_t p = 0; p < order.size(); ++p) {
        const std::uint16_t i = order[p];
        const std::uint16_t r = referenceOf[i];
        ReorderEntry e;
        e.position = p + 1;
        e.scanPosition = std::size_t{i} + 1;
        e.scannedName = scanned[i];
        e.name = scanned[i];
        if (r == kNoMatch) {
            e.outcome = ReorderOutcome::New;
            if (options.newServices == NewServicePlacement::Delete) {
                e.position = 0;
                dropped.push_back(std::move(e));
                continue;
            }
            entries.push_back(std::move(e));
            continue;
        }
        finalOf[r] = static_cast<std::uint16_t>(p);
        Service s = current.service(kind, p);
        // Keeps the transponder index and the scrambled and deleted bits of the current record,
        // and takes skip and locked from the reference: current 0x4005 with reference 0x2000 gives
        // 0x6005.
        s.setTpAndFlags(
            static_cast<std::uint16_t>((s.tpAndFlags() & ~kUserFlags) | (ref.flags[r] & kUserFlags)));
        if (options.keepNames && ref.names[r] != scanned[i]) {
            s.setName(ref.names[r]);
            e.name = ref.names[r];
        }
        e.outcome = m.byNameOf[r] ? ReorderOutcome::MatchedByName : ReorderOutcome::MatchedByKey;
        e.referencePosition = std::size_t{r} + 1;
        e.referenceName = ref.names[r];
        entries.push_back(std::move(e));
    }
    // The entries end up in this order: kept services by position, then services to be deleted,
    // then reference services that were not found.
    std::ranges::move(dropped, std::back_inserter(entries));
    for (std::size_t r = 0; r < m.currentOf.size(); ++r)
        if (m.currentOf[r] == kNoMatch) {
            ReorderEntry e;
            e.outcome = ReorderOutcome::NotFound;
            e.referencePosition = r + 1;
            e.name = ref.names[r];
            e.referenceName = ref.names[r];
            entries.push_back(std::move(e));
        }
    return finalOf;
}

void takeFavorites(CTovanelDoc& current, const ReferenceFavorites& ref,
                   const std::array<std::vector<std::uint16_t>, 2>& finalOf) {
    // The reference's table is copied over wholesale, so current's own groups are replaced; only
    // the entry values are rewritten afterwards.
    auto region = current.region(layout::kFavoriteTableOffset, layout::kFavoriteTableSize);
    std::memcpy(region.data(), ref.table.data(), ref.table.size());
    SystemSettings settings = current.systemSettings();
    settings.setFavoriteGroupCount(static_cast<std::uint8_t>(ref.groupCount));
    std::uint8_t currentGroup = ref.currentGroup;
    for (std::size_t g = 0; g < ref.groupCount; ++g) {
        FavoriteGroup group = current.favoriteGroup(g);
        const std::size_t n = usedEntries(group);
        std::size_t kept = 0;
        // Each entry is a reference position of kind 0 or 1, mapped through finalOf to a current
        // position. Entries of another kind, negative, past the table or without a match are
        // dropped, and the rest are compacted to the front.
        for (std::size_t e = 0; e < n; ++e) {
            const std::uint8_t kind = group.kind(e);
            const std::int16_t v = group.entry(e);
            if (kind > 1 || v < 0 || static_cast<std::size_t>(v) >= finalOf[kind].size())
                continue;
            const std::uint16_t to = finalOf[kind][static_cast<std::size_t>(v)];
            if (to == kNoMatch)
                continue;
            group.setEntry(kept, static_cast<std::int16_t>(to));
            group.setKind(kept, kind);
            ++kept;
        }
        // Slots freed by compaction are zeroed up to the old count.
        for (std::size_t e = kept; e < n; ++e) {
            group.setEntry(e, 0);
            group.setKind(e, 0);
        }
        group.setEntryCount(static_cast<std::uint8_t>(kept));
        // As after a purge: a current group left empty is no longer current.
        if (currentGroup == g && n > 0 && kept == 0)
            currentGroup = 255;
    }
    settings.setCurrentFavoriteGroup(currentGroup);
}

} // namespace

ReorderResult reorderLike(CTovanelDoc& current, const CTovanelDoc& reference, const ReorderOptions& options) {
    // Index 0 is TV and index 1 is radio in every two-element array below.
    constexpr std::array<ServiceKind, 2> kKinds{ServiceKind::Tv, ServiceKind::Radio};
    const std::array<bool, 2> reorder{options.tv, options.radio};
    const bool takeGroups = !options.keepFavorites;

    // Everything read from the reference is read before `current` changes.
    std::array<ReferenceTable, 2> ref;
    for (std::size_t k = 0; k < 2; ++k) {
        // A kind needs its matching either to be reordered or to remap the favourite entries of
        // that kind.
        if (!reorder[k] && !takeGroups)
            continue;
        ref[k].matching = matchServices(current, reference, kKinds[k]);
        const std::size_t n = ref[k].matching.currentOf.size();
        ref[k].flags.resize(n);
        ref[k].names.resize(n);
        for (std::size_t r = 0; r < n; ++r) {
            const ConstService s = reference.service(kKinds[k], r);
            ref[k].flags[r] = s.tpAndFlags();
            ref[k].names[r] = s.name();
        }
    }
    ReferenceFavorites favorites;
    if (takeGroups) {
        const auto table = reference.region(layout::kFavoriteTableOffset, layout::kFavoriteTableSize);
        std::memcpy(favorites.table.data(), table.data(), table.size());
        favorites.groupCount = usedGroups(reference);
        favorites.currentGroup = reference.systemSettings().currentFavoriteGroup();
    }

    ReorderResult result;
    std::array<std::vector<std::uint16_t>, 2> finalOf;
    for (std::size_t k = 0; k < 2; ++k) {
        const ServiceMatching& m = ref[k].matching;
        if (reorder[k]) {
            std::vector<ReorderEntry>& entries = k == 0 ? result.tvEntries : result.radioEntries;
            finalOf[k] = reorderTable(current, ref[k], kKinds[k], options, entries);
            ReorderCounts& counts = k == 0 ? result.tv : result.radio;
            counts = {m.currentCount, m.currentOf.size(), m.matched, m.byName, 0};
        } else {
            // finalOf for this kind is then the matching itself: reference position to unchanged
            // current position.
            finalOf[k] = m.currentOf; // the table stays as it is
        }
    }
    // Favourites are remapped after every reorder, so finalOf holds final positions, but before
    // the deletion.
    if (takeGroups)
        takeFavorites(current, favorites, finalOf);
    // The new services stand after the matched ones; dropping them last
    // leaves every position above untouched.
    if (options.newServices == NewServicePlacement::Delete)
        for (std::size_t k = 0; k < 2; ++k) {
            if (!reorder[k])
                continue;
            ReorderCounts& counts = k == 0 ? result.tv : result.radio;
            // The new services occupy positions matched to matched + added - 1; with 37 matched
            // and 3 new, positions 37, 38 and 39 are removed. deleted is set only when
            // DeleteServices reports success.
            std::vector<std::size_t> positions(counts.added());
            std::iota(positions.begin(), positions.end(), counts.matched);
            if (!positions.empty() && current.DeleteServices(kKinds[k], positions))
                counts.deleted = positions.size();
        }
    return result;
}

std::string reorderSummaryLine(ServiceKind kind, const ReorderCounts& c) {
    // Example: tv: 37 of 40 matched (2 by name), 3 new, 5 of the reference not found, with new
    // (deleted) in place of new once the new services were removed.
    return std::string(kind == ServiceKind::Tv ? "tv" : "radio") + ": " + std::to_string(c.matched) + " of " +
           std::to_string(c.current) + " matched (" + std::to_string(c.byName) + " by name), " +
           std::to_string(c.added()) + (c.deleted > 0 ? " new (deleted), " : " new, ") +
           std::to_string(c.notFound()) + " of the reference not found";
}

} // namespace tovanel
