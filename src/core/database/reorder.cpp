#include "database/reorder.h"

#include "database/servicetable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace tovanel {

using namespace serviceops;

namespace {

// What the reorder needs of the reference, taken before anything changes, so
// that a list may be applied to itself.
struct ReferenceFavorites {
    std::array<std::uint8_t, layout::kFavoriteTableSize> table{};
    std::size_t groupCount = 0;
    std::uint8_t currentGroup = 255;
};

// Rearranges one table of `current` in the matched order and takes the
// reference's flags. Returns the final position of each reference service's
// match.
std::vector<std::uint16_t> reorderTable(CTovanelDoc& current, const ServiceMatching& m,
                                        const std::vector<std::uint16_t>& referenceFlags, ServiceKind kind) {
    std::vector<std::uint16_t> finalOf(m.currentOf.size(), kNoMatch);
    std::vector<std::uint16_t> order;
    order.reserve(m.currentCount);
    std::vector<bool> placed(m.currentCount, false);
    for (std::size_t r = 0; r < m.currentOf.size(); ++r)
        if (m.currentOf[r] != kNoMatch) {
            finalOf[r] = static_cast<std::uint16_t>(order.size());
            order.push_back(m.currentOf[r]);
            placed[m.currentOf[r]] = true;
        }
    for (std::size_t i = 0; i < m.currentCount; ++i)
        if (!placed[i])
            order.push_back(static_cast<std::uint16_t>(i));
    applyServiceOrder(current, kind, order);

    constexpr std::uint16_t kUserFlags = 0x3000; // skip and locked
    for (std::size_t r = 0; r < finalOf.size(); ++r)
        if (finalOf[r] != kNoMatch) {
            Service s = current.service(kind, finalOf[r]);
            s.setTpAndFlags(static_cast<std::uint16_t>((s.tpAndFlags() & ~kUserFlags) |
                                                       (referenceFlags[r] & kUserFlags)));
        }
    return finalOf;
}

void takeFavorites(CTovanelDoc& current, const ReferenceFavorites& ref,
                   const std::array<std::vector<std::uint16_t>, 2>& finalOf) {
    auto region = current.region(layout::kFavoriteTableOffset, layout::kFavoriteTableSize);
    std::memcpy(region.data(), ref.table.data(), ref.table.size());
    SystemSettings settings = current.systemSettings();
    settings.setFavoriteGroupCount(static_cast<std::uint8_t>(ref.groupCount));
    std::uint8_t currentGroup = ref.currentGroup;
    for (std::size_t g = 0; g < ref.groupCount; ++g) {
        FavoriteGroup group = current.favoriteGroup(g);
        const std::size_t n = usedEntries(group);
        std::size_t kept = 0;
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
    constexpr std::array<ServiceKind, 2> kKinds{ServiceKind::Tv, ServiceKind::Radio};
    const std::array<bool, 2> reorder{options.tv, options.radio};
    const bool takeGroups = !options.keepFavorites;

    // Everything read from the reference is read before `current` changes.
    std::array<ServiceMatching, 2> matching;
    std::array<std::vector<std::uint16_t>, 2> referenceFlags;
    for (std::size_t k = 0; k < 2; ++k) {
        if (!reorder[k] && !takeGroups)
            continue;
        matching[k] = matchServices(current, reference, kKinds[k]);
        referenceFlags[k].resize(matching[k].currentOf.size());
        for (std::size_t r = 0; r < referenceFlags[k].size(); ++r)
            referenceFlags[k][r] = reference.service(kKinds[k], r).tpAndFlags();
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
        const ServiceMatching& m = matching[k];
        if (reorder[k]) {
            finalOf[k] = reorderTable(current, m, referenceFlags[k], kKinds[k]);
            ReorderCounts& counts = k == 0 ? result.tv : result.radio;
            counts = {m.currentCount, m.currentOf.size(), m.matched, m.byName};
        } else {
            finalOf[k] = m.currentOf; // the table stays as it is
        }
    }
    if (takeGroups)
        takeFavorites(current, favorites, finalOf);
    return result;
}

std::string reorderSummaryLine(ServiceKind kind, const ReorderCounts& c) {
    return std::string(kind == ServiceKind::Tv ? "tv" : "radio") + ": " + std::to_string(c.matched) + " of " +
           std::to_string(c.current) + " matched (" + std::to_string(c.byName) + " by name), " +
           std::to_string(c.added()) + " new, " + std::to_string(c.notFound()) +
           " of the reference not found";
}

} // namespace tovanel
