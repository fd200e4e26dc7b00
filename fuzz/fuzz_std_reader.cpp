// Feeds any bytes to the satellite data file reader, then walks everything a
// loaded document lets later code index, and writes it back.
#include "datafile/satellitefile.h"

#include <cstdlib>
#include <memory>
#include <utility>

using namespace tovanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto doc = std::make_unique<CTovanelDoc>();
    static SilentPrompter silent;
    doc->setPrompter(&silent);
    doc->m_hasData = false;
    datafile::loadSatelliteFile(*doc, std::span<const std::uint8_t>(data, size));
    if (!doc->m_hasData)
        return 0;

    unsigned long sum = 0;
    for (std::size_t s = 0; s < doc->m_satelliteCount; ++s) {
        const auto sat = std::as_const(*doc).satellite(s);
        sum += sat.name().size();
        for (std::size_t t = 0; t < sat.tpCount(); ++t)
            sum += sat.transponder(t).frequency();
    }
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
        for (std::size_t i = 0; i < doc->serviceCount(kind); ++i)
            sum += std::as_const(*doc).service(kind, i).name().size() +
                   std::as_const(*doc).nvod(kind, i).nvodValue();
    for (std::size_t g = 0; g < doc->systemSettings().favoriteGroupCount(); ++g) {
        const auto group = std::as_const(*doc).favoriteGroup(g);
        for (std::size_t e = 0; e < group.entryCount(); ++e)
            sum += static_cast<std::uint16_t>(group.entry(e)) + group.kind(e);
    }
    if (datafile::encodeSatelliteFile(*doc).size() != datafile::kFileSize)
        std::abort();
    return sum == 0xFFFFFFFF ? 1 : 0;
}
