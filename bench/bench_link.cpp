/*
 * Times building the database stream from a full, randomly filled document and parsing that stream
 * back, once for model code 10 and once for 16, passed as the benchmark argument. Throughput
 * counts the stream's size per iteration.
 */
#include "serial/dbstream.h"

#include "randomimage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tovanel;

std::unique_ptr<CTovanelDoc> fullDoc(std::uint16_t modelCode) {
    auto doc = std::make_unique<CTovanelDoc>();
    // Starts from the full-capacity shape and overrides only its model code.
    test::ImageShape shape = test::kFullCapacity;
    shape.modelCode = modelCode;
    test::fillRandomImage(*doc, shape);
    return doc;
}

// Full capacity: 70 satellites of 170 transponders, 3,500 TV and 1,500 radio
// services. Goal: well under 1 ms each way.
void BM_BuildStream(benchmark::State& state) {
    auto doc = fullDoc(static_cast<std::uint16_t>(state.range(0)));
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        BuildDatabaseStream(*doc, out);
        benchmark::DoNotOptimize(out.data());
    }
    // Uses the size of the stream built in the last iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_BuildStream)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_ParseStream(benchmark::State& state) {
    auto doc = fullDoc(static_cast<std::uint16_t>(state.range(0)));
    std::vector<std::uint8_t> stream;
    BuildDatabaseStream(*doc, stream);
    // One target document takes every parse; passing the parse's return value to DoNotOptimize
    // keeps the call.
    auto target = std::make_unique<CTovanelDoc>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseDatabaseStream(*target, stream));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_ParseStream)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
