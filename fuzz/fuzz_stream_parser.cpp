// Feeds any bytes to the database stream parser as a received stream. The first
// two bytes are the model code, so every model class's layout is reached. A
// stream that parses must build back to a stream of the length the formula
// gives, and every used record must be reachable.
#include "serial/dbstream.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using namespace tovanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto doc = std::make_unique<CTovanelDoc>();
    if (!ParseDatabaseStream(*doc, std::span<const std::uint8_t>(data, size)))
        return 0;

    if (doc->m_satelliteCount > layout::kSatelliteSlots || doc->m_tvCount > layout::kTvSlots ||
        doc->m_radioCount > layout::kRadioSlots)
        std::abort();
    unsigned long sum = 0;
    for (std::size_t s = 0; s < doc->m_satelliteCount; ++s) {
        const auto sat = std::as_const(*doc).satellite(s);
        for (std::size_t t = 0; t < sat.tpCount(); ++t)
            sum += sat.transponder(t).frequency();
    }
    std::vector<std::uint8_t> rebuilt;
    if (!BuildDatabaseStream(*doc, rebuilt) || rebuilt.size() != DatabaseStreamLength(*doc))
        std::abort();
    return sum == 0xFFFFFFFF ? 1 : 0;
}
