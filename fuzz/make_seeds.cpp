// Writes a small seed corpus for each fuzz harness from valid inputs made the
// way the tests make them: tovanel_fuzz_seeds OUTPUT_DIR
#include "datafile/satellitefile.h"
#include "jsonio/jsonio.h"
#include "randomimage.h"
#include "serial/dbstream.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace tovanel;

namespace {

// Creates the directory and any missing parents on every call, then truncates any file of that
// name before writing the bytes unchanged.
void save(const std::filesystem::path& dir, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A small database whose counts all fit, so that every reader accepts it.
std::unique_ptr<CTovanelDoc> smallDoc(std::uint16_t modelCode, std::uint32_t seed) {
    auto doc = std::make_unique<CTovanelDoc>();
    test::fillRandomImage(*doc, {modelCode, 3, 4, 6, 3}, seed);
    // Every service gets satellite i % 3 and transponder i % 4 and is marked not deleted; service
    // 5, for example, gets satellite 2 and transponder 1.
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
        for (std::size_t i = 0; i < doc->serviceCount(kind); ++i) {
            doc->service(kind, i).setSatelliteIndex(static_cast<std::uint8_t>(i % 3));
            doc->service(kind, i).setTpIndex(static_cast<unsigned>(i % 4));
            doc->service(kind, i).setDeleted(false);
        }
    doc->systemSettings().setFavoriteGroupCount(2);
    // All ten group slots get a count, 2 for the two used groups and 0 for the rest, so whatever
    // count the random fill left in any slot is replaced.
    for (std::size_t g = 0; g < 10; ++g)
        doc->favoriteGroup(g).setEntryCount(g < 2 ? 2 : 0);
    // Entries 0 and 1 of each group hold indices 0 and 1; the kind is the group number, so group 0
    // marks kind 0 and group 1 kind 1.
    for (std::size_t g = 0; g < 2; ++g)
        for (std::size_t e = 0; e < 2; ++e) {
            doc->favoriteGroup(g).setEntry(e, static_cast<std::int16_t>(e));
            doc->favoriteGroup(g).setKind(e, static_cast<std::uint8_t>(g));
        }
    return doc;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tovanel_fuzz_seeds OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::uint32_t seed = 1;
    // Models 10, 12, 16 and 18 get seeds 1 to 4; the file seed is always written, the JSON and
    // stream seeds only when export or build reports success.
    for (std::uint16_t model : {10, 12, 16, 18}) {
        auto doc = smallDoc(model, seed++);
        const auto file = datafile::encodeSatelliteFile(*doc);
        // Names carry the model code, such as model12.std, so the four seeds of one harness never
        // overwrite each other.
        save(out / "fuzz_std_reader", "model" + std::to_string(model) + ".std", file);
        std::string json;
        if (jsonio::exportDatabase(*doc, json))
            save(out / "fuzz_json_import", "model" + std::to_string(model) + ".json",
                 std::vector<std::uint8_t>(json.begin(), json.end()));
        std::vector<std::uint8_t> stream;
        if (BuildDatabaseStream(*doc, stream))
            save(out / "fuzz_stream_parser", "model" + std::to_string(model) + ".bin", stream);
    }
    // The pages harness: a plain list, then lists that test the lookups.
    save(out / "fuzz_pages", "small.std", datafile::encodeSatelliteFile(*smallDoc(12, 40)));
    {
        // Indices outside the used tables: satellites, transponders,
        // favourite entries and the current group.
        auto doc = smallDoc(10, 41);
        doc->service(ServiceKind::Tv, 0).setSatelliteIndex(250);
        doc->service(ServiceKind::Tv, 1).setTpIndex(900);
        doc->service(ServiceKind::Radio, 0).setSatelliteIndex(3);
        doc->favoriteGroup(0).setEntry(0, 3000);
        doc->favoriteGroup(0).setEntry(1, -7);
        doc->favoriteGroup(1).setEntryCount(200);
        doc->systemSettings().setCurrentFavoriteGroup(200);
        save(out / "fuzz_pages", "out-of-range.std", datafile::encodeSatelliteFile(*doc));
    }
    {
        // Every table at its capacity, ten full favourite groups.
        auto doc = std::make_unique<CTovanelDoc>();
        test::fillRandomImage(*doc, test::kFullCapacity, 42);
        doc->systemSettings().setFavoriteGroupCount(10);
        for (std::size_t g = 0; g < 10; ++g) {
            doc->favoriteGroup(g).setEntryCount(50);
            for (std::size_t e = 0; e < 50; ++e) {
                // Entry e of group g holds g * 50 + e, so the 500 entries run from 0 to 499 in
                // order; group 3's entry 7 holds 157.
                doc->favoriteGroup(g).setEntry(e, static_cast<std::int16_t>(g * 50 + e));
                doc->favoriteGroup(g).setKind(e, 0);
            }
        }
        save(out / "fuzz_pages", "capacity.std", datafile::encodeSatelliteFile(*doc));
    }
    {
        // A satellite claiming 500 transponders, more than its 170 slots.
        auto doc = smallDoc(10, 43);
        doc->satellite(1).setTpCount(500);
        save(out / "fuzz_pages", "500-transponders.std", datafile::encodeSatelliteFile(*doc));
    }
    // A valid encoded file resized to kOlderFileSize bytes gives the file reader a seed of that
    // length.
    auto older = datafile::encodeSatelliteFile(*smallDoc(10, 99));
    older.resize(datafile::kOlderFileSize);
    save(out / "fuzz_std_reader", "older.std", older);
    return 0;
}
