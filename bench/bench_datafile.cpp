#include "datafile/satellitefile.h"
#include "imagebuilder.h"
#include "jsonio/jsonio.h"
#include "tempdir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tovanel {
namespace {

// Every table at capacity: 70 satellites of 170 transponders, 3,500 TV and
// 1,500 radio services, 10 favourite groups of 50 entries.
std::unique_ptr<CTovanelDoc> fullDatabase() {
    auto doc = test::makeDoc();
    doc->setModelCode(1006);
    for (std::size_t s = 0; s < layout::kSatelliteSlots; ++s)
        test::laySatellite(*doc, s, "Sat " + std::to_string(s), layout::kTransponderSlots);
    for (std::size_t i = 0; i < layout::kTvSlots; ++i)
        test::layService(*doc, ServiceKind::Tv, i, "TV " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 70), static_cast<std::uint16_t>(i % 170));
    for (std::size_t i = 0; i < layout::kRadioSlots; ++i)
        test::layService(*doc, ServiceKind::Radio, i, "Radio " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 70), static_cast<std::uint16_t>(i % 170));
    doc->setSatelliteCount(doc->CountLeadingSatellites());
    doc->setTvCount(layout::kTvSlots);
    doc->setRadioCount(layout::kRadioSlots);
    for (std::size_t g = 0; g < layout::kFavoriteGroupSlots; ++g) {
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        for (std::size_t e = 0; e < layout::kFavoriteEntrySlots; ++e)
            entries.push_back(
                {e % 2 ? ServiceKind::Radio : ServiceKind::Tv, static_cast<std::int16_t>(g * 50 + e)});
        test::layGroup(*doc, g, "Group " + std::to_string(g), entries);
    }
    doc->systemSettings().setFavoriteGroupCount(layout::kFavoriteGroupSlots);
    doc->m_hasData = true;
    return doc;
}

void BM_EncodeFile(benchmark::State& state) {
    const auto doc = fullDatabase();
    for (auto _ : state)
        benchmark::DoNotOptimize(datafile::encodeSatelliteFile(*doc));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datafile::kFileSize));
}
BENCHMARK(BM_EncodeFile);

void BM_LoadFile(benchmark::State& state) {
    const auto bytes = datafile::encodeSatelliteFile(*fullDatabase());
    auto doc = test::makeDoc();
    for (auto _ : state) {
        datafile::loadSatelliteFile(*doc, bytes);
        if (!doc->m_hasData)
            state.SkipWithError("the full file was rejected");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datafile::kFileSize));
}
BENCHMARK(BM_LoadFile);

// Through the file system: the write goes to a temporary file that is
// flushed to disk and renamed over the target, so it includes an fsync.
void BM_WriteFileToDisk(benchmark::State& state) {
    const auto doc = fullDatabase();
    test::TempDir folder;
    const std::string path = folder.file("full.std");
    for (auto _ : state)
        if (!datafile::writeSatelliteFileTo(*doc, path))
            state.SkipWithError("write failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datafile::kFileSize));
}
BENCHMARK(BM_WriteFileToDisk)->Unit(benchmark::kMillisecond);

void BM_ReadFileFromDisk(benchmark::State& state) {
    test::TempDir folder;
    const std::string path = folder.file("full.std");
    if (!datafile::writeSatelliteFileTo(*fullDatabase(), path)) {
        state.SkipWithError("write failed");
        return;
    }
    auto doc = test::makeDoc();
    for (auto _ : state) {
        doc->ReadSatelliteFile(path);
        if (!doc->m_hasData)
            state.SkipWithError("the full file was rejected");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datafile::kFileSize));
}
BENCHMARK(BM_ReadFileFromDisk);

void BM_JsonExport(benchmark::State& state) {
    const auto doc = fullDatabase();
    std::string out;
    for (auto _ : state) {
        if (!jsonio::exportDatabase(*doc, out))
            state.SkipWithError("export failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["json_bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_JsonExport)->Unit(benchmark::kMillisecond);

void BM_JsonImport(benchmark::State& state) {
    std::string json;
    if (!jsonio::exportDatabase(*fullDatabase(), json)) {
        state.SkipWithError("export failed");
        return;
    }
    auto doc = test::makeDoc();
    for (auto _ : state)
        if (!jsonio::importDatabase(json, *doc))
            state.SkipWithError("import failed");
}
BENCHMARK(BM_JsonImport)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovanel
