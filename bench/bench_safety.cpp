// The safety net's costs: what a backup adds to a save of a full list, and
// what a recovery write costs on the user-interface thread (the list packed
// and compared with its file) against the write itself, which runs on the
// recovery's own thread.
#include "datafile/satellitefile.h"
#include "fulllists.h"
#include "safety/backupstore.h"
#include "safety/recoverystore.h"
#include "tempdir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tovanel {
namespace {

// A save over an existing file, as the editor's Save makes it.
void BM_SaveFullList(benchmark::State& state) {
    const auto doc = test::capacityList();
    test::TempDir dir;
    const std::string path = dir.file("sat.std");
    datafile::writeSatelliteFileTo(*doc, path);
    for (auto _ : state)
        benchmark::DoNotOptimize(datafile::writeSatelliteFileTo(*doc, path));
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same save with the backup first, retention included (the folder fills
// to its 30 backups of the name within the first iterations and stays there).
void BM_SaveFullListWithBackup(benchmark::State& state) {
    const auto doc = test::capacityList();
    test::TempDir dir;
    const std::string path = dir.file("sat.std");
    datafile::writeSatelliteFileTo(*doc, path);
    safety::BackupStore store(dir.file("backups"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.backupBeforeOverwrite(path));
        benchmark::DoNotOptimize(datafile::writeSatelliteFileTo(*doc, path));
    }
}
BENCHMARK(BM_SaveFullListWithBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

// The recovery's work on the user-interface thread: is the list still
// unsaved (the image against the file's), then the list packed for the writer.
void BM_RecoveryOnUiThread(benchmark::State& state) {
    const auto doc = test::capacityList();
    const auto onDisk = std::make_unique<CTovanelDoc::Image>(doc->image());
    for (auto _ : state) {
        benchmark::DoNotOptimize(*onDisk == doc->image());
        benchmark::DoNotOptimize(datafile::encodeSatelliteFile(*doc));
    }
}
BENCHMARK(BM_RecoveryOnUiThread)->Unit(benchmark::kMillisecond);

// The write itself, on the recovery's thread: slot and sidecar, each flushed.
void BM_RecoveryWriteOffThread(benchmark::State& state) {
    const auto doc = test::capacityList();
    const auto bytes = datafile::encodeSatelliteFile(*doc);
    test::TempDir dir;
    std::unique_ptr<safety::RecoveryStore> store;
    if (!safety::RecoveryStore::open(dir.file("recovery"), store)) {
        state.SkipWithError("no recovery folder");
        return;
    }
    const FileIdentity identity{dir.file("sat.std"), dir.file("sat.std"), true, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(store->write(bytes, identity, 1));
}
BENCHMARK(BM_RecoveryWriteOffThread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tovanel
