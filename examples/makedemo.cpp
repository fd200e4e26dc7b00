// Builds the demo list from its JSON form at build time:
//   tovanel_makedemo IN.json OUT.std
// It reads the JSON as `tovanel-cli import` does, but only needs the core, so
// that a first `scripts/run` opens the editor without waiting for the CLI.
// The demo is ours: any value outside the usual ranges is an error here.
#include "common/atomicfile.h"
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "jsonio/jsonio.h"

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace tovanel;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " IN.json OUT.std\n";
        return 2;
    }
    constexpr std::size_t kLimit = std::size_t{16} << 20;
    std::vector<std::uint8_t> bytes;
    if (Status s = readFileBytes(argv[1], kLimit, bytes); !s) {
        std::cerr << s.message() << '\n';
        return 1;
    }
    auto doc = std::make_unique<CTovanelDoc>();
    std::vector<std::string> warnings;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (Status s = jsonio::importDatabase(text, *doc, &warnings); !s) {
        std::cerr << argv[1] << ": " << s.message() << '\n';
        return 1;
    }
    for (const std::string& w : warnings)
        std::cerr << argv[1] << ": " << w << '\n';
    if (!warnings.empty())
        return 1;
    if (Status s = replaceFileAtomically(argv[2], datafile::encodeSatelliteFile(*doc)); !s) {
        std::cerr << argv[2] << ": " << s.message() << '\n';
        return 1;
    }
    return 0;
}
