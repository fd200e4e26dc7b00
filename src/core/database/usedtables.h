#pragma once

#include "database/tovaneldoc.h"

#include <algorithm>
#include <cstddef>

// How much of each table is in use. The document's setters keep the
// satellite and service counts within their tables; the favourite and
// transponder counts are plain image bytes, so a file or a receiver may claim more than a table
// holds and they are cut to the table here.
namespace tovanel {

inline std::size_t usedSatellites(const CTovanelDoc& doc) {
    return doc.satelliteCount();
}

inline std::size_t usedServices(const CTovanelDoc& doc, ServiceKind kind) {
    return doc.serviceCount(kind);
}

inline std::size_t usedGroups(const CTovanelDoc& doc) {
    return std::min<std::size_t>(doc.systemSettings().favoriteGroupCount(), layout::kFavoriteGroupSlots);
}

// A satellite's transponder count is an image byte: cut to its table.
template <typename Byte> std::size_t usedTransponders(const SatelliteView<Byte>& sat) {
    return std::min<std::size_t>(sat.tpCount(), layout::kTransponderSlots);
}

template <typename Byte> std::size_t usedEntries(const FavoriteGroupView<Byte>& group) {
    return std::min<std::size_t>(group.entryCount(), layout::kFavoriteEntrySlots);
}

} // namespace tovanel
