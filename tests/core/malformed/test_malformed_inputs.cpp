// Every input that once made a fuzz harness fail goes through the harness's
// own entry point again here.
#include "entrypoints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tovanel {
namespace {

using Entry = void (*)(const std::uint8_t*, std::size_t);

// Replays every input kept for a harness; returns how many there were.
int replayFolder(const char* harness, Entry entry) {
    const std::filesystem::path dir = std::filesystem::path(TOVANEL_TEST_DATA_DIR) / "malformed" / harness;
    if (!std::filesystem::exists(dir))
        return 0;
    int replayed = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(file.path().string());
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        entry(bytes.data(), bytes.size());
        ++replayed;
    }
    return replayed;
}

TEST(MalformedInputs, EveryKeptInputGoesThroughItsHarnessAgain) {
    const struct {
        const char* harness;
        Entry entry;
    } harnesses[] = {
        {"fuzz_std_reader", fuzz::stdReader},
        {"fuzz_stream_parser", fuzz::streamParser},
        {"fuzz_json_import", fuzz::jsonImport},
        {"fuzz_receive", fuzz::receive},
    };
    int replayed = 0;
    for (const auto& h : harnesses)
        replayed += replayFolder(h.harness, h.entry);
    EXPECT_GT(replayed, 0) << "tests/data/malformed holds no inputs";
}

} // namespace
} // namespace tovanel
