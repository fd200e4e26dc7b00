// The list sorts, a long move and a block move on full tables, each beside the literal
// step-by-step procedure on the same input. The literal benchmarks also time
// the fast operation on their input and report both and the ratio.
#include "../tests/core/database/literalsorts.h"
#include "database/tovaneldoc.h"
#include "imagebuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tovanel {
namespace {

// A table of `count` services of one kind on 70 satellites, half of them
// scrambled, with 10 favourite groups of 50 entries of that kind, and the
// current index and tvServiceNumber somewhere in the middle.
std::unique_ptr<CTovanelDoc> makeTable(ServiceKind kind, std::size_t count) {
    auto doc = test::makeDoc();
    // Fixed seed: every call builds the same table, so the fast and the literal runs get identical
    // input.
    std::mt19937 rng(12345);
    // Bounds are inclusive on both ends.
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto randomName = [&](std::size_t maxLength) {
        std::string n;
        const int length = uniform(3, static_cast<int>(maxLength));
        for (int k = 0; k < length; ++k)
            n += static_cast<char>(uniform(0, 9) == 0 ? ' '
                                   : uniform(0, 1)    ? uniform('A', 'Z')
                                                      : uniform('a', 'z'));
        return n;
    };
    for (std::size_t s = 0; s < 70; ++s)
        test::laySatellite(*doc, s, randomName(15), 1);
    doc->setSatelliteCount(70);
    for (std::size_t i = 0; i < count; ++i)
        test::layService(*doc, kind, i, randomName(23), static_cast<std::uint8_t>(uniform(0, 69)),
                         static_cast<std::uint16_t>(uniform(0, 10)), uniform(0, 1) ? 0x4000 : 0);
    doc->setServiceCount(kind, static_cast<std::uint16_t>(count));
    // Reshuffled for each group, so the first 50 entries of a group are distinct services.
    std::vector<std::int16_t> pool(count);
    for (std::size_t i = 0; i < count; ++i)
        pool[i] = static_cast<std::int16_t>(i);
    for (std::size_t g = 0; g < 10; ++g) {
        std::ranges::shuffle(pool, rng);
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        // The count bound keeps tables shorter than 50 from getting indices past their end.
        for (std::size_t e = 0; e < 50 && e < count; ++e)
            entries.push_back({kind, pool[e]});
        test::layGroup(*doc, g, "G" + std::to_string(g), entries);
    }
    doc->systemSettings().setFavoriteGroupCount(10);
    // For 3,500 services the current index is 1750 and the TV service number is 3500 / 3 + 1 =
    // 1167; for 1,500 they are 750 and 501.
    doc->systemSettings().setCurrentIndex(kind, static_cast<std::uint16_t>(count / 2));
    doc->extraSettings().setTvServiceNumber(static_cast<std::uint16_t>(count / 3 + 1));
    return doc;
}

using Op = std::function<void(CTovanelDoc&, ServiceKind)>;

// Copies the image and sets the satellite, TV and radio counts from the input, so each timed run
// starts from the same table.
void restore(CTovanelDoc& doc, const CTovanelDoc& input) {
    doc.image() = input.image();
    doc.setSatelliteCount(input.satelliteCount());
    doc.setTvCount(input.tvCount());
    doc.setRadioCount(input.radioCount());
}

void runFast(benchmark::State& state, ServiceKind kind, std::size_t count, const Op& op) {
    const auto input = makeTable(kind, count);
    auto doc = test::makeDoc();
    for (auto _ : state) {
        // The restore runs outside the timing; only the operation is measured.
        state.PauseTiming();
        restore(*doc, *input);
        state.ResumeTiming();
        op(*doc, kind);
        benchmark::DoNotOptimize(doc->image().data());
    }
}

// Times the literal procedure; reports the fast operation's median time on
// the same input and the ratio between them.
void runLiteral(benchmark::State& state, ServiceKind kind, std::size_t count, const Op& fast,
                const Op& slow) {
    using Clock = std::chrono::steady_clock;
    const auto input = makeTable(kind, count);
    auto doc = test::makeDoc();
    std::vector<double> fastTimes;
    std::vector<double> slowTimes;
    // Literal benchmarks are registered with one iteration, so this gathers nine fast samples and
    // one literal sample, each timed with steady_clock while the framework's own timing covers
    // only the literal run.
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 0; r < 9; ++r) {
            restore(*doc, *input);
            const auto t0 = Clock::now();
            fast(*doc, kind);
            fastTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        restore(*doc, *input);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        slow(*doc, kind);
        slowTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        benchmark::DoNotOptimize(doc->image().data());
    }
    // Takes a copy, so the sorted order does not disturb the sample vectors. For nine samples
    // v.size() / 2 is 4, the middle one.
    auto median = [](std::vector<double> v) {
        std::ranges::sort(v);
        return v[v.size() / 2];
    };
    const double f = median(fastTimes);
    const double s = median(slowTimes);
    state.counters["fast_ms"] = f;
    state.counters["literal_ms"] = s;
    // A fast median of zero reports a ratio of 0 rather than dividing by it.
    state.counters["ratio"] = f > 0 ? s / f : 0;
}

const Op kAlphabetical = [](CTovanelDoc& d, ServiceKind k) { d.SortAlphabetical(k); };
const Op kScrambled = [](CTovanelDoc& d, ServiceKind k) { d.SortScrambledFirst(k); };
const Op kFavourites = [](CTovanelDoc& d, ServiceKind k) { d.SortFavoritesFirst(k); };
const Op kSatellite = [](CTovanelDoc& d, ServiceKind k) { d.SortBySatellite(k); };
const Op kMoveFirstToLast = [](CTovanelDoc& d, ServiceKind k) {
    // From the first place to the last: 0 to 3499 for TV, 0 to 1499 for radio.
    d.MoveService(k, 0, d.serviceCount(k) - 1u);
};
const Op kLiteralMove = [](CTovanelDoc& d, ServiceKind k) {
    literal::moveService(d, k, 0, d.serviceCount(k) - 1u);
};

// A block of 500 services from a quarter of the table down to 600 places
// before its end, against the same 500 single moves one by one.
constexpr std::size_t kBlock = 500;
// For TV the block is 875..1374 and goes to 2900; for radio it is 375..874 and goes to 900.
std::size_t blockFirst(const CTovanelDoc& d, ServiceKind k) {
    return d.serviceCount(k) / 4;
}
std::size_t blockTo(const CTovanelDoc& d, ServiceKind k) {
    return d.serviceCount(k) - 600u;
}
const Op kBlockMove = [](CTovanelDoc& d, ServiceKind k) {
    const std::size_t first = blockFirst(d, k);
    d.MoveServiceBlock(k, first, first + kBlock - 1, blockTo(d, k));
};
const Op kLiteralBlockMove = [](CTovanelDoc& d, ServiceKind k) {
    const std::size_t first = blockFirst(d, k);
    const std::size_t to = blockTo(d, k);
    // Goes from the block's last service down to its first, each one to its own offset from the
    // target.
    for (std::size_t i = kBlock; i-- > 0;)
        literal::moveService(d, k, first + i, to + i);
};

// The full TV and radio counts, the same as in the reorder benchmark's lists.
constexpr std::size_t kFullTv = 3500;
constexpr std::size_t kFullRadio = 1500;

// Registers two benchmarks per operation and table: 6 operations, 2 tables, 24 in all, named like
// SortAlphabetical/Tv/fast/3500.
void registerAll() {
    struct Sort {
        const char* name;
        Op fast;
        Op slow;
    } sorts[] = {
        {"SortAlphabetical", kAlphabetical, literal::sortAlphabetical},
        {"SortScrambledFirst", kScrambled, literal::sortScrambledFirst},
        {"SortFavoritesFirst", kFavourites, literal::sortFavoritesFirst},
        {"SortBySatellite", kSatellite, literal::sortBySatellite},
        {"MoveService/FirstToLast", kMoveFirstToLast, kLiteralMove},
        {"MoveServiceBlock/500", kBlockMove, kLiteralBlockMove},
    };
    struct Table {
        const char* name;
        ServiceKind kind;
        std::size_t size;
    } tables[] = {{"Tv", ServiceKind::Tv, kFullTv}, {"Radio", ServiceKind::Radio, kFullRadio}};
    for (const Sort& s : sorts) {
        for (const Table& t : tables) {
            const std::string base = std::string(s.name) + "/" + t.name + "/";
            const ServiceKind kind = t.kind;
            const std::size_t size = t.size;
            // Local copies, so the lambdas below capture the operations by value rather than
            // referring to the loop's elements.
            const Op fast = s.fast;
            const Op slow = s.slow;
            benchmark::RegisterBenchmark((base + "fast/" + std::to_string(size)).c_str(),
                                         [=](benchmark::State& st) { runFast(st, kind, size, fast); })
                ->Unit(benchmark::kMillisecond);
            // The literal run is registered with Iterations(1), which is what makes runLiteral's
            // sample counts nine and one.
            benchmark::RegisterBenchmark(
                (base + "literal/" + std::to_string(size)).c_str(),
                [=](benchmark::State& st) { runLiteral(st, kind, size, fast, slow); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
}

// Registration runs during static initialization, before the benchmark main starts; the file uses
// no BENCHMARK macros.
const bool kRegistered = (registerAll(), true);

} // namespace
} // namespace tovanel
