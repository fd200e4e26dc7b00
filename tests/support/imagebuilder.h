#pragma once

#include "common/bytes.h"
#include "database/layout.h"
#include "database/tovaneldoc.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// Helpers that lay records into an image byte by byte at their offsets, so a
// test shows which bytes matter without going through the accessors it tests.
namespace tovanel::test {

inline std::unique_ptr<CTovanelDoc> makeDoc() {
    return std::make_unique<CTovanelDoc>();
}

inline void putU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::uint8_t* satelliteBytes(CTovanelDoc& doc, std::size_t i) {
    return doc.image().data() + layout::kSatelliteTableOffset + i * layout::kSatelliteSize;
}

inline std::uint8_t* serviceBytes(CTovanelDoc& doc, ServiceKind kind, std::size_t i) {
    return kind == ServiceKind::Tv
               ? doc.image().data() + layout::kTvTableOffset + i * layout::kTvServiceSize
               : doc.image().data() + layout::kRadioTableOffset + i * layout::kRadioServiceSize;
}

inline std::uint8_t* groupBytes(CTovanelDoc& doc, std::size_t g) {
    return doc.image().data() + layout::kFavoriteTableOffset + g * layout::kFavoriteGroupSize;
}

// Satellite i with a name and `tps` transponders (frequency 10,700 + 10·t,
// symbol rate 27,500, horizontal).
inline void laySatellite(CTovanelDoc& doc, std::size_t i, std::string_view name, std::uint16_t tps) {
    std::uint8_t* s = satelliteBytes(doc, i);
    std::memset(s, 0, layout::kSatelliteSize);
    putU16(s + 0, tps);
    std::memcpy(s + 2, name.data(), name.size() < 15 ? name.size() : 15);
    for (std::uint16_t t = 0; t < tps; ++t) {
        std::uint8_t* tp = s + 42 + 8 * t;
        tp[0] = static_cast<std::uint8_t>(i);
        tp[1] = 1;
        putU16(tp + 2, static_cast<std::uint16_t>(10700 + 10 * t));
        putU16(tp + 4, 27500);
    }
}

// Service i of a kind on satellite `sat`, transponder `tp`, with flags in the
// top bits of tpAndFlags (0x1000 skip, 0x2000 locked, 0x4000 scrambled).
inline void layService(CTovanelDoc& doc, ServiceKind kind, std::size_t i, std::string_view name,
                       std::uint8_t sat = 0, std::uint16_t tp = 0, std::uint16_t flags = 0) {
    const std::size_t size = kind == ServiceKind::Tv ? layout::kTvServiceSize : layout::kRadioServiceSize;
    const std::size_t nameAt = kind == ServiceKind::Tv ? 14 : 12;
    std::uint8_t* p = serviceBytes(doc, kind, i);
    std::memset(p, 0, size);
    p[0] = sat;
    putU16(p + 2, static_cast<std::uint16_t>(tp | flags));
    putU16(p + 4, static_cast<std::uint16_t>(100 + i));
    std::memcpy(p + nameAt, name.data(), name.size() < 23 ? name.size() : 23);
}

// Favourite group g with entries of (kind, index).
inline void layGroup(CTovanelDoc& doc, std::size_t g, std::string_view name,
                     const std::vector<std::pair<ServiceKind, std::int16_t>>& entries) {
    std::uint8_t* p = groupBytes(doc, g);
    std::memset(p, 0, layout::kFavoriteGroupSize);
    std::memcpy(p, name.data(), name.size() < 11 ? name.size() : 11);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        putU16(p + 12 + 2 * e, static_cast<std::uint16_t>(entries[e].second));
        p[112 + e] = static_cast<std::uint8_t>(entries[e].first);
    }
    p[162] = static_cast<std::uint8_t>(entries.size());
}

} // namespace tovanel::test
