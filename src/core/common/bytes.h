#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Little-endian loads and stores over byte spans. The image, the file and the
// serial stream are little-endian on every host, so nothing here depends on
// the host's byte order or on struct layout.
namespace tovanel {

inline std::uint16_t load_u16le(std::span<const std::uint8_t, 2> b) {
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

inline std::uint32_t load_u32le(std::span<const std::uint8_t, 4> b) {
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

inline void store_u16le(std::span<std::uint8_t, 2> b, std::uint16_t v) {
    b[0] = static_cast<std::uint8_t>(v & 0xFF);
    b[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void store_u32le(std::span<std::uint8_t, 4> b, std::uint32_t v) {
    b[0] = static_cast<std::uint8_t>(v & 0xFF);
    b[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    b[2] = static_cast<std::uint8_t>((v >> 16) & 0xFF);
    b[3] = static_cast<std::uint8_t>(v >> 24);
}

// Bit-field of `width` bits starting at bit `lo` of an unsigned value.
template <unsigned Lo, unsigned Width, typename T> constexpr unsigned getBits(T value) {
    static_assert(Lo + Width <= sizeof(T) * 8);
    return static_cast<unsigned>((value >> Lo) & ((1u << Width) - 1u));
}

template <unsigned Lo, unsigned Width, typename T> constexpr T setBits(T value, unsigned field) {
    static_assert(Lo + Width <= sizeof(T) * 8);
    constexpr unsigned mask = ((1u << Width) - 1u) << Lo;
    return static_cast<T>((value & ~mask) | ((field << Lo) & mask));
}

} // namespace tovanel
