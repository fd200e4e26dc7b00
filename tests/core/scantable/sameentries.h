#pragma once

#include "scantable/scantable.h"

#include <vector>

namespace tovanel::scantable {

// The same entries in the same order: the four values a table gives.
inline bool sameEntries(const std::vector<Entry>& got, const std::vector<Entry>& want) {
    if (got.size() != want.size())
        return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i].frequencyKhz != want[i].frequencyKhz || got[i].symbolRate != want[i].symbolRate ||
            got[i].polarization != want[i].polarization || got[i].system != want[i].system)
            return false;
    return true;
}

} // namespace tovanel::scantable
