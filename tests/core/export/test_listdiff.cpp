// Comparing two lists: pairing as the reorder pairs, the fewest moves, the
// changed fields, and the report's exact lines.
#include "export/listdiff.h"
#include "imagebuilder.h"
#include "loadeddoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using listexport::TableChoice;
using test::putU16;
using test::serviceBytes;

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// sid and audio are written into the service bytes after the build; a sat with no such satellite
// yields "none" for the transponder fields.
struct Svc {
    std::string name;
    std::uint16_t sid;
    std::uint16_t tp = 0;
    std::uint16_t flags = 0;
    std::uint16_t audio = 0;
    std::uint8_t sat = 0;
};

// Satellite "Astra" with transponders 10700, 10710, 10720 and `tp3` MHz.
std::unique_ptr<CTovanelDoc> list(const std::vector<Svc>& tv, const std::vector<Svc>& radio = {},
                                  std::uint16_t tp3 = 10730) {
    test::LoadedDocBuilder b;
    b.satellite("Astra", 4);
    for (const Svc& s : tv)
        b.tv(s.name, s.sat, s.tp, s.flags);
    for (const Svc& s : radio)
        b.radio(s.name, s.sat, s.tp, s.flags);
    auto doc = b.build();
    // Transponders are 8-byte entries from byte 42 of the satellite; byte 2 holds the frequency,
    // so this sets the fourth one.
    putU16(test::satelliteBytes(*doc, 0) + 42 + 8 * 3 + 2, tp3);
    for (const ServiceKind kind : {kTv, kRadio}) {
        const auto& services = kind == kTv ? tv : radio;
        for (std::size_t i = 0; i < services.size(); ++i) {
            std::uint8_t* p = serviceBytes(*doc, kind, i);
            putU16(p + 4, services[i].sid);
            // The audio word sits at byte 12 of a TV service but byte 10 of a radio one.
            putU16(p + (kind == kTv ? 12 : 10), services[i].audio);
        }
    }
    return doc;
}

const std::vector<Svc> kFive = {{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}};

// text holds the service sections with move lines; rest defaults to the other sections for one
// satellite with four unchanged transponders.
struct DiffCase {
    const char* what;
    std::unique_ptr<CTovanelDoc> a;
    std::unique_ptr<CTovanelDoc> b;
    TableChoice tables;
    bool identical;
    std::string text; // with --moves
    // The sections after the services.
    std::string rest = "favourites: 0 in both, 0 only in A, 0 only in B, 0 changed\n"
                       "satellites: 1 in both, 0 only in A, 0 only in B, 0 changed\n"
                       "transponders: 4 in both, 0 only in A, 0 only in B, 0 changed\n";
};

TEST(ListDiff, CasesGiveTheirReportAndVerdict) {
    std::vector<DiffCase> cases;
    cases.push_back({"identical", list(kFive, {{"R1", 7}}), list(kFive, {{"R1", 7}}), TableChoice::Both, true,
                     "tv: 5 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"});
    cases.push_back({"one service moved to the end", list(kFive),
                     list({{"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}, {"One", 1}}), TableChoice::Tv,
                     false,
                     "tv: 5 in both, 0 only in A, 0 only in B, 1 moved, 0 changed\n"
                     "> tv 1 -> 5. One\n"});
    cases.push_back({"an insertion moves nothing", list(kFive),
                     list({{"New", 9}, {"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}}),
                     TableChoice::Tv, false,
                     "tv: 5 in both, 0 only in A, 1 only in B, 0 moved, 0 changed\n"
                     "+ tv 1. New\n"});
    cases.push_back({"a removal moves nothing", list(kFive),
                     list({{"One", 1}, {"Three", 3}, {"Four", 4}, {"Five", 5}}), TableChoice::Tv, false,
                     "tv: 4 in both, 1 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "- tv 2. Two\n"});
    // The flags 0x1000 report skip, and an audio word of 0xE000|101 reports 101; moving
    // transponder 4 to 10732 changes Three's frequency and shows as one transponder only in A and
    // one only in B.
    cases.push_back(
        {"changed fields", list({{"One", 1}, {"Two", 2}, {"Three", 3, 3}, {"Four", 4}}),
         list({{"One HD", 1}, {"Two", 2, 0, 0x1000, 0xE000 | 101}, {"Three", 3, 3}, {"Four", 9}}, {}, 10732),
         TableChoice::Tv, false,
         "tv: 4 in both, 0 only in A, 0 only in B, 0 moved, 4 changed\n"
         "~ tv 1 -> 1. One: name \"One\" -> \"One HD\"\n"
         "~ tv 2 -> 2. Two: audio_pid 0 -> 101, skip 0 -> 1\n"
         "~ tv 3 -> 3. Three: frequency 10730 -> 10732\n"
         "~ tv 4 -> 4. Four: service_id 4 -> 9\n",
         "favourites: 0 in both, 0 only in A, 0 only in B, 0 changed\n"
         "satellites: 1 in both, 0 only in A, 0 only in B, 0 changed\n"
         "transponders: 3 in both, 1 only in A, 1 only in B, 0 changed\n"
         "- transponders 1:4. Astra 10730 H\n"
         "+ transponders 1:4. Astra 10732 H\n"});
    // Satellite 5 does not exist, so every satellite and transponder field becomes none.
    cases.push_back(
        {"a satellite outside the table", list({{"Solo", 1}}), list({{"Solo", 1, 0, 0, 0, 5}}),
         TableChoice::Tv, false,
         "tv: 1 in both, 0 only in A, 0 only in B, 0 moved, 1 changed\n"
         "~ tv 1 -> 1. Solo: satellite \"Astra\" -> none, frequency 10700 -> none, polarisation H -> "
         "none, symbol_rate 27500 -> none\n"});
    cases.push_back({"everything at once, radio too", list(kFive, {{"R1", 7}, {"R2", 8}}),
                     list({{"Six", 6}, {"Three", 3}, {"One", 1}, {"Two", 2}, {"Five", 5, 0, 0x4000}},
                          {{"R2", 8}, {"R1", 7}}),
                     TableChoice::Both, false,
                     "tv: 4 in both, 1 only in A, 1 only in B, 1 moved, 1 changed\n"
                     "- tv 4. Four\n"
                     "+ tv 1. Six\n"
                     "> tv 3 -> 2. Three\n"
                     "~ tv 5 -> 5. Five: scrambled 0 -> 1\n"
                     "radio: 2 in both, 0 only in A, 0 only in B, 1 moved, 0 changed\n"
                     "> radio 1 -> 2. R1\n"});
    // The radio tables differ, but only TV is compared, so the lists count as identical.
    cases.push_back({"the other table is not looked at", list(kFive, {{"R1", 7}}), list(kFive, {{"R9", 9}}),
                     TableChoice::Tv, true, "tv: 5 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"});
    // Each table alone makes the lists differ.
    cases.push_back({"only the radio table differs", list(kFive, {{"R1", 7}}),
                     list(kFive, {{"R1", 7, 0, 0x2000}}), TableChoice::Both, false,
                     "tv: 5 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 1 changed\n"
                     "~ radio 1 -> 1. R1: locked 0 -> 1\n"});
    cases.push_back({"only the TV table differs", list(kFive, {{"R1", 7}}),
                     list({{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}}, {{"R1", 7}}),
                     TableChoice::Both, false,
                     "tv: 4 in both, 1 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "- tv 5. Five\n"
                     "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"});
    // Two moved first and locked: it is changed, and nothing else moved.
    cases.push_back({"a changed service is not also a move", list({{"One", 1}, {"Two", 2}, {"Three", 3}}),
                     list({{"Two", 2, 0, 0x2000}, {"One", 1}, {"Three", 3}}), TableChoice::Tv, false,
                     "tv: 3 in both, 0 only in A, 0 only in B, 0 moved, 1 changed\n"
                     "~ tv 2 -> 1. Two: locked 0 -> 1\n"});
    // One move of either end would do as well; keeping Two, whose number
    // stays, spares a line that tells nothing.
    cases.push_back({"a service that keeps its number is not reported moved",
                     list({{"One", 1}, {"Two", 2}, {"Three", 3}}),
                     list({{"Three", 3}, {"Two", 2}, {"One", 1}}), TableChoice::Tv, false,
                     "tv: 3 in both, 0 only in A, 0 only in B, 2 moved, 0 changed\n"
                     "> tv 1 -> 3. One\n"
                     "> tv 3 -> 1. Three\n"});
    // Empty tables give zero counts and an identical verdict.
    cases.push_back({"empty lists", list({}), list({}), TableChoice::Both, true,
                     "tv: 0 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "radio: 0 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"});

    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        const listexport::ListDiff d = listexport::compareLists(*c.a, *c.b, c.tables);
        EXPECT_EQ(d.identical(), c.identical);
        EXPECT_EQ(listexport::diffText(d, true), c.text + c.rest);
        // Without --moves the "> " lines go, the counts stay.
        std::string withoutMoves;
        // Lines starting with "> " are dropped; every expected line must end in a newline for find
        // to give the next start.
        for (std::size_t at = 0; at < c.text.size();) {
            const std::size_t end = c.text.find('\n', at) + 1;
            if (c.text.compare(at, 2, "> ") != 0)
                withoutMoves += c.text.substr(at, end - at);
            at = end;
        }
        EXPECT_EQ(listexport::diffText(d, false), withoutMoves + c.rest);
    }
}

// The moves reported are the fewest that explain the new order: the paired
// services minus a longest common subsequence, found here by the literal
// quadratic table.
std::size_t lcsLength(const std::vector<int>& a, const std::vector<int>& b) {
    // t[i][j] is the common subsequence length of the first i of a and first j of b; for {1,2,3}
    // and {2,1,3} it ends at 2.
    std::vector<std::vector<std::size_t>> t(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
    return t[a.size()][b.size()];
}

// Random lists of 1 to 40 services with about a fifth removed, three swaps and one added service
// are checked against the subsequence bound.
TEST(ListDiff, MovesAreTheFewestThatExplainTheOrder) {
    std::mt19937 rng(25);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(rng() % 40);
        std::vector<int> ids(static_cast<std::size_t>(n));
        std::iota(ids.begin(), ids.end(), 1);
        std::vector<int> a = ids;
        std::vector<int> b;
        for (int id : ids)
            if (rng() % 5 != 0) // some removed
                b.push_back(id);
        for (int k = 0; k < 3; ++k) // a few moved
            if (b.size() > 1)
                std::swap(b[rng() % b.size()], b[rng() % b.size()]);
        // The added id 1000 + round exceeds any id up to 40, so it is never paired.
        b.push_back(1000 + round); // one added
        const auto svcs = [](const std::vector<int>& v) {
            std::vector<Svc> out;
            for (int id : v)
                out.push_back({std::string("S").append(std::to_string(id)), static_cast<std::uint16_t>(id)});
            return out;
        };
        const auto d = listexport::compareLists(*list(svcs(a)), *list(svcs(b)), TableChoice::Tv);
        std::vector<int> pairedA;
        for (int id : a)
            if (std::ranges::find(b, id) != b.end())
                pairedA.push_back(id);
        // tables[0] is the TV table.
        ASSERT_EQ(d.tables[0].inBoth, pairedA.size());
        EXPECT_EQ(d.tables[0].moved, pairedA.size() - lcsLength(pairedA, b)) << "round " << round;
        EXPECT_EQ(d.tables[0].onlyInB, 1u);
    }
}

// The fewest moves over the services that changed nothing, and among those
// the ones that keep most numbers, against every subset of the pairs.
TEST(ListDiff, MovesAgainstEveryOrderedSubset) {
    // With 1 to 8 services, at most 256 subsets are tried to find the longest chain of unchanged
    // services in order, then the one keeping most numbers.
    std::mt19937 rng(34);
    for (int round = 0; round < 300; ++round) {
        const std::size_t n = 1 + rng() % 8;
        std::vector<int> ids(n);
        std::iota(ids.begin(), ids.end(), 1);
        std::vector<int> b = ids;
        std::shuffle(b.begin(), b.end(), rng);
        std::vector<bool> changed(n + 1, false);
        for (std::size_t k = 1; k <= n; ++k)
            changed[k] = rng() % 4 == 0;
        std::vector<Svc> svcA, svcB;
        // Appended, not "S" + string: GCC 12 at -O3 misreads that as an overlap.
        const auto name = [](int id) { return std::string("S").append(std::to_string(id)); };
        for (int id : ids)
            svcA.push_back({name(id), static_cast<std::uint16_t>(id)});
        for (int id : b)
            svcB.push_back({name(id), static_cast<std::uint16_t>(id), 0,
                            static_cast<std::uint16_t>(changed[static_cast<std::size_t>(id)] ? 0x1000 : 0)});
        // Unchanged ids with their positions in A (id - 1) and in B.
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        for (std::size_t j = 0; j < n; ++j)
            if (!changed[static_cast<std::size_t>(b[j])])
                pairs.emplace_back(static_cast<std::size_t>(b[j] - 1), j);
        // Sorted by A position, a subset is in order exactly when its B positions rise.
        std::ranges::sort(pairs);
        std::size_t bestSize = 0, bestSame = 0;
        for (unsigned mask = 0; mask < (1u << pairs.size()); ++mask) {
            std::size_t size = 0, same = 0, lastB = 0;
            bool ordered = true;
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                if (!(mask >> k & 1u))
                    continue;
                ordered = ordered && (size == 0 || pairs[k].second > lastB);
                lastB = pairs[k].second;
                ++size;
                same += pairs[k].first == pairs[k].second;
            }
            // The pair compare prefers a larger chain first, then more services keeping their
            // number.
            if (ordered && std::pair(size, same) > std::pair(bestSize, bestSame))
                std::tie(bestSize, bestSame) = std::pair(size, same);
        }
        std::size_t sameUnchanged = 0;
        for (const auto& [pa, pb] : pairs)
            sameUnchanged += pa == pb;

        const auto d = listexport::compareLists(*list(svcA), *list(svcB), TableChoice::Tv);
        const auto& t = d.tables[0];
        SCOPED_TRACE(round);
        EXPECT_EQ(t.changed, n - pairs.size());
        // Unchanged services outside the best chain are the moves.
        EXPECT_EQ(t.moved, pairs.size() - bestSize);
        std::size_t movedInPlace = 0;
        for (const auto& e : t.entries)
            movedInPlace += e.kind == listexport::DiffEntry::Kind::Moved && e.positionA == e.positionB;
        // Number-keepers reported moved are those the best chain could not hold.
        EXPECT_EQ(movedInPlace, sameUnchanged - bestSame);
    }
}

// Two services swapped, neither keeping its number: either could be the one
// that moved. The later run stays in order, so the earlier service is named.
TEST(ListDiff, OnATieTheEarlierServiceIsTheOneMoved) {
    // The expected line shows One, the earlier service, as the one moved.
    const auto d = listexport::compareLists(*list({{"One", 1}, {"Two", 2}}), *list({{"Two", 2}, {"One", 1}}),
                                            TableChoice::Tv);
    const std::string text = listexport::diffText(d, true);
    EXPECT_EQ(d.tables[0].moved, 1u);
    EXPECT_NE(text.find("\n> tv 1 -> 2. One\n"), std::string::npos) << text;
}

// Only the C0 and C1 controls, DEL and the backslash are escaped: a
// no-break space or a Turkish letter stays as it is.
TEST(ListDiff, ReportNamesEscapeControlsOnly) {
    // The UTF-8 forms of U+0080 and U+009F are escaped as their code points, while U+00A0 and ç
    // pass through.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xC2\xA0"
         "b",
         "a\xC2\xA0"
         "b"},                              // U+00A0 no-break space
        {"\xC2\x80\xC2\x9F", "\\x80\\x9F"}, // U+0080, U+009F
        {"\xC3\xA7"
         "ay",
         "\xC3\xA7"
         "ay"}, // ç
        {"\x1F\x7F\\", "\\x1F\\x7F\\\\"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(listexport::reportName(in), out) << in;
}

// A transponder that differs only in its receiver mode is a difference.
TEST(ListDiff, ATransponderModeAloneIsADifference) {
    auto a = list({{"One", 1}});
    auto b = list({{"One", 1}});
    // Transponder 2's mode is flipped with xor 1, leaving every other field equal.
    b->satellite(0).transponder(2).setTpMode(a->satellite(0).transponder(2).tpMode() ^ 1u);
    const auto d = listexport::compareLists(*a, *b, TableChoice::Both);
    EXPECT_FALSE(d.identical());
    EXPECT_EQ(d.transponders.changed, 1u);
    EXPECT_NE(listexport::diffText(d, false).find(": mode "), std::string::npos)
        << listexport::diffText(d, false);
}

// Control characters and backslashes in names, on every kind of line.
TEST(ListDiff, NamesKeepEachReportLineOneLine) {
    // rawName stores the given bytes as the name, controls included, including a lone 0x81 that is
    // reported as \x81.
    auto a = test::LoadedDocBuilder()
                 .satellite("Sat", 1)
                 .tv("x", 0, 0)
                 .rawName(kTv, 0, {'A', 0x0A, 'B', '\\', 0x0D})
                 .tv("y", 0, 0)
                 .rawName(kTv, 1, {'G', 'o', 'n', 'e', 0x09, 0x81, 0x7F})
                 .group("F\x01", {})
                 .build();
    auto b = test::LoadedDocBuilder()
                 .satellite("Sat", 1)
                 .tv("x", 0, 0)
                 .rawName(kTv, 0, {'A', '\\', 'n', 'B'})
                 .build();
    const auto d = listexport::compareLists(*a, *b, TableChoice::Tv);
    EXPECT_EQ(listexport::diffText(d, true),
              "tv: 1 in both, 1 only in A, 0 only in B, 0 moved, 1 changed\n"
              "- tv 2. Gone\\x09\\x81\\x7F\n"
              "~ tv 1 -> 1. A\\x0AB\\\\\\x0D: name \"A\\x0AB\\\\\\x0D\" -> \"A\\\\nB\"\n"
              "favourites: 0 in both, 1 only in A, 0 only in B, 0 changed\n"
              "- favourites 1. F\\x01\n"
              "satellites: 1 in both, 0 only in A, 0 only in B, 0 changed\n"
              "transponders: 1 in both, 0 only in A, 0 only in B, 0 changed\n");
}

// Groups by name with their entries added, removed and reordered;
// satellites by name with their LNB settings; transponders by satellite,
// frequency and polarisation.
TEST(ListDiff, FavouritesSatellitesAndTransponders) {
    using B = test::LoadedDocBuilder;
    auto a = B().satellite("Astra", 3)
                 .satellite("Hotbird", 1)
                 .tv("One", 0, 0)
                 .tv("Two", 0, 1)
                 .tv("Three", 0, 0)
                 .radio("Radyo", 0, 0)
                 .group("Haber", {{kTv, 0}, {kTv, 1}, {kTv, 2}, {kRadio, 0}})
                 .group("Spor", {{kTv, 1}})
                 .group("Film", {})
                 .group("Eski", {})
                 .lnb(0, 0, 1, B::loWord(9750, true, false), 10600)
                 .build();
    // Astra's third transponder (no service uses it) at another symbol rate,
    // its LNB on another low oscillator; Hotbird gone, Eutelsat new. One is
    // gone from the TV table, Four is new, Three comes before Two in the
    // table and after the radio service in Haber, and Haber moved last.
    auto b = B().satellite("Astra", 3)
                 .satellite("Eutelsat", 1)
                 .tv("Three", 0, 0)
                 .tv("Two", 0, 1)
                 .tv("Four", 0, 1)
                 .radio("Radyo", 0, 0)
                 .group("Spor", {{kTv, 1}})
                 .group("Film", {})
                 .group("Haber", {{kTv, 0}, {kTv, 1}, {kRadio, 0}, {kTv, 2}})
                 .group("Yeni", {})
                 .lnb(0, 0, 1, B::loWord(9700, true, false), 10600)
                 .build();
    // These ids keep Three and Two paired with A's services and make Four new, as the expected
    // report shows.
    putU16(serviceBytes(*b, kTv, 0) + 4, 102); // each keeps its service id
    putU16(serviceBytes(*b, kTv, 1) + 4, 101);
    putU16(serviceBytes(*b, kTv, 2) + 4, 300);
    // Byte 4 of the third transponder entry is its symbol rate, changed from 27500 to 30000.
    putU16(test::satelliteBytes(*b, 0) + 42 + 8 * 2 + 4, 30000);

    const auto d = listexport::compareLists(*a, *b, TableChoice::Both);
    EXPECT_FALSE(d.identical());
    EXPECT_EQ(listexport::diffText(d, true),
              "tv: 2 in both, 1 only in A, 1 only in B, 1 moved, 0 changed\n"
              "- tv 1. One\n"
              "+ tv 3. Four\n"
              "> tv 3 -> 1. Three\n"
              "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
              "favourites: 3 in both, 1 only in A, 1 only in B, 1 changed\n"
              "- favourites 4. Eski\n"
              "+ favourites 4. Yeni\n"
              "~ favourites 1 -> 3. Haber: moved, added tv 3 \"Four\", removed tv 1 \"One\", reordered tv 3 "
              "\"Three\"\n"
              "satellites: 1 in both, 1 only in A, 1 only in B, 1 changed\n"
              "- satellites 2. Hotbird\n"
              "+ satellites 2. Eutelsat\n"
              "~ satellites 1 -> 1. Astra: lnb1.lo_low 9750 -> 9700\n"
              "transponders: 3 in both, 1 only in A, 1 only in B, 1 changed\n"
              "- transponders 2:1. Hotbird 10700 H\n"
              "+ transponders 2:1. Eutelsat 10700 H\n"
              "~ transponders 1:3 -> 1:3. Astra 10720 H: symbol_rate 27500 -> 30000\n");

    // Only the sections differ: still not the same.
    auto c = B().satellite("Astra", 1).tv("One", 0, 0).group("G", {{kTv, 0}}).build();
    // c and e differ only in group G's entries, which alone must make the verdict false.
    auto e = B().satellite("Astra", 1).tv("One", 0, 0).group("G", {}).build();
    EXPECT_FALSE(listexport::compareLists(*c, *e, TableChoice::Both).identical());
}

} // namespace
} // namespace tovanel
