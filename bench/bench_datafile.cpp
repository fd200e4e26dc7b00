/*
 * Times the satellite data file's encoding, loading from bytes, writing to and reading from disk,
 * and JSON export and import, each on the list from test::capacityList(). The load benchmarks
 * reuse one document for every iteration and check hasData after each load, so a rejected input
 * shows as an error rather than as a fast run. Disk benchmarks work on a file in a test::TempDir
 * folder. File throughput counts datafile::kFileSize bytes per iteration, and the JSON export
 * reports its output size as a counter.
 */
#include "datafile/satellitefile.h"
#include "fulllists.h"
#include "jsonio/jsonio.h"
#include "tempdir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tovanel {
namespace {

void BM_EncodeFile(benchmark::State& state) {
    const auto doc = test::capacityList();
    for (auto _ : state)
        benchmark::DoNotOptimize(datafile::encodeSatelliteFile(*doc));
    // The byte count is the fixed kFileSize per iteration, not the size of the returned buffer.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datafile::kFileSize));
}
BENCHMARK(BM_EncodeFile);

void BM_LoadFile(benchmark::State& state) {
    // Encoded once before the loop, so only the loading is timed.
    const auto bytes = datafile::encodeSatelliteFile(*test::capacityList());
    auto doc = test::makeDoc();
    for (auto _ : state) {
        datafile::loadSatelliteFile(*doc, bytes);
        // A rejected file leaves the document without data; without this check it would pass as a
        // fast load.
        if (!doc->hasData())
            state.SkipWithError("the full file was rejected");
        // Makes the loaded document count as read, so the load cannot be dropped as dead work.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datafile::kFileSize));
}
BENCHMARK(BM_LoadFile);

// Through the file system: the write goes to a temporary file that is
// flushed to disk and renamed over the target, so it includes an fsync.
void BM_WriteFileToDisk(benchmark::State& state) {
    const auto doc = test::capacityList();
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
    // Written once before the loop; on failure the benchmark returns before the loop, after
    // SkipWithError.
    if (!datafile::writeSatelliteFileTo(*test::capacityList(), path)) {
        state.SkipWithError("write failed");
        return;
    }
    auto doc = test::makeDoc();
    for (auto _ : state) {
        doc->ReadSatelliteFile(path);
        if (!doc->hasData())
            state.SkipWithError("the full file was rejected");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datafile::kFileSize));
}
BENCHMARK(BM_ReadFileFromDisk);

void BM_JsonExport(benchmark::State& state) {
    const auto doc = test::capacityList();
    // Reused across iterations; the counter after the loop reports the size of the last export.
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
    // The JSON text is built once, so only the import is timed, each time into the same document.
    if (!jsonio::exportDatabase(*test::capacityList(), json)) {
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
