// The fast list operations against the literal step-by-step procedures on
// many random tables: the whole image and the counts must come out equal.
#include "database/tovaneldoc.h"
#include "imagebuilder.h"
#include "literalsorts.h"
#include "randomtables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>

namespace tovanel {
namespace {

using test::copyDoc;
using test::firstDifference;
using test::makeDoc;
using test::RandomTables;

// Pairs one document method (fast) with its literal step-by-step procedure (slow); both take the
// document and the service kind to work on.
struct Case {
    const char* name;
    std::function<void(CTovanelDoc&, ServiceKind)> fast;
    std::function<void(CTovanelDoc&, ServiceKind)> slow;
};

// Each round refills the fast document with a random table and copies it into the slow one, so
// both start byte-equal. Even rounds use TV and odd rounds radio. After both run, the whole image
// must be identical (firstDifference returns -1) and both counts equal. ASSERT stops at the first
// table that differs, and the message names the case and table.
void runDifferential(const Case& c, int tables, std::size_t maxServices, unsigned seed) {
    RandomTables random(seed);
    auto fast = makeDoc();
    auto slow = makeDoc();
    for (int t = 0; t < tables; ++t) {
        random.fill(*fast, maxServices, 20);
        copyDoc(*fast, *slow);
        const ServiceKind kind = t % 2 == 0 ? ServiceKind::Tv : ServiceKind::Radio;
        c.fast(*fast, kind);
        c.slow(*slow, kind);
        ASSERT_EQ(firstDifference(*fast, *slow), -1) << c.name << ", table " << t;
        ASSERT_EQ(fast->tvCount(), slow->tvCount()) << c.name << ", table " << t;
        ASSERT_EQ(fast->radioCount(), slow->radioCount()) << c.name << ", table " << t;
    }
}

// Each sort runs on 120 small tables (up to 50 services) and on 2 large ones (up to 250). The seed
// grows by one per call, so every run draws its own reproducible tables.
TEST(ServiceSortDifferential, SortsMatchTheLiteralProcedures) {
    const Case cases[] = {
        {"SortAlphabetical", [](CTovanelDoc& d, ServiceKind k) { d.SortAlphabetical(k); },
         literal::sortAlphabetical},
        {"SortScrambledFirst", [](CTovanelDoc& d, ServiceKind k) { d.SortScrambledFirst(k); },
         literal::sortScrambledFirst},
        {"SortFavoritesFirst", [](CTovanelDoc& d, ServiceKind k) { d.SortFavoritesFirst(k); },
         literal::sortFavoritesFirst},
        {"SortBySatellite", [](CTovanelDoc& d, ServiceKind k) { d.SortBySatellite(k); },
         literal::sortBySatellite},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runDifferential(c, 120, 50, seed++);
        runDifferential(c, 2, 250, seed++);
    }
}

// A single seeded generator drives 300 tables of up to 60 services. The operation cycles with t %
// 3: 0 moves, 1 swaps, 2 marks and purges.
TEST(ServiceSortDifferential, MovesSwapsAndPurgesMatchTheLiteralProcedures) {
    RandomTables random(7);
    auto fast = makeDoc();
    auto slow = makeDoc();
    for (int t = 0; t < 300; ++t) {
        random.fill(*fast, 60, 20);
        const ServiceKind kind = t % 2 == 0 ? ServiceKind::Tv : ServiceKind::Radio;
        const int n = fast->serviceCount(kind);
        // A kind with no services is skipped: uniform(0, n - 1) would get an upper bound of -1.
        if (n == 0)
            continue;
        const auto a = static_cast<std::size_t>(random.uniform(0, n - 1));
        const auto b = static_cast<std::size_t>(random.uniform(0, n - 1));
        // Some services of both kinds marked for the purge.
        std::vector<std::pair<ServiceKind, std::size_t>> marks;
        for (ServiceKind k : {ServiceKind::Tv, ServiceKind::Radio})
            for (std::size_t i = 0; i < fast->serviceCount(k); ++i)
                if (random.chance(t % 3 == 0 ? 60 : 15))
                    marks.push_back({k, i});
        copyDoc(*fast, *slow);
        const int op = t % 3;
        SCOPED_TRACE("table " + std::to_string(t) + " op " + std::to_string(op));
        if (op == 0) {
            EXPECT_TRUE(fast->MoveService(kind, a, b));
            literal::moveService(*slow, kind, a, b);
        } else if (op == 1) {
            EXPECT_TRUE(fast->SwapServices(kind, a, b));
            // When a == b the literal swap is not called, yet the fast SwapServices must still
            // return true and leave the image equal to the untouched copy.
            if (a != b)
                literal::swapServices(*slow, kind, a, b);
        } else {
            // The fast side marks through MarkDeleted. The slow side writes the mark directly:
            // satellite index 255, and tpAndFlags keeps its low 12 bits while the top nibble
            // becomes 0x8; for example 0x5123 becomes 0x8123.
            for (const auto& [k, i] : marks) {
                EXPECT_TRUE(fast->MarkDeleted(k, i));
                // Marking as the document does, written out by hand.
                Service svc = slow->service(k, i);
                svc.setSatelliteIndex(255);
                svc.setTpAndFlags(static_cast<std::uint16_t>((svc.tpAndFlags() & 0x0FFF) | 0x8000));
            }
            fast->PurgeDeletedServices();
            literal::purgeDeletedServices(*slow);
        }
        // Every operation, whichever branch ran, must leave identical images and counts.
        ASSERT_EQ(firstDifference(*fast, *slow), -1);
        ASSERT_EQ(fast->tvCount(), slow->tvCount());
        ASSERT_EQ(fast->radioCount(), slow->radioCount());
    }
}

} // namespace
} // namespace tovanel
