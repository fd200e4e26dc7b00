#pragma once

#include "imagebuilder.h"
#include "randomdb.h"

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Full lists for the benchmarks, laid byte by byte.
namespace tovanel::test {

// Every table at capacity: 70 satellites of 170 transponders, 3,500 TV and
// 1,500 radio services, 10 favourite groups of 50 entries.
inline std::unique_ptr<CTovanelDoc> capacityList() {
    auto doc = makeDoc();
    doc->setModelCode(1006);
    for (std::size_t s = 0; s < layout::kSatelliteSlots; ++s)
        laySatellite(*doc, s, "Sat " + std::to_string(s), layout::kTransponderSlots);
    for (std::size_t i = 0; i < layout::kTvSlots; ++i)
        layService(*doc, ServiceKind::Tv, i, "TV " + std::to_string(i), static_cast<std::uint8_t>(i % 70),
                   static_cast<std::uint16_t>(i % 170));
    for (std::size_t i = 0; i < layout::kRadioSlots; ++i)
        layService(*doc, ServiceKind::Radio, i, "Radio " + std::to_string(i), static_cast<std::uint8_t>(i % 70),
                   static_cast<std::uint16_t>(i % 170));
    doc->setSatelliteCount(doc->CountLeadingSatellites());
    doc->setTvCount(layout::kTvSlots);
    doc->setRadioCount(layout::kRadioSlots);
    for (std::size_t g = 0; g < layout::kFavoriteGroupSlots; ++g) {
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        for (std::size_t e = 0; e < layout::kFavoriteEntrySlots; ++e)
            entries.push_back(
                {e % 2 ? ServiceKind::Radio : ServiceKind::Tv, static_cast<std::int16_t>(g * 50 + e)});
        layGroup(*doc, g, "Group " + std::to_string(g), entries);
    }
    doc->systemSettings().setFavoriteGroupCount(layout::kFavoriteGroupSlots);
    doc->setHasData(true);
    return doc;
}

// Every table full of random records (seeded), as the undo benchmarks edit.
inline std::unique_ptr<CTovanelDoc> randomFullList(std::uint32_t seed) {
    auto doc = makeRandomDb({.modelCode = 1000, .satellites = 70, .tv = 3500, .radio = 1500, .groups = 10}, seed);
    doc->setHasData(true);
    return doc;
}

// A full list as a user's looks: 70 satellites, 3,500 TV and 1,500 radio
// services with shuffled names and satellites, a third of them scrambled,
// ten favourite groups of 50.
inline std::unique_ptr<CTovanelDoc> shuffledFullList(unsigned seed = 7) {
    auto doc = makeDoc();
    std::mt19937 rng(seed);
    for (std::size_t s = 0; s < 70; ++s)
        laySatellite(*doc, s, "Sat " + std::to_string(rng() % 1000), 20);
    doc->setSatelliteCount(70);
    for (std::size_t i = 0; i < 3500; ++i)
        layService(*doc, ServiceKind::Tv, i, "Kanal " + std::to_string(rng() % 100000),
                   static_cast<std::uint8_t>(rng() % 70), static_cast<std::uint16_t>(rng() % 20),
                   i % 3 == 0 ? 0x4000 : 0);
    for (std::size_t i = 0; i < 1500; ++i)
        layService(*doc, ServiceKind::Radio, i, "Radyo " + std::to_string(rng() % 100000));
    doc->setTvCount(3500);
    doc->setRadioCount(1500);
    for (std::size_t g = 0; g < 10; ++g) {
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        for (int e = 0; e < 50; ++e)
            entries.emplace_back(ServiceKind::Tv, static_cast<std::int16_t>(rng() % 3500));
        layGroup(*doc, g, "Grup " + std::to_string(g), entries);
    }
    doc->image()[layout::kSystemSettingsOffset + 13] = 10;
    doc->setHasData(true);
    return doc;
}

} // namespace tovanel::test
