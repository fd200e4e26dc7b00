#pragma once

#include "database/tovaneldoc.h"
#include "database/usedtables.h"

#include <algorithm>
#include <cstdint>
#include <span>

// Helpers shared by the service operations and the sorts: whole-table spans
// and the favourite entries a kind owns. The used part of each table comes
// from database/usedtables.h.
namespace tovanel::serviceops {

inline std::size_t recordSize(ServiceKind kind) {
    return ConstService::recordSize(kind);
}

inline std::span<std::uint8_t> serviceTable(CTovanelDoc& doc, ServiceKind kind) {
    return kind == ServiceKind::Tv ? doc.region(layout::kTvTableOffset, layout::kTvTableSize)
                                   : doc.region(layout::kRadioTableOffset, layout::kRadioTableSize);
}

inline std::span<std::uint8_t> nvodTable(CTovanelDoc& doc, ServiceKind kind) {
    return kind == ServiceKind::Tv ? doc.region(layout::kTvNvodOffset, layout::kTvNvodSize)
                                   : doc.region(layout::kRadioNvodOffset, layout::kRadioNvodSize);
}

// Calls fn(group, e, value) for every used favourite entry of the kind; fn
// returns the new value.
template <typename Fn> void remapFavoriteEntries(CTovanelDoc& doc, ServiceKind kind, Fn fn) {
    const auto k = static_cast<std::uint8_t>(kind);
    for (std::size_t g = 0; g < usedGroups(doc); ++g) {
        FavoriteGroup group = doc.favoriteGroup(g);
        for (std::size_t e = 0; e < usedEntries(group); ++e)
            if (group.kind(e) == k) {
                const std::int16_t v = group.entry(e);
                const std::int16_t nv = fn(v);
                if (nv != v)
                    group.setEntry(e, nv);
            }
    }
}

// Reorders the used part of a kind's table so that position k holds the
// service that was at order[k], and makes every reference follow its service.
void applyServiceOrder(CTovanelDoc& doc, ServiceKind kind, std::span<const std::uint16_t> order);

// Inserts whole service records (and as many NVOD records) so that the first
// stands at `at`; every reference to a service at or after `at` follows it,
// as inserting them one at a time from the clipboard does. False, nothing
// changed, when they do not fit or `at` lies beyond the used table.
bool insertServices(CTovanelDoc& doc, ServiceKind kind, std::size_t at, std::span<const std::uint8_t> records,
                    std::span<const std::uint8_t> nvodRecords);

} // namespace tovanel::serviceops
