#pragma once

#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "imagebuilder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// A database with random bytes everywhere (names, unnamed bytes and bits,
// free slots) and only the fields that a valid file constrains set to valid
// values: counts, references, PIDs. Round trips of such a database show that
// no byte is lost.
namespace tovanel::test {

struct RandomDbShape {
    std::uint16_t modelCode = 1000;
    std::size_t satellites = 5;
    std::size_t tv = 40;
    std::size_t radio = 15;
    std::size_t groups = 3;
};

inline std::unique_ptr<CTovanelDoc> makeRandomDb(const RandomDbShape& shape, std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xFF); };
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    auto doc = makeDoc();
    std::ranges::generate(doc->image(), byte);
    doc->setModelCode(shape.modelCode);

    std::vector<std::uint16_t> tps(shape.satellites);
    for (std::size_t s = 0; s < shape.satellites; ++s) {
        tps[s] = static_cast<std::uint16_t>(1 + below(layout::kTransponderSlots));
        putU16(satelliteBytes(*doc, s), tps[s]);
    }
    if (shape.satellites < layout::kSatelliteSlots)
        putU16(satelliteBytes(*doc, shape.satellites), 0);
    // Names of every shape: short with a terminator, filling the field, empty.
    auto name = [&](std::uint8_t* field, std::size_t size) {
        const std::size_t len = below(size + 1);
        for (std::size_t i = 0; i < len; ++i)
            field[i] = static_cast<std::uint8_t>(1 + below(255));
        if (len < size)
            field[len] = 0;
    };
    for (std::size_t s = 0; s < shape.satellites; ++s)
        name(satelliteBytes(*doc, s) + 2, layout::kSatelliteNameSize);

    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        const std::size_t count = kind == ServiceKind::Tv ? shape.tv : shape.radio;
        doc->setServiceCount(kind, static_cast<std::uint16_t>(count));
        const bool tv = kind == ServiceKind::Tv;
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t* p = serviceBytes(*doc, kind, i);
            const std::size_t sat = below(shape.satellites);
            p[0] = static_cast<std::uint8_t>(sat);
            putU16(p + 2, static_cast<std::uint16_t>((p[3] << 8 & 0xF000) | below(tps[sat])));
            putU16(p + 6, static_cast<std::uint16_t>(below(8192)));
            putU16(p + 8, static_cast<std::uint16_t>(below(8192)));
            if (tv)
                putU16(p + 10, static_cast<std::uint16_t>(below(8192)));
            std::uint8_t* audio = p + (tv ? 12 : 10);
            putU16(audio, static_cast<std::uint16_t>((audio[1] << 8 & 0xE000) | below(8192)));
            name(p + (tv ? 14 : 12), layout::kServiceNameSize);
        }
    }

    doc->systemSettings().setFavoriteGroupCount(static_cast<std::uint8_t>(shape.groups));
    doc->systemSettings().setCurrentFavoriteGroup(byte());
    for (std::size_t g = 0; g < layout::kFavoriteGroupSlots; ++g) {
        std::uint8_t* p = groupBytes(*doc, g);
        name(p, layout::kFavoriteNameSize);
        if (g >= shape.groups)
            continue; // a free slot keeps its random bytes
        const std::size_t entries = below(layout::kFavoriteEntrySlots + 1);
        p[162] = static_cast<std::uint8_t>(entries);
        for (std::size_t e = 0; e < entries; ++e) {
            const auto kind = static_cast<ServiceKind>(below(2));
            const std::size_t have = doc->serviceCount(kind);
            if (have == 0) {
                p[162] = static_cast<std::uint8_t>(e);
                break;
            }
            p[112 + e] = static_cast<std::uint8_t>(kind);
            putU16(p + 12 + 2 * e, static_cast<std::uint16_t>(below(have)));
        }
    }
    doc->setSatelliteCount(doc->CountLeadingSatellites());
    doc->setHasData(true);
    return doc;
}

// A satellite data file with random bytes in every field (PIDs, flags,
// satellite, transponder and favourite references, names, free slots) and
// only what the file reader checks kept within bounds: the service, group and
// entry counts and the used satellites' transponder counts. `scale` (0-1)
// bounds the counts, to keep most rounds small.
inline std::vector<std::uint8_t> makeAcceptedFile(std::uint32_t seed, double scale = 1.0) {
    using namespace datafile;
    std::mt19937 rng(seed);
    auto below = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    auto upTo = [&](std::size_t capacity) {
        return below(static_cast<std::size_t>(static_cast<double>(capacity) * scale) + 1);
    };
    std::vector<std::uint8_t> f(kFileSize);
    std::ranges::generate(f, [&] { return static_cast<std::uint8_t>(rng()); });
    std::copy(kMagic, kMagic + kMagicSize, f.begin());
    putU16(&f[kVersionOffset], kVersion);
    const std::size_t sats = upTo(layout::kSatelliteSlots);
    for (std::size_t s = 0; s < sats; ++s)
        putU16(&f[kSatelliteTableOffset + s * layout::kSatelliteSize],
               static_cast<std::uint16_t>(1 + below(layout::kTransponderSlots)));
    if (sats < layout::kSatelliteSlots)
        putU16(&f[kSatelliteTableOffset + sats * layout::kSatelliteSize], 0);
    putU16(&f[kTvCountOffset], static_cast<std::uint16_t>(upTo(layout::kTvSlots)));
    putU16(&f[kRadioCountOffset], static_cast<std::uint16_t>(upTo(layout::kRadioSlots)));
    const std::size_t groups = below(layout::kFavoriteGroupSlots + 1);
    f[kSystemSettingsOffset + 13] = static_cast<std::uint8_t>(groups);
    for (std::size_t g = 0; g < groups; ++g)
        f[kFavoriteTableOffset + g * layout::kFavoriteGroupSize + 162] =
            static_cast<std::uint8_t>(below(layout::kFavoriteEntrySlots + 1));
    std::copy(std::begin(kNvodMarker), std::end(kNvodMarker), f.begin() + kNvodMarkerOffset);
    return f;
}

// The file a round trip through JSON gives back: the document's file with its
// free slots (satellites from the first without transponders on, transponder
// slots from tpCount on, services from the count on and their NVOD entries)
// as zero bytes.
inline std::vector<std::uint8_t> fileWithFreeSlotsCleared(const CTovanelDoc& doc) {
    using namespace datafile;
    std::vector<std::uint8_t> file = encodeSatelliteFile(doc);
    auto zero = [&](std::size_t from, std::size_t to) {
        std::fill(file.begin() + static_cast<long>(from), file.begin() + static_cast<long>(to), 0);
    };
    const std::size_t sats = doc.CountLeadingSatellites();
    for (std::size_t s = 0; s < sats; ++s) {
        const std::size_t at = kSatelliteTableOffset + s * layout::kSatelliteSize;
        const std::size_t tps = doc.satellite(s).tpCount();
        zero(at + 42 + tps * layout::kTransponderSize,
             at + 42 + layout::kTransponderSlots * layout::kTransponderSize);
    }
    zero(kSatelliteTableOffset + sats * layout::kSatelliteSize, kTvTableOffset);
    zero(kTvTableOffset + doc.tvCount() * layout::kTvServiceSize, kRadioTableOffset);
    zero(kRadioTableOffset + doc.radioCount() * layout::kRadioServiceSize, kFavoriteTableOffset);
    zero(kTvNvodOffset + doc.tvCount() * layout::kNvodSize, kRadioNvodOffset);
    zero(kRadioNvodOffset + doc.radioCount() * layout::kNvodSize, kFileSize);
    return file;
}

} // namespace tovanel::test
