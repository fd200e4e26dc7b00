// Operations on a selection of services against the single-service
// operations done one by one, on random tables of both kinds: the whole
// image and the counts must come out equal.
#include "database/blockorder.h"
#include "database/tovaneldoc.h"
#include "imagebuilder.h"
#include "literalsorts.h"
#include "randomtables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using test::copyDoc;
using test::firstDifference;
using test::makeDoc;
using test::RandomTables;

// Short names for the two service kinds used throughout.
constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// A random ascending selection of up to `most` of n positions; contiguous
// about half of the time.
std::vector<std::size_t> randomSelection(RandomTables& random, std::size_t n, std::size_t most) {
    // The selection size runs from 1 to min(n, most), so a selection is never empty and never
    // larger than the table.
    const auto size = static_cast<std::size_t>(random.uniform(1, static_cast<int>(std::min(n, most))));
    std::vector<std::size_t> picked;
    if (random.chance(50)) {
        // The start is drawn from 0 to n - size, so a contiguous block always fits.
        const auto first = static_cast<std::size_t>(random.uniform(0, static_cast<int>(n - size)));
        for (std::size_t k = 0; k < size; ++k)
            picked.push_back(first + k);
        return picked;
    }
    std::vector<std::size_t> all(n);
    std::iota(all.begin(), all.end(), std::size_t{0});
    // A partial Fisher–Yates shuffle: after k steps the first k entries are distinct positions
    // chosen uniformly.
    for (std::size_t k = 0; k < size; ++k) {
        const auto j = static_cast<std::size_t>(random.uniform(static_cast<int>(k), static_cast<int>(n - 1)));
        std::swap(all[k], all[j]);
    }
    picked.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size));
    // The operations refuse unsorted selections, so the result is returned ascending.
    std::ranges::sort(picked);
    return picked;
}

// Single moves that take the selected services, in table order, to `to`:
// the order wanted is written out, then each place from the top is filled by
// one move of the service that belongs there.
void literalGather(CTovanelDoc& doc, ServiceKind kind, const std::vector<std::size_t>& positions,
                   std::size_t to) {
    const std::size_t n = doc.serviceCount(kind);
    std::vector<std::size_t> wanted;
    for (std::size_t i = 0; i < n; ++i)
        if (std::ranges::find(positions, i) == positions.end())
            wanted.push_back(i);
    // `to` is at most n minus the selection size, so the insert point exists. For example, with n
    // = 6, positions {1, 4} and to = 2, the unselected 0 2 3 5 become 0 2 1 4 3 5.
    wanted.insert(wanted.begin() + static_cast<std::ptrdiff_t>(to), positions.begin(), positions.end());
    std::vector<std::size_t> where(n); // where[i]: original index now at i
    std::iota(where.begin(), where.end(), std::size_t{0});
    // Places above `place` are already final, so the wanted service is always at or below it. One
    // move lifts it into place and shifts the ones in between down. The erase and insert on
    // `where` mirror that shift.
    for (std::size_t place = 0; place < n; ++place) {
        const auto at = static_cast<std::size_t>(std::ranges::find(where, wanted[place]) - where.begin());
        if (at == place)
            continue;
        literal::moveService(doc, kind, at, place);
        where.erase(where.begin() + static_cast<std::ptrdiff_t>(at));
        where.insert(where.begin() + static_cast<std::ptrdiff_t>(place), wanted[place]);
    }
}

TEST(MoveServiceBlock, MatchesTheSingleMovesOneByOne) {
    RandomTables random(2201);
    auto fast = makeDoc();
    auto slow = makeDoc();
    for (int t = 0; t < 400; ++t) {
        // `fast` is refilled with new random tables each round, and copyDoc then makes `slow` an
        // identical starting point.
        random.fill(*fast, 80, 30);
        const ServiceKind kind = t % 2 == 0 ? kTv : kRadio;
        const int n = fast->serviceCount(kind);
        if (n == 0)
            continue;
        const auto first = static_cast<std::size_t>(random.uniform(0, n - 1));
        // `last` is drawn from `first` upward and `to` up to n - k, so the block is never empty
        // and always fits at its target.
        const auto last = static_cast<std::size_t>(random.uniform(static_cast<int>(first), n - 1));
        const std::size_t k = last - first + 1;
        const auto to = static_cast<std::size_t>(random.uniform(0, n - static_cast<int>(k)));
        copyDoc(*fast, *slow);
        SCOPED_TRACE("table " + std::to_string(t) + ": " + std::to_string(first) + ".." +
                     std::to_string(last) + " to " + std::to_string(to) + " of " + std::to_string(n));
        ASSERT_TRUE(fast->MoveServiceBlock(kind, first, last, to));
        // Moving up, the first of the block goes first; moving down, the last.
        if (to < first)
            for (std::size_t i = 0; i < k; ++i)
                literal::moveService(*slow, kind, first + i, to + i);
        else
            for (std::size_t i = k; i-- > 0;)
                literal::moveService(*slow, kind, first + i, to + i);
        // A result of -1 from firstDifference means the two images agree at every byte.
        ASSERT_EQ(firstDifference(*fast, *slow), -1);
        ASSERT_EQ(fast->tvCount(), slow->tvCount());
        ASSERT_EQ(fast->radioCount(), slow->radioCount());
    }
}

TEST(MoveServicesTo, ScatteredSelectionsMatchTheSingleMovesOneByOne) {
    RandomTables random(2202);
    auto fast = makeDoc();
    auto slow = makeDoc();
    for (int t = 0; t < 400; ++t) {
        random.fill(*fast, 80, 30);
        const ServiceKind kind = t % 2 == 0 ? kTv : kRadio;
        const std::size_t n = fast->serviceCount(kind);
        if (n == 0)
            continue;
        const auto positions = randomSelection(random, n, 12);
        // The target ranges up to n minus the selection size, the last place where the gathered
        // run still fits.
        const auto to = static_cast<std::size_t>(random.uniform(0, static_cast<int>(n - positions.size())));
        copyDoc(*fast, *slow);
        SCOPED_TRACE("table " + std::to_string(t));
        ASSERT_TRUE(fast->MoveServicesTo(kind, positions, to));
        literalGather(*slow, kind, positions, to);
        ASSERT_EQ(firstDifference(*fast, *slow), -1);
    }
}

TEST(MoveServicesBy, EachSelectedServiceMovesOnePlaceAsSingleMovesWould) {
    RandomTables random(2203);
    auto fast = makeDoc();
    auto slow = makeDoc();
    int moved = 0;
    for (int t = 0; t < 400; ++t) {
        random.fill(*fast, 60, 30);
        const ServiceKind kind = t % 2 == 0 ? kTv : kRadio;
        const std::size_t n = fast->serviceCount(kind);
        if (n == 0)
            continue;
        const auto positions = randomSelection(random, n, 10);
        const int step = random.chance(50) ? -1 : 1;
        copyDoc(*fast, *slow);
        SCOPED_TRACE("table " + std::to_string(t) + " step " + std::to_string(step));
        // A selection touching the edge in the direction of the step is refused as a whole. The
        // comparison still runs, so the refusal must leave the image equal to the untouched copy.
        const bool atEnd = step < 0 ? positions.front() == 0 : positions.back() + 1 == n;
        ASSERT_EQ(fast->MoveServicesBy(kind, positions, step), !atEnd);
        if (!atEnd) {
            ++moved;
            // Moving up goes in ascending order and moving down from the bottom. Each single move
            // then swaps with an unselected neighbour, and the selected services do not pass one
            // another.
            if (step < 0)
                for (const std::size_t p : positions)
                    literal::moveService(*slow, kind, p, p - 1);
            else
                for (std::size_t k = positions.size(); k-- > 0;)
                    literal::moveService(*slow, kind, positions[k], positions[k] + 1);
        }
        ASSERT_EQ(firstDifference(*fast, *slow), -1);
    }
    // Refused and empty rounds also count toward the 400, so this confirms that most rounds really
    // moved something.
    EXPECT_GT(moved, 200);
}

TEST(DeleteServices, MatchesSingleDeletionsFromTheBottomUp) {
    RandomTables random(2204);
    auto fast = makeDoc();
    auto slow = makeDoc();
    for (int t = 0; t < 300; ++t) {
        random.fill(*fast, 60, 30);
        const ServiceKind kind = t % 2 == 0 ? kTv : kRadio;
        const std::size_t n = fast->serviceCount(kind);
        if (n == 0)
            continue;
        const auto positions = randomSelection(random, n, 20);
        copyDoc(*fast, *slow);
        SCOPED_TRACE("table " + std::to_string(t));
        ASSERT_TRUE(fast->DeleteServices(kind, positions));
        // Deleting from the bottom up keeps the lower selected positions valid after each purge.
        for (std::size_t k = positions.size(); k-- > 0;) {
            Service svc = slow->service(kind, positions[k]);
            svc.setSatelliteIndex(255);
            // A service is marked deleted with satellite index 255 and top bit 0x8000 set. The low
            // twelve bits are kept and the other flag bits cleared, and purgeDeletedServices then
            // drops it.
            svc.setTpAndFlags(static_cast<std::uint16_t>((svc.tpAndFlags() & 0x0FFF) | 0x8000));
            literal::purgeDeletedServices(*slow);
        }
        ASSERT_EQ(firstDifference(*fast, *slow), -1);
        ASSERT_EQ(fast->serviceCount(kind), n - positions.size());
        ASSERT_EQ(slow->serviceCount(kind), n - positions.size());
    }
}

// Five TV services with every flag combination that matters and two radio
// services; group 0 holds TV entries, group 1 radio, group 2 is empty.
std::unique_ptr<CTovanelDoc> smallList() {
    // The one satellite is laid with four transponders, and the services refer to transponders 0
    // to 3.
    auto doc = makeDoc();
    test::laySatellite(*doc, 0, "Sat", 4);
    doc->setSatelliteCount(1);
    test::layService(*doc, kTv, 0, "A", 0, 1, 0x4000);
    test::layService(*doc, kTv, 1, "B", 0, 2, 0x1000);
    test::layService(*doc, kTv, 2, "C", 0, 3, 0x7000);
    test::layService(*doc, kTv, 3, "D", 0, 0);
    test::layService(*doc, kTv, 4, "E", 0, 1, 0x2000);
    doc->setTvCount(5);
    test::layService(*doc, kRadio, 0, "R0");
    test::layService(*doc, kRadio, 1, "R1");
    doc->setRadioCount(2);
    test::layGroup(*doc, 0, "Tv", {{kTv, 3}, {kTv, 0}});
    test::layGroup(*doc, 1, "Radio", {{kRadio, 1}});
    test::layGroup(*doc, 2, "Empty", {});
    // Three groups in use makes groups 0 to 2 valid targets. Group 3 is used further down as one
    // that is not in use.
    doc->systemSettings().setFavoriteGroupCount(3);
    return doc;
}

TEST(SetServiceFlag, SetsOrClearsOneFlagOnEverySelectedServiceOnly) {
    struct Case {
        CTovanelDoc::ServiceFlag flag;
        bool on;
        std::uint16_t mask;
    } cases[] = {
        {CTovanelDoc::ServiceFlag::Scrambled, true, 0x4000},
        {CTovanelDoc::ServiceFlag::Scrambled, false, 0x4000},
        {CTovanelDoc::ServiceFlag::Locked, true, 0x2000},
        {CTovanelDoc::ServiceFlag::Locked, false, 0x2000},
        {CTovanelDoc::ServiceFlag::Skip, true, 0x1000},
        {CTovanelDoc::ServiceFlag::Skip, false, 0x1000},
    };
    const std::vector<std::size_t> selected = {0, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + (c.on ? " on" : " off"));
        auto doc = smallList();
        // `before` is a separate copy, so the flag words can be compared before and after the
        // operation.
        auto before = makeDoc();
        copyDoc(*doc, *before);
        ASSERT_TRUE(doc->SetServiceFlag(kTv, selected, c.flag, c.on));
        for (std::size_t i = 0; i < 5; ++i) {
            const std::uint16_t was = before->service(kTv, i).tpAndFlags();
            const bool picked = std::ranges::find(selected, i) != selected.end();
            const std::uint16_t want =
                picked ? static_cast<std::uint16_t>(c.on ? was | c.mask : was & ~c.mask) : was;
            EXPECT_EQ(doc->service(kTv, i).tpAndFlags(), want) << "service " << i;
        }
        // Nothing but those bits changed.
        auto expected = makeDoc();
        copyDoc(*doc, *expected);
        for (std::size_t i = 0; i < 5; ++i)
            expected->service(kTv, i).setTpAndFlags(before->service(kTv, i).tpAndFlags());
        EXPECT_EQ(firstDifference(*expected, *before), -1);
    }
}

TEST(AddToFavoriteGroup, AppendsMissingServicesInOrderUpToFifty) {
    auto doc = smallList();
    const std::vector<std::size_t> sel = {1, 3, 4};
    // D (3) is there already: B and E are appended after it.
    EXPECT_EQ(doc->AddToFavoriteGroup(0, kTv, sel), 2u);
    const ConstFavoriteGroup g = std::as_const(*doc).favoriteGroup(0);
    ASSERT_EQ(g.entryCount(), 4);
    EXPECT_EQ(g.entry(2), 1);
    EXPECT_EQ(g.entry(3), 4);
    // A TV entry stores kind 0, while radio entries store 1, as the byte layout at the end of this
    // file shows.
    EXPECT_EQ(g.kind(3), 0);
    // Adding services that are all present gives 0, a success with nothing appended, not a
    // refusal.
    EXPECT_EQ(doc->AddToFavoriteGroup(0, kTv, sel), 0u);

    // Radio services into a TV group, TV services into a radio group: refused.
    auto before = makeDoc();
    copyDoc(*doc, *before);
    EXPECT_EQ(doc->AddToFavoriteGroup(0, kRadio, std::vector<std::size_t>{0}), std::nullopt);
    EXPECT_EQ(doc->AddToFavoriteGroup(1, kTv, std::vector<std::size_t>{0}), std::nullopt);
    EXPECT_EQ(doc->AddToFavoriteGroup(3, kTv, std::vector<std::size_t>{0}), std::nullopt); // not in use
    // A selection out of ascending order is refused just like a mismatched kind or an unused
    // group, and none of them changes a byte.
    EXPECT_EQ(doc->AddToFavoriteGroup(0, kTv, std::vector<std::size_t>{3, 1}), std::nullopt);
    EXPECT_EQ(firstDifference(*doc, *before), -1);

    // An empty group takes either kind.
    EXPECT_EQ(doc->AddToFavoriteGroup(2, kRadio, std::vector<std::size_t>{0, 1}), 2u);
    EXPECT_EQ(doc->favoriteGroupKind(2), kRadio);

    // A group of 48 entries takes two of five; the rest are left out.
    std::vector<std::pair<ServiceKind, std::int16_t>> many;
    for (std::int16_t i = 0; i < 48; ++i)
        many.push_back({kTv, static_cast<std::int16_t>(100 + i)});
    // Group 0 is relaid with 48 TV entries, 100 to 147, leaving room for two.
    test::layGroup(*doc, 0, "Full", many);
    EXPECT_EQ(doc->AddToFavoriteGroup(0, kTv, std::vector<std::size_t>{0, 1, 2, 3, 4}), 2u);
    EXPECT_EQ(doc->favoriteGroup(0).entryCount(), 50);
    EXPECT_EQ(doc->favoriteGroup(0).entry(48), 0);
    EXPECT_EQ(doc->favoriteGroup(0).entry(49), 1);
    // A full group still returns 0 rather than refusing.
    EXPECT_EQ(doc->AddToFavoriteGroup(0, kTv, std::vector<std::size_t>{2}), 0u);
}

// A group's entries as text: "index" per entry.
std::string entries(const CTovanelDoc& doc, std::size_t g) {
    std::string out;
    const ConstFavoriteGroup group = doc.favoriteGroup(g);
    // Entries are joined with single spaces, so an empty group gives an empty string.
    for (std::size_t e = 0; e < group.entryCount(); ++e) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(group.entry(e));
    }
    return out;
}

TEST(FavoriteEntries, MoveStepAndRemoveSelectedRows) {
    struct Case {
        const char* name;
        std::function<bool(CTovanelDoc&)> op;
        bool done;
        const char* after;
    } cases[] = {
        {"block to the top",
         [](CTovanelDoc& d) {
             return d.MoveFavoriteEntriesTo(0, std::vector<std::size_t>{3, 4}, 0);
         },
         true, "3 4 0 1 2 5"},
        {"scattered to the end",
         [](CTovanelDoc& d) {
             // The unselected 1 3 4 5 keep their order and 0 2 are placed at position 4.
             return d.MoveFavoriteEntriesTo(0, std::vector<std::size_t>{0, 2}, 4);
         },
         true, "1 3 4 5 0 2"},
        {"past the end",
         [](CTovanelDoc& d) {
             // Two rows in a group of six can start no later than position 4, so 5 is refused and
             // nothing moves.
             return d.MoveFavoriteEntriesTo(0, std::vector<std::size_t>{0, 2}, 5);
         },
         false, "0 1 2 3 4 5"},
        {"up",
         [](CTovanelDoc& d) {
             // Each selected row swaps with the unselected row above it: 1 2 0 4 3 5.
             return d.MoveFavoriteEntriesBy(0, std::vector<std::size_t>{1, 2, 4}, -1);
         },
         true, "1 2 0 4 3 5"},
        {"down",
         [](CTovanelDoc& d) {
             return d.MoveFavoriteEntriesBy(0, std::vector<std::size_t>{1, 2, 4}, 1);
         },
         true, "0 3 1 2 5 4"},
        {"up from the top",
         [](CTovanelDoc& d) {
             // Row 0 cannot go up, so the whole step is refused, including row 3.
             return d.MoveFavoriteEntriesBy(0, std::vector<std::size_t>{0, 3}, -1);
         },
         false, "0 1 2 3 4 5"},
        {"remove",
         [](CTovanelDoc& d) {
             return d.RemoveFavoriteEntries(0, std::vector<std::size_t>{0, 2, 5});
         },
         true, "1 3 4"},
        {"remove unsorted",
         [](CTovanelDoc& d) {
             // An unsorted selection is refused even though both rows exist.
             return d.RemoveFavoriteEntries(0, std::vector<std::size_t>{2, 0});
         },
         false, "0 1 2 3 4 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = smallList();
        test::layGroup(*doc, 0, "Six", {{kTv, 0}, {kTv, 1}, {kTv, 2}, {kTv, 3}, {kTv, 4}, {kRadio, 5}});
        EXPECT_EQ(c.op(*doc), c.done);
        EXPECT_EQ(entries(*doc, 0), c.after);
    }
}

TEST(FavoriteEntries, RemovingManyLeavesTheBytesOfSingleRemovals) {
    auto fast = smallList();
    test::layGroup(*fast, 0, "Six", {{kTv, 0}, {kTv, 1}, {kTv, 2}, {kTv, 3}, {kTv, 4}, {kRadio, 1}});
    auto slow = makeDoc();
    copyDoc(*fast, *slow);
    // The slow copy removes the same rows one at a time from the bottom. Equal images mean the
    // multi-row removal also leaves the bytes past the new count as single removals leave them.
    ASSERT_TRUE(fast->RemoveFavoriteEntries(0, std::vector<std::size_t>{0, 1, 4}));
    for (const std::size_t row : {4, 1, 0})
        ASSERT_TRUE(slow->RemoveFavoriteEntries(0, std::vector<std::size_t>{row}));
    EXPECT_EQ(firstDifference(*fast, *slow), -1);
}

TEST(ServiceMany, BadSelectionsChangeNothing) {
    auto doc = smallList();
    auto before = makeDoc();
    copyDoc(*doc, *before);
    using V = std::vector<std::size_t>;
    // Refused in turn: an empty selection, a repeat, a wrong order, row 5 at a count of 5, and two
    // rows moved to 4 when 3 is the last place they fit.
    EXPECT_FALSE(doc->MoveServicesTo(kTv, V{}, 0));
    EXPECT_FALSE(doc->MoveServicesTo(kTv, V{1, 1}, 0));
    EXPECT_FALSE(doc->MoveServicesTo(kTv, V{3, 1}, 0));
    EXPECT_FALSE(doc->MoveServicesTo(kTv, V{1, 5}, 0));
    EXPECT_FALSE(doc->MoveServicesTo(kTv, V{1, 2}, 4)); // would not fit
    // The block operation refuses first greater than last, and a radio block reaching index 2 when
    // only two radio services exist.
    EXPECT_FALSE(doc->MoveServiceBlock(kTv, 3, 2, 0));
    EXPECT_FALSE(doc->MoveServiceBlock(kRadio, 0, 2, 0));
    // The step operation refuses a selection touching the top or bottom edge, and any step other
    // than ±1.
    EXPECT_FALSE(doc->MoveServicesBy(kTv, V{0, 3}, -1));
    EXPECT_FALSE(doc->MoveServicesBy(kTv, V{4}, 1));
    EXPECT_FALSE(doc->MoveServicesBy(kTv, V{2}, 2));
    // Index 7 lies past the five TV services, and radio index 2 past the two radio services.
    EXPECT_FALSE(doc->DeleteServices(kTv, V{2, 7}));
    EXPECT_FALSE(doc->SetServiceFlag(kRadio, V{2}, CTovanelDoc::ServiceFlag::Skip, true));
    EXPECT_EQ(firstDifference(*doc, *before), -1);
    EXPECT_EQ(doc->tvCount(), 5);
}

TEST(BlockOrder, GatherAndStepOrders) {
    using V = std::vector<std::size_t>;
    using O = std::vector<std::uint16_t>;
    // Each order lists the original indices in their new sequence, as the gathered and stepped
    // moves would leave them.
    EXPECT_EQ(blockorder::gatherOrder(6, V{1, 4}, 0), (O{1, 4, 0, 2, 3, 5}));
    EXPECT_EQ(blockorder::gatherOrder(6, V{1, 4}, 4), (O{0, 2, 3, 5, 1, 4}));
    EXPECT_EQ(blockorder::gatherOrder(6, V{1, 4}, 2), (O{0, 2, 1, 4, 3, 5}));
    EXPECT_EQ(blockorder::stepOrder(6, V{2, 3}, -1), (O{0, 2, 3, 1, 4, 5}));
    EXPECT_EQ(blockorder::stepOrder(6, V{2, 3}, 1), (O{0, 1, 4, 2, 3, 5}));
    // Row 5 is the last of six, so it cannot step down and no order is produced.
    EXPECT_EQ(blockorder::stepOrder(6, V{5}, 1), std::nullopt);
}

// Where the selected rows stand after a step, both ways, and nothing where
// the step itself is refused.
TEST(BlockOrder, SteppedPositionsFollowTheStep) {
    using V = std::vector<std::size_t>;
    // A step other than ±1, an empty selection or an unsorted one yields no positions, as does a
    // selection touching the edge it moves toward.
    struct Case {
        V positions;
        int step;
        std::optional<V> after;
    } cases[] = {
        {{1, 2, 4}, -1, V{0, 1, 3}},
        {{1, 2, 4}, 1, V{2, 3, 5}},
        {{0, 3}, -1, std::nullopt},
        {{2, 5}, 1, std::nullopt},
        {{5}, -1, V{4}},
        {{0}, 1, V{1}},
        {{3, 1}, 1, std::nullopt},
        {{2}, 2, std::nullopt},
        {{}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.positions) + " step " + std::to_string(c.step));
        EXPECT_EQ(blockorder::steppedPositions(6, c.positions, c.step), c.after);
    }
}

// Removing the last row of a full group of 50 touches only the count: the
// slot it leaves keeps its bytes, as a single removal leaves it, and nothing
// past the group's table changes. Removing the first row as well shifts the
// rest up by one. The expected bytes are laid out here by hand.
TEST(FavoriteEntries, RemovingFromAFullGroupStaysInsideIt) {
    std::vector<std::pair<ServiceKind, std::int16_t>> full;
    for (std::int16_t e = 0; e < 50; ++e)
        full.emplace_back(e % 3 == 0 ? kRadio : kTv, static_cast<std::int16_t>(e + 100));
    auto doc = smallList();
    test::layGroup(*doc, 0, "Full", full);
    // Group 1 follows group 0 in the table, so any write past group 0 would change its bytes.
    test::layGroup(*doc, 1, "Next", {{kTv, 7}, {kRadio, 1}});
    // The byte is written straight into the image before the snapshot, so it forms part of the
    // expected bytes.
    doc->image()[layout::kSystemSettingsOffset + 13] = 2;
    std::vector<std::uint8_t> expected(doc->image().begin(), doc->image().end());

    ASSERT_TRUE(doc->RemoveFavoriteEntries(0, std::vector<std::size_t>{49}));
    // Removing the last row changes only the group's count byte at offset 162, from 50 to 49.
    expected[layout::kFavoriteTableOffset + 162] = 49;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), doc->image().begin()));

    ASSERT_TRUE(doc->RemoveFavoriteEntries(0, std::vector<std::size_t>{0}));
    // Slots 0 to 47 now hold 101 to 148; slot 48 keeps 148 and slot 49 keeps 149.
    std::uint8_t* g = expected.data() + layout::kFavoriteTableOffset;
    // From these writes, entry values start at offset 12 as two bytes, low first, and kinds at 112
    // one byte each. For example, slot 2 now holds former entry 3: value 103 and kind 1, since 3
    // is a multiple of three.
    for (std::size_t e = 0; e < 48; ++e) {
        const std::size_t was = e + 1;
        g[12 + 2 * e] = static_cast<std::uint8_t>(100 + was);
        g[13 + 2 * e] = 0;
        g[112 + e] = was % 3 == 0 ? 1 : 0;
    }
    // The count byte becomes 48 after the second removal.
    g[162] = 48;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), doc->image().begin()));
}

} // namespace
} // namespace tovanel
