// Feeds any text to the JSON import. Whatever it accepts must export again,
// and the export must import to the very same file bytes.
#include "datafile/satellitefile.h"
#include "jsonio/jsonio.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace tovanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto doc = std::make_unique<CTovanelDoc>();
    static auto again = std::make_unique<CTovanelDoc>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!jsonio::importDatabase(text, *doc))
        return 0;
    std::string exported;
    if (!jsonio::exportDatabase(*doc, exported))
        std::abort();
    if (!jsonio::importDatabase(exported, *again))
        std::abort();
    if (datafile::encodeSatelliteFile(*doc) != datafile::encodeSatelliteFile(*again))
        std::abort();
    return 0;
}
