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

void replayFolder(const char* harness, Entry entry) {
    const std::filesystem::path dir = std::filesystem::path(TOVANEL_TEST_DATA_DIR) / "malformed" / harness;
    if (!std::filesystem::exists(dir))
        GTEST_SKIP() << "no inputs kept for " << harness;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(file.path().string());
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        entry(bytes.data(), bytes.size());
    }
}

TEST(MalformedInputs, SatelliteDataFiles) {
    replayFolder("fuzz_std_reader", fuzz::stdReader);
}
TEST(MalformedInputs, DatabaseStreams) {
    replayFolder("fuzz_stream_parser", fuzz::streamParser);
}
TEST(MalformedInputs, JsonImports) {
    replayFolder("fuzz_json_import", fuzz::jsonImport);
}
TEST(MalformedInputs, ReceivedUploads) {
    replayFolder("fuzz_receive", fuzz::receive);
}

} // namespace
} // namespace tovanel
