#pragma once

#include "database/layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// What the JSON form shares between export and import: the bits of each
// record that have a name of their own. Everything else in a record travels
// as the "unnamed" hex string (the record's bytes with the named bits
// cleared), so that no byte of a used record is lost.
namespace tovanel::jsonio::schema {

template <std::size_t N> constexpr std::array<std::uint8_t, N> named(std::uint8_t fill) {
    std::array<std::uint8_t, N> m{};
    m.fill(fill);
    return m;
}

// Byte 1 and byte 11 have no name.
inline constexpr auto kLnbMask = [] {
    auto m = named<layout::kLnbSize>(0xFF);
    m[1] = m[11] = 0;
    return m;
}();

// Bits 4-7 of byte 1 have no name.
inline constexpr auto kTransponderMask = [] {
    auto m = named<layout::kTransponderSize>(0xFF);
    m[1] = 0x0F;
    return m;
}();

// Byte 1 of a service has no name (TV and radio alike).
inline constexpr auto kTvServiceMask = [] {
    auto m = named<layout::kTvServiceSize>(0xFF);
    m[1] = 0;
    return m;
}();
inline constexpr auto kRadioServiceMask = [] {
    auto m = named<layout::kRadioServiceSize>(0xFF);
    m[1] = 0;
    return m;
}();

inline constexpr auto kFavoriteGroupMask = [] {
    auto m = named<layout::kFavoriteGroupSize>(0xFF);
    m[163] = 0;
    return m;
}();

// nvodMode (byte 0 bits 6-7) and nvodValue (byte 1).
inline constexpr auto kNvodMask = [] {
    auto m = named<layout::kNvodSize>(0);
    m[0] = 0xC0;
    m[1] = 0x0F;
    return m;
}();

// The four service indices, favoriteGroupCount and currentFavoriteGroup.
inline constexpr auto kSystemSettingsMask = [] {
    auto m = named<layout::kSystemSettingsSize>(0);
    for (std::size_t i = 0; i < 8; ++i)
        m[i] = 0xFF;
    m[13] = m[14] = 0xFF;
    return m;
}();

// tvServiceNumber.
inline constexpr auto kExtraSettingsMask = [] {
    auto m = named<layout::kExtraSettingsSize>(0);
    m[6] = m[7] = 0xFF;
    return m;
}();

inline constexpr auto kPositionerMask = named<layout::kPositionerSize>(0);

inline constexpr unsigned kMaxPid = 8191;

} // namespace tovanel::jsonio::schema
