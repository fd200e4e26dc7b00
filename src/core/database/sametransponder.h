#pragma once

// One rule for "the same transponder" wherever two lists, or a list and a
// scan table, meet: the same polarisation and frequencies at most 3 MHz
// apart. Scans, tables and lists give one transponder a few MHz apart.
namespace tovanel {

inline constexpr unsigned kSameTransponderMhz = 3;

constexpr unsigned frequencyDistance(unsigned a, unsigned b) {
    return a > b ? a - b : b - a;
}

constexpr bool sameTransponder(unsigned polarityA, unsigned frequencyA, unsigned polarityB, unsigned frequencyB) {
    return polarityA == polarityB && frequencyDistance(frequencyA, frequencyB) <= kSameTransponderMhz;
}

} // namespace tovanel
