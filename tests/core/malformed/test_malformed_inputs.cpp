// Every input that once made a fuzz harness fail goes through the harness's
// own entry point again here.
#include "entrypoints.h"
#include "randomdb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tovanel {
namespace {

using Entry = std::uint64_t (*)(const std::uint8_t*, std::size_t);
using Input = std::vector<std::uint8_t>;

std::vector<Input> keptInputs(const char* harness) {
    std::vector<Input> inputs;
    const std::filesystem::path dir = std::filesystem::path(TOVANEL_TEST_DATA_DIR) / "malformed" / harness;
    if (!std::filesystem::exists(dir))
        return inputs;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(file.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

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

// An input leaves the same document whatever ran before it, so a finding
// reproduces from its saved input alone.
TEST(MalformedInputs, EachInputGetsAFreshDocument) {
    // Valid inputs of every model class besides the kept ones: what one
    // leaves behind in a shared document would show in the next.
    std::vector<Input> files, streams, texts;
    std::uint32_t seed = 40;
    for (std::uint16_t model : {1002, 1000, 1006, 1008, 1004}) {
        auto doc = test::makeRandomDb({model, 3, 4, 2, 1}, seed++);
        files.push_back(datafile::encodeSatelliteFile(*doc));
        streams.emplace_back();
        ASSERT_TRUE(BuildDatabaseStream(*doc, streams.back()));
        std::string json;
        ASSERT_TRUE(jsonio::exportDatabase(*doc, json));
        texts.emplace_back(json.begin(), json.end());
    }
    const struct {
        const char* harness;
        Entry entry;
        std::vector<Input> extra;
    } harnesses[] = {
        {"fuzz_std_reader", fuzz::stdReader, files},
        {"fuzz_stream_parser", fuzz::streamParser, streams},
        {"fuzz_json_import", fuzz::jsonImport, texts},
        {"fuzz_receive", fuzz::receive, {}},
    };
    for (const auto& h : harnesses) {
        SCOPED_TRACE(h.harness);
        std::vector<Input> inputs = keptInputs(h.harness);
        inputs.insert(inputs.end(), h.extra.begin(), h.extra.end());
        std::vector<std::uint64_t> inOrder;
        for (const Input& in : inputs)
            inOrder.push_back(h.entry(in.data(), in.size()));
        for (std::size_t i = inputs.size(); i-- > 0;)
            EXPECT_EQ(h.entry(inputs[i].data(), inputs[i].size()), inOrder[i]) << "input " << i;
    }
}

} // namespace
} // namespace tovanel
