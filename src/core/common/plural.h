#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovanel {

// "1 transponder", "3 transponders": a count with the word that goes with it.
inline std::string plural(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
}

} // namespace tovanel
