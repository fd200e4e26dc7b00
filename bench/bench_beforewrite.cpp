// What a write would drop: a full receiver list against a full list to write
// and the full list the edits started from, after the read before the write.
// One frame (16.7 ms) is the budget: the question follows at once.
#include "database/tovaneldoc.h"
#include "fulllists.h"
#include "safety/beforewrite.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace tovanel {
namespace {

void BM_CompareBeforeWrite(benchmark::State& state) {
    // The user deleted every twentieth service; the receiver renamed every
    // tenth under another id (found by a scan since) and every seventh got
    // another PMT PID.
    const auto start = test::shuffledFullList(7);
    auto toWrite = test::shuffledFullList(7);
    auto receiver = test::shuffledFullList(7);
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        std::vector<std::size_t> gone;
        for (std::size_t i = 0; i < toWrite->serviceCount(kind); i += 20)
            gone.push_back(i);
        toWrite->DeleteServices(kind, gone);
        for (std::size_t i = 0; i < receiver->serviceCount(kind); ++i) {
            Service s = receiver->service(kind, i);
            if (i % 10 == 5) {
                s.setServiceId(static_cast<std::uint16_t>(s.serviceId() + 30000));
                s.setName("Yeni " + std::to_string(i));
            } else if (i % 7 == 0) {
                s.setPmtPid(static_cast<std::uint16_t>((s.pmtPid() + 1) & 0x1FFF));
            }
        }
    }
    std::size_t lost = 0;
    for (auto _ : state) {
        const safety::WriteLoss loss = safety::compareBeforeWrite(*receiver, *toWrite, start.get());
        lost = loss.lost.size();
        benchmark::DoNotOptimize(lost);
    }
    state.counters["lost"] = static_cast<double>(lost);
}
BENCHMARK(BM_CompareBeforeWrite)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovanel
