#pragma once

#include "database/layout.h"
#include "database/tovaneldoc.h"

#include <cstdint>
#include <random>

// Images filled with seeded noise and valid counts, for round trips and
// benchmarks: every byte that may travel differs from a neighbour's, so a
// field put in the wrong place shows.
namespace tovanel::test {

struct ImageShape {
    std::uint16_t modelCode = 10;
    std::uint8_t satellites = 3;
    std::uint16_t transponders = 4; // per satellite
    std::uint16_t tv = 5;
    std::uint16_t radio = 3;
};

inline constexpr ImageShape kFullCapacity{10, 70, 170, 3500, 1500};

inline void fillRandomImage(CTovanelDoc& doc, const ImageShape& shape, std::uint32_t seed = 1) {
    std::mt19937 rng(seed);
    for (auto& b : doc.image())
        b = static_cast<std::uint8_t>(rng());
    doc.setModelCode(shape.modelCode);
    doc.setSatelliteCount(shape.satellites);
    for (std::size_t s = 0; s < shape.satellites; ++s)
        doc.satellite(s).setTpCount(shape.transponders);
    if (shape.satellites < layout::kSatelliteSlots)
        doc.satellite(shape.satellites).setTpCount(0);
    doc.setTvCount(shape.tv);
    doc.setRadioCount(shape.radio);
    doc.setHasData(true);
}

} // namespace tovanel::test
