// Reordering a full list like another full list: 3,500 TV and 1,500 radio
// services on 70 satellites of 170 transponders each, 10 favourite groups of
// 50 entries. The reference is the same broadcast in another order, with a
// few services gone, a few new, some transponders moved by 1-3 MHz and some
// found only by name.
#include "database/reorder.h"
#include "database/tovaneldoc.h"
#include "imagebuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tovanel {
namespace {

// One service as laid into a list: satellite index, transponder index, service id and name.
struct Broadcast {
    std::uint8_t sat;
    std::uint16_t tp;
    std::uint16_t sid;
    std::string name;
};

// Builds a list at model code 1000 with every satellite and transponder slot filled, the given
// services in the given order, and every favourite group filled with random entries. With a
// nonzero frequencyShift, transponders 0, 7, 14 and so on of each satellite get their frequency
// raised by it; the reference uses 2.
std::unique_ptr<CTovanelDoc> layList(const std::vector<Broadcast>& tv, const std::vector<Broadcast>& radio,
                                     int frequencyShift, std::mt19937& rng) {
    auto doc = test::makeDoc();
    doc->setModelCode(1000);
    for (std::size_t s = 0; s < layout::kSatelliteSlots; ++s) {
        test::laySatellite(*doc, s, "Sat " + std::to_string(s), layout::kTransponderSlots);
        for (std::size_t t = 0; t < layout::kTransponderSlots; ++t)
            if (frequencyShift != 0 && t % 7 == 0)
                doc->satellite(s).transponder(t).setFrequency(static_cast<std::uint16_t>(
                    doc->satellite(s).transponder(t).frequency() + frequencyShift));
    }
    doc->setSatelliteCount(layout::kSatelliteSlots);
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        const auto& list = kind == ServiceKind::Tv ? tv : radio;
        for (std::size_t i = 0; i < list.size(); ++i) {
            test::layService(*doc, kind, i, list[i].name, list[i].sat, list[i].tp,
                             static_cast<std::uint16_t>((rng() & 3) << 12));
            // Writes the service id as 16 bits at byte 4 of the service's record, over what
            // layService put there.
            test::putU16(test::serviceBytes(*doc, kind, i) + 4, list[i].sid);
        }
        doc->setServiceCount(kind, static_cast<std::uint16_t>(list.size()));
    }
    for (std::size_t g = 0; g < layout::kFavoriteGroupSlots; ++g) {
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        for (std::size_t e = 0; e < layout::kFavoriteEntrySlots; ++e) {
            const auto kind = (rng() & 1) ? ServiceKind::Tv : ServiceKind::Radio;
            // Kind and index are drawn independently, so one group may hold the same service
            // twice.
            entries.push_back({kind, static_cast<std::int16_t>(rng() % doc->serviceCount(kind))});
        }
        test::layGroup(*doc, g, "G" + std::to_string(g), entries);
    }
    doc->systemSettings().setFavoriteGroupCount(layout::kFavoriteGroupSlots);
    doc->systemSettings().setCurrentTvIndex(1750);
    doc->extraSettings().setTvServiceNumber(1000);
    doc->setHasData(true);
    return doc;
}

struct Lists {
    std::unique_ptr<CTovanelDoc> current;
    std::unique_ptr<CTovanelDoc> reference;
};

Lists makeLists() {
    // Fixed seed, and one generator shared by both layList calls: the current list's draws shift
    // the reference's, so the call order must stay as it is for the lists to repeat.
    std::mt19937 rng(2024);
    auto broadcasts = [&](std::size_t count, std::uint16_t firstSid) {
        std::vector<Broadcast> list(count);
        for (std::size_t i = 0; i < count; ++i)
            list[i] = {static_cast<std::uint8_t>(rng() % 70), static_cast<std::uint16_t>(rng() % 170),
                       static_cast<std::uint16_t>(firstSid + i), "Service " + std::to_string(firstSid + i)};
        return list;
    };
    std::vector<Broadcast> tv = broadcasts(3500, 1);
    std::vector<Broadcast> radio = broadcasts(1500, 5001);
    auto current = layList(tv, radio, 0, rng);

    // The older list: its own order; 2% of the services no longer broadcast
    // (new ones take their places in the scan), 1% with a new id.
    auto older = [&](std::vector<Broadcast> list, std::uint16_t firstGone) {
        // The list arrives by value, so tv and radio stay in their original order for the current
        // list.
        std::ranges::shuffle(list, rng);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Positions 0, 50, 100 and so on keep their transponder but get id firstGone + i: 70
            // TV and 30 radio services. Positions 1, 101, 201 and so on get id + 20000, for
            // example 17 becomes 20017: 35 TV and 15 radio.
            if (i % 50 == 0)
                list[i] = {list[i].sat, list[i].tp, static_cast<std::uint16_t>(firstGone + i),
                           "Gone " + std::to_string(i)};
            else if (i % 100 == 1)
                list[i].sid = static_cast<std::uint16_t>(list[i].sid + 20000);
        }
        return list;
    };
    auto reference = layList(older(tv, 40000), older(radio, 50000), 2, rng);
    return {std::move(current), std::move(reference)};
}

void BM_ReorderFullLists(benchmark::State& state) {
    const Lists lists = makeLists();
    // The current list's image before any reorder.
    const CTovanelDoc::Image scan = lists.current->image();
    ReorderResult result;
    for (auto _ : state) {
        state.PauseTiming();
        // reorderLike changes the current list, so each iteration starts again from the saved
        // image, outside the timing.
        lists.current->image() = scan;
        state.ResumeTiming();
        result = reorderLike(*lists.current, *lists.reference, {});
        benchmark::DoNotOptimize(result);
    }
    // The counters come from the last iteration's result.
    state.counters["tvMatched"] = static_cast<double>(result.tv.matched);
    state.counters["tvByName"] = static_cast<double>(result.tv.byName);
    state.counters["radioMatched"] = static_cast<double>(result.radio.matched);
}
BENCHMARK(BM_ReorderFullLists)->Unit(benchmark::kMillisecond);

void BM_MatchFullTvList(benchmark::State& state) {
    const Lists lists = makeLists();
    for (auto _ : state) {
        // Matching alone does not change either list, so nothing is restored between iterations.
        ServiceMatching m = matchServices(*lists.current, *lists.reference, ServiceKind::Tv);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_MatchFullTvList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tovanel
