// Merging another list into yours: marking every service of a full other
// list against a full list, and a merge that copies 1,000 services onto 25
// satellites yours lacks, with their transponders.
#include "database/merge.h"
#include "database/tovaneldoc.h"
#include "fulllists.h"
#include "imagebuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tovanel {
namespace {

// A full list and the same list as a friend has it: every tenth service with
// another id and name (missing), every seventh with another PMT PID (present
// with other values).
struct FullPair {
    std::unique_ptr<CTovanelDoc> yours = test::shuffledFullList(7);
    std::unique_ptr<CTovanelDoc> other = test::shuffledFullList(7);
    FullPair() {
        for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
            for (std::size_t i = 0; i < other->serviceCount(kind); ++i) {
                Service s = other->service(kind, i);
                if (i % 10 == 0) {
                    s.setServiceId(static_cast<std::uint16_t>(s.serviceId() + 30000));
                    s.setName("Yeni " + std::to_string(i));
                } else if (i % 7 == 0)
                    s.setPmtPid(static_cast<std::uint16_t>(s.pmtPid() + 1));
            }
    }
};

void BM_MarkFullLists(benchmark::State& state) {
    const FullPair lists;
    std::size_t missing = 0;
    for (auto _ : state) {
        const MergeMarking tv = markServices(*lists.yours, *lists.other, ServiceKind::Tv);
        const MergeMarking radio = markServices(*lists.yours, *lists.other, ServiceKind::Radio);
        benchmark::DoNotOptimize(tv);
        benchmark::DoNotOptimize(radio);
        missing = static_cast<std::size_t>(std::ranges::count(tv.marks, MergeMark::Missing) +
                                           std::ranges::count(radio.marks, MergeMark::Missing));
    }
    state.counters["missing"] = static_cast<double>(missing);
}
BENCHMARK(BM_MarkFullLists)->Unit(benchmark::kMillisecond);

// Yours: 20 satellites, 2,000 TV and 500 radio services. The other list: 25
// other satellites of 60 transponders, 700 TV and 300 radio services on them.
void BM_MergeThousandServices(benchmark::State& state) {
    auto yours = test::makeDoc();
    for (std::size_t s = 0; s < 20; ++s)
        test::laySatellite(*yours, s, "Mine " + std::to_string(s), 60);
    yours->setSatelliteCount(20);
    for (std::size_t i = 0; i < 2000; ++i)
        test::layService(*yours, ServiceKind::Tv, i, "TV " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 20), static_cast<std::uint16_t>(i % 60));
    for (std::size_t i = 0; i < 500; ++i)
        test::layService(*yours, ServiceKind::Radio, i, "Radio " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 20), static_cast<std::uint16_t>(i % 60));
    yours->setTvCount(2000);
    yours->setRadioCount(500);
    yours->m_hasData = true;

    auto other = test::makeDoc();
    for (std::size_t s = 0; s < 25; ++s)
        test::laySatellite(*other, s, "Theirs " + std::to_string(s), 60);
    other->setSatelliteCount(25);
    for (std::size_t i = 0; i < 700; ++i)
        test::layService(*other, ServiceKind::Tv, i, "New TV " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 25), static_cast<std::uint16_t>(i % 60));
    for (std::size_t i = 0; i < 300; ++i)
        test::layService(*other, ServiceKind::Radio, i, "New radio " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 25), static_cast<std::uint16_t>((i * 7) % 60));
    other->setTvCount(700);
    other->setRadioCount(300);
    other->m_hasData = true;

    auto pristine = test::makeDoc();
    pristine->CopyDatabaseFrom(*yours);
    MergeResult result;
    for (auto _ : state) {
        state.PauseTiming();
        yours->CopyDatabaseFrom(*pristine);
        state.ResumeTiming();
        result = mergeFrom(*yours, *other, {});
        benchmark::DoNotOptimize(result);
    }
    state.counters["copied"] = static_cast<double>(result.tv.copied + result.radio.copied);
    state.counters["satellites"] =
        static_cast<double>(result.tv.satellitesAdded + result.radio.satellitesAdded);
    state.counters["transponders"] =
        static_cast<double>(result.tv.transpondersAdded + result.radio.transpondersAdded);
}
BENCHMARK(BM_MergeThousandServices)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovanel
