// Reordering a list like a reference list: which services match, the order
// that results, the flags and favourite groups taken over, and the
// references that follow their services.
#include "database/reorder.h"
#include "database/servicetable.h"
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "imagebuilder.h"
#include "randomdb.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using test::layGroup;
using test::makeDoc;
using test::putU16;

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// A service as a fixture gives it: where it is received and what it is
// called. rawSat/rawTp put indices outside the tables into the record.
struct Svc {
    std::string name;
    std::string sat;
    std::uint16_t freq = 11000;
    std::uint16_t sid = 1;
    char pol = 'H';
    std::uint16_t flags = 0;
    // When zero or more, build writes this satellite index unchanged, lays no transponder for the
    // service and leaves its transponder index 0 unless rawTp is also set. The fixtures use values
    // such as 200, 255 or 1 that lie past their satellite lists.
    int rawSat = -1;
    // When zero or more, this replaces whatever transponder index build found or laid. A service
    // on a listed satellite can then point past that satellite's transponders, as 9 and 4095 do in
    // the fixtures.
    int rawTp = -1;
};

// The order of sats gives each satellite its index in the built document, and the order of tv and
// radio gives each service its position, which the expected orders are written against.
struct List {
    std::vector<std::string> sats = {};
    std::vector<Svc> tv = {};
    std::vector<Svc> radio = {};
};

// Lays the list byte by byte: satellites in order, each with the distinct
// transponders its services use, then the services.
std::unique_ptr<CTovanelDoc> build(const List& list) {
    auto doc = makeDoc();
    doc->setModelCode(1000);
    // Satellites are laid at the indices they have in sats, so one name can sit at different
    // indices in two fixtures, as in the case with satellites in another order.
    for (std::size_t s = 0; s < list.sats.size(); ++s)
        test::laySatellite(*doc, s, list.sats[s], 0);
    if (list.sats.size() < layout::kSatelliteSlots)
        test::laySatellite(*doc, list.sats.size(), "", 0);
    doc->setSatelliteCount(list.sats.size());

    // Returns the index of a transponder with this frequency and polarisation on the satellite,
    // adding one when none exists. The count sits little-endian in the satellite's first two
    // bytes, and 8-byte records start at offset 42. Two Astra services on 11000 H share index 0,
    // while 11000 V gets the next free index.
    auto transponder = [&](std::size_t sat, std::uint16_t freq, char pol) -> std::uint16_t {
        std::uint8_t* s = test::satelliteBytes(*doc, sat);
        const std::uint16_t count = static_cast<std::uint16_t>(s[0] | s[1] << 8);
        // Only 'H' sets the polarity bit; any other letter is laid as 0, and the loop compares
        // this with bit 0 of each record's second byte.
        const std::uint8_t polarity = pol == 'H' ? 1 : 0;
        for (std::uint16_t t = 0; t < count; ++t) {
            const std::uint8_t* tp = s + 42 + 8 * t;
            if ((tp[1] & 1) == polarity && (tp[2] | tp[3] << 8) == freq)
                return t;
        }
        // A new record carries the satellite index, the polarity bit, the frequency and the fixed
        // value 27500. Only then is the count raised, so the returned index is the old count.
        std::uint8_t* tp = s + 42 + 8 * count;
        tp[0] = static_cast<std::uint8_t>(sat);
        tp[1] = polarity;
        putU16(tp + 2, freq);
        putU16(tp + 4, 27500);
        putU16(s, static_cast<std::uint16_t>(count + 1));
        return count;
    };
    // TV services are laid before radio ones through the same lookup, so a radio service on an
    // already used frequency and polarisation reuses that transponder, as R does with A's in the
    // follow fixture.
    for (const ServiceKind kind : {kTv, kRadio}) {
        const auto& services = kind == kTv ? list.tv : list.radio;
        for (std::size_t i = 0; i < services.size(); ++i) {
            const Svc& v = services[i];
            std::uint8_t sat = 0;
            std::uint16_t tp = 0;
            if (v.rawSat >= 0) {
                sat = static_cast<std::uint8_t>(v.rawSat);
            } else {
                // The satellite index is the position of the service's satellite name in sats; the
                // fixtures only name satellites that are listed.
                const auto it = std::ranges::find(list.sats, v.sat);
                sat = static_cast<std::uint8_t>(it - list.sats.begin());
                tp = transponder(sat, v.freq, v.pol);
            }
            // rawTp is applied after the lookup, so it overrides an index for which the lookup may
            // already have laid a transponder.
            if (v.rawTp >= 0)
                tp = static_cast<std::uint16_t>(v.rawTp);
            test::layService(*doc, kind, i, v.name, sat, tp, v.flags);
            // The service id goes into the two bytes at offset 4 after layService has written the
            // record, so layService cannot overwrite it.
            putU16(test::serviceBytes(*doc, kind, i) + 4, v.sid);
        }
        // Each table's count is set once, after all its records are laid.
        doc->setServiceCount(kind, static_cast<std::uint16_t>(services.size()));
    }
    doc->setHasData(true);
    return doc;
}

// Joins a table's names with single spaces in table order, giving an empty string for an empty
// table, so an expected order can be compared as one string such as "D B E A C".
std::string names(const CTovanelDoc& doc, ServiceKind kind) {
    std::string out;
    for (std::size_t i = 0; i < doc.serviceCount(kind); ++i) {
        if (!out.empty())
            out += ' ';
        out += doc.service(kind, i).name();
    }
    return out;
}

// Builds a separate document with the same bytes. Besides the image, it sets the model code and
// the satellite and service counts from the source and marks it as holding data, so reorderLike
// sees the same list through both.
std::unique_ptr<CTovanelDoc> copyOf(const CTovanelDoc& from) {
    auto doc = makeDoc();
    doc->image() = from.image();
    doc->setModelCode(from.m_modelCode);
    doc->setSatelliteCount(from.satelliteCount());
    doc->setServiceCount(kTv, from.serviceCount(kTv));
    doc->setServiceCount(kRadio, from.serviceCount(kRadio));
    doc->setHasData(true);
    return doc;
}

// One matching fixture. kind selects the table whose order and counts are checked, matched counts
// every reference service found, and byName counts how many of those were found by name.
struct MatchCase {
    const char* what;
    ServiceKind kind;
    List current;
    List reference;
    std::string order; // names of the current table afterwards
    std::size_t matched;
    std::size_t byName;
};

// Reference services are named apart from the current ones (an "r" in
// front) wherever only the key may match.
const std::vector<MatchCase>& matchCases() {
    // Tie-break case traced: every service has id 7 on Astra. r1 at 11000 is 2, 1, 1 and 4 away
    // from P, Q, R and S, and takes Q, the lower position of the two at 1. r2 then takes R, r3
    // takes P at 2, and S, 4 away from all, stays unmatched at the end.
    static const std::vector<MatchCase> cases = {
        {"a pure permutation is restored exactly",
         kTv,
         {{"Astra"},
          {{"A", "Astra", 11000, 1},
           {"B", "Astra", 11010, 2},
           {"C", "Astra", 11020, 3},
           {"D", "Astra", 11030, 4},
           {"E", "Astra", 11040, 5}}},
         {{"Astra"},
          {{"rD", "Astra", 11030, 4},
           {"rB", "Astra", 11010, 2},
           {"rE", "Astra", 11040, 5},
           {"rA", "Astra", 11000, 1},
           {"rC", "Astra", 11020, 3}}},
         "D B E A C",
         5,
         0},
        {"dropped services are not found, new ones go to the end in scan order",
         kTv,
         {{"Astra"},
          {{"A", "Astra", 11000, 1},
           {"B", "Astra", 11010, 2},
           {"C", "Astra", 11020, 3},
           {"D", "Astra", 11030, 4},
           {"E", "Astra", 11040, 5},
           {"F", "Astra", 11050, 6}}},
         {{"Astra"},
          {{"rC", "Astra", 11020, 3},
           {"rX", "Astra", 11060, 9},
           {"rA", "Astra", 11000, 1},
           {"rE", "Astra", 11040, 5}}},
         "C A E B D F",
         3,
         0},
        {"frequencies 3 MHz apart match, 4 MHz apart do not",
         kTv,
         {{"Astra"},
          {{"A", "Astra", 11003, 1},
           {"B", "Astra", 10997, 2},
           {"C", "Astra", 11004, 3},
           {"D", "Astra", 10996, 4}}},
         {{"Astra"},
          {{"rD", "Astra", 11000, 4},
           {"rC", "Astra", 11000, 3},
           {"rB", "Astra", 11000, 2},
           {"rA", "Astra", 11000, 1}}},
         "B A C D",
         2,
         0},
        {"the smallest difference wins, then the lower position",
         kTv,
         {{"Astra"},
          {{"P", "Astra", 11002, 7},
           {"Q", "Astra", 10999, 7},
           {"R", "Astra", 11001, 7},
           {"S", "Astra", 11004, 7}}},
         {{"Astra"}, {{"r1", "Astra", 11000, 7}, {"r2", "Astra", 11000, 7}, {"r3", "Astra", 11000, 7}}},
         "Q R P S",
         3,
         0},
        {"the same id on two satellites",
         kTv,
         {{"Astra", "Hotbird"}, {{"A", "Astra", 11000, 5}, {"B", "Hotbird", 11000, 5}}},
         {{"Astra", "Hotbird"}, {{"rB", "Hotbird", 11000, 5}, {"rA", "Astra", 11000, 5}}},
         "B A",
         2,
         0},
        {"satellites in another order in the two files",
         kTv,
         {{"Astra", "Hotbird", "Turksat"},
          {{"A", "Turksat", 11000, 1}, {"B", "Astra", 11000, 1}, {"C", "Hotbird", 11000, 1}}},
         {{"Hotbird", "Turksat", "Astra"},
          {{"rC", "Hotbird", 11000, 1}, {"rB", "Astra", 11000, 1}, {"rA", "Turksat", 11000, 1}}},
         "C B A",
         3,
         0},
        {"satellite names compare byte for byte; polarisation must agree",
         kTv,
         {{"Astra"}, {{"A", "Astra", 11000, 1}, {"B", "Astra", 11010, 2, 'V'}, {"C", "Astra", 11020, 3}}},
         {{"ASTRA", "Astra"},
          {{"rC", "Astra", 11020, 3}, {"rA", "ASTRA", 11000, 1}, {"rB", "Astra", 11010, 2, 'H'}}},
         "C A B",
         1,
         0},
        {"a name matches only when it is unique among the unmatched of both lists",
         kTv,
         {{"Astra"},
          {{"News", "Astra", 11000, 1},
           {"Sport", "Astra", 11000, 2},
           {"Sport", "Astra", 11000, 3},
           {"Music", "Astra", 11000, 4},
           {"Film", "Astra", 11000, 5},
           {"news", "Astra", 11000, 6}}},
         {{"Astra"},
          {{"Film", "Astra", 11000, 95},
           {"Sport", "Astra", 11000, 92},
           {"News", "Astra", 11000, 91},
           {"Music", "Astra", 11000, 94},
           {"Music", "Astra", 11000, 96}}},
         "Film News Sport Sport Music news",
         2,
         2},
        {"a key match comes before a name match",
         kTv,
         {{"Astra"}, {{"X", "Astra", 11000, 1}, {"Y", "Astra", 11010, 2}}},
         {{"Astra"}, {{"Y", "Astra", 11000, 1}}},
         "X Y",
         1,
         0},
        {"indices outside the current tables never match by key",
         kTv,
         {{"Astra"},
          {{"Alpha", "", 11000, 1, 'H', 0, 200},
           {"Beta", "Astra", 11010, 2, 'H', 0, -1, 9},
           {"Gamma", "Astra", 11020, 3},
           {"Delta", "", 11030, 4, 'H', 0, 1}}},
         {{"Astra"},
          {{"rG", "Astra", 11020, 3},
           {"Alpha", "Astra", 11000, 1},
           {"rB", "Astra", 11010, 2},
           {"rD", "Astra", 11030, 4}}},
         "Gamma Alpha Beta Delta",
         2,
         1},
        {"indices outside the reference tables never match by key",
         kTv,
         {{"Astra"},
          {{"Alpha", "Astra", 11000, 1}, {"Beta", "Astra", 11010, 2}, {"Gamma", "Astra", 11020, 3}}},
         {{"Astra"},
          {{"rA", "Astra", 11000, 1, 'H', 0, -1, 4095},
           {"Beta", "", 11010, 2, 'H', 0, 255},
           {"rG", "", 11020, 3, 'H', 0, 1}}},
         "Beta Alpha Gamma",
         1,
         1},
        {"the example of the documentation",
         kTv,
         {{"Turksat"},
          {{"Film", "Turksat", 10970, 1, 'H', 0x4000},
           {"Spor", "Turksat", 11054, 2, 'V'},
           {"Çocuk TV", "Turksat", 11096, 3},
           {"Haber", "Turksat", 11014, 4},
           {"Belgesel", "Turksat", 11500, 7}}},
         {{"Turksat"},
          {{"Haber", "Turksat", 11012, 4, 'H', 0x1000},
           {"Spor", "Turksat", 11054, 2, 'V'},
           {"Film", "Turksat", 10970, 1, 'H', 0x2000},
           {"Müzik", "Turksat", 12130, 9},
           {"Çocuk", "Turksat", 11096, 3}}},
         "Haber Spor Film Çocuk TV Belgesel",
         4,
         0},
        {"the radio table is matched on its own",
         kRadio,
         {{"Astra"}, {}, {{"A", "Astra", 11000, 1}, {"B", "Astra", 11010, 2}, {"C", "Astra", 11020, 3}}},
         {{"Astra"}, {{"rA", "Astra", 11000, 1}}, {{"rC", "Astra", 11020, 3}, {"rA", "Astra", 11000, 1}}},
         "C A B",
         2,
         0},
    };
    return cases;
}

// Each case builds both lists afresh and reorders with default options, so no case sees another's
// changes; the current and reference counts must equal the sizes of the fixture's tables of that
// kind.
TEST(Reorder, MatchesAndOrdersEachFixture) {
    for (const MatchCase& c : matchCases()) {
        SCOPED_TRACE(c.what);
        auto current = build(c.current);
        const auto reference = build(c.reference);
        // In the name case no key matches because the ids differ. Film and News are unique in both
        // lists, Sport is doubled in the current list and Music in the reference, and "news"
        // differs from "News" in case. The result is Film News, then the four unmatched in scan
        // order.
        const ReorderResult r = reorderLike(*current, *reference, {});
        // In the frequency case the reference runs rD rC rB rA, all at 11000. Only B (3 below) and
        // A (3 above) are close enough, so they lead in reference order, and C and D, 4 away,
        // follow in scan order.
        EXPECT_EQ(names(*current, c.kind), c.order);
        const ReorderCounts& counts = c.kind == kTv ? r.tv : r.radio;
        // In the case with indices outside the current tables, rG finds Gamma by key and Alpha is
        // found by name. Beta, with transponder 9, and Delta, on satellite 1 of a one-satellite
        // list, keep their scan order at the end: 2 matched, 1 of them by name.
        EXPECT_EQ(counts.matched, c.matched);
        EXPECT_EQ(counts.byName, c.byName);
        EXPECT_EQ(counts.current, (c.kind == kTv ? c.current.tv : c.current.radio).size());
        EXPECT_EQ(counts.reference, (c.kind == kTv ? c.reference.tv : c.reference.radio).size());
    }
}

TEST(Reorder, SummaryLine) {
    // The expected text fits the values being current 840, reference 847, matched 812 and by name
    // 17: new is 840 − 812 = 28, and not found is 847 − 812 = 35.
    ReorderCounts c{840, 847, 812, 17};
    EXPECT_EQ(reorderSummaryLine(kTv, c),
              "tv: 812 of 840 matched (17 by name), 28 new, 35 of the reference not found");
    // All-zero counts still print every part of the line, with zeros.
    EXPECT_EQ(reorderSummaryLine(kRadio, ReorderCounts{}),
              "radio: 0 of 0 matched (0 by name), 0 new, 0 of the reference not found");
}

// Current list A B C D (NVOD value 1..4); reference order D B A, C gone.
struct FollowFixture {
    // The upper flag bits differ per service so the tests can tell which bits come from the
    // reference: A has 0x4000, B 0x1000, C 0x3000 and D none. Radio R shares A's transponder.
    std::unique_ptr<CTovanelDoc> current = build({{"Astra"},
                                                  {{"A", "Astra", 11000, 1, 'H', 0x4000},
                                                   {"B", "Astra", 11010, 2, 'H', 0x1000},
                                                   {"C", "Astra", 11020, 3, 'H', 0x3000},
                                                   {"D", "Astra", 11030, 4}},
                                                  {{"R", "Astra", 11000, 1}, {"S", "Astra", 11010, 2}}});
    // Reference TV order rD rB rA leaves C unmatched, so the current order should become D B A C.
    // In radio, rS finds S and rX (11050, id 9) is found nowhere, giving S R.
    std::unique_ptr<CTovanelDoc> reference = build({{"Astra"},
                                                    {{"rD", "Astra", 11030, 4, 'H', 0x2000},
                                                     {"rB", "Astra", 11010, 2},
                                                     {"rA", "Astra", 11000, 1, 'H', 0x3000}},
                                                    {{"rS", "Astra", 11010, 2}, {"rX", "Astra", 11050, 9}}});
    FollowFixture() {
        // NVOD values 1 to 4 mark A to D, so the test can see each service's NVOD entry move with
        // it.
        for (std::size_t i = 0; i < 4; ++i)
            current->nvod(kTv, i).setNvodValue(static_cast<std::uint8_t>(i + 1));
        current->systemSettings().setCurrentTvIndex(2); // C
        current->systemSettings().setAltTvIndex(1);
        current->systemSettings().setCurrentRadioIndex(1); // S
        current->extraSettings().setTvServiceNumber(4);    // D
        // Group Mine holds C, A and radio S, so after D B A C and S R its entries should read 3, 2
        // and 0.
        layGroup(*current, 0, "Mine", {{kTv, 2}, {kTv, 0}, {kRadio, 1}});
        current->systemSettings().setFavoriteGroupCount(1);
        current->systemSettings().setCurrentFavoriteGroup(0);
        // The reference's groups: rA and the dropped rX, the lost rX alone,
        // and one empty group.
        layGroup(*reference, 0, "Sport", {{kTv, 2}, {kRadio, 1}, {kRadio, 0}, {kTv, 0}});
        layGroup(*reference, 1, "Gone", {{kRadio, 1}});
        layGroup(*reference, 2, "Later", {});
        // Three groups are counted, so the empty third one is taken over as well when the
        // reference's groups are used.
        reference->systemSettings().setFavoriteGroupCount(3);
    }
};

TEST(Reorder, ReferencesFollowTheirServices) {
    FollowFixture f;
    // The expectations below show that these options reorder both tables and keep the current
    // favourite groups instead of taking the reference's.
    reorderLike(*f.current, *f.reference, {true, true, true});
    EXPECT_EQ(names(*f.current, kTv), "D B A C");
    EXPECT_EQ(names(*f.current, kRadio), "S R");
    const std::uint8_t nvods[] = {4, 2, 1, 3};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(f.current->nvod(kTv, i).nvodValue(), nvods[i]) << i;
    const ConstSystemSettings settings = std::as_const(*f.current).systemSettings();
    // C moves from position 2 to 3 in D B A C.
    EXPECT_EQ(settings.currentTvIndex(), 3);
    EXPECT_EQ(settings.altTvIndex(), 1); // a reorder is a move, not an insertion
    // S moves from position 1 to 0 in S R.
    EXPECT_EQ(settings.currentRadioIndex(), 0);
    // The number 4 named D, the fourth service, and D is now first, so it becomes 1: this number
    // counts from 1.
    EXPECT_EQ(f.current->extraSettings().tvServiceNumber(), 1);
    // --keep-favourites: the current group stays, its entries follow.
    const ConstFavoriteGroup g = std::as_const(*f.current).favoriteGroup(0);
    EXPECT_EQ(g.name(), "Mine");
    ASSERT_EQ(g.entryCount(), 3);
    EXPECT_EQ(g.entry(0), 3);
    EXPECT_EQ(g.entry(1), 2);
    EXPECT_EQ(g.entry(2), 0);
    EXPECT_EQ(settings.favoriteGroupCount(), 1);
    EXPECT_EQ(settings.currentFavoriteGroup(), 0);
}

TEST(Reorder, MatchedServicesTakeSkipAndLockedOnly) {
    FollowFixture f;
    // Default options; only the marks, transponders and ids of the reordered TV services are
    // checked here.
    reorderLike(*f.current, *f.reference, {});
    // D B A C: D locked from the reference, B loses its skip, A skip and
    // locked but still scrambled as scanned; C matched nothing and keeps its own.
    const std::uint16_t flags[] = {0x2000, 0x0000, 0x7000, 0x3000};
    // build gave A, B, C and D transponders 0 to 3 in scan order, each having its own frequency,
    // so the expected indices are those of D B A C.
    const unsigned transponders[] = {3, 1, 0, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        const ConstService s = std::as_const(*f.current).service(kTv, i);
        EXPECT_EQ(s.tpAndFlags() & 0xF000, flags[i]) << s.name();
        EXPECT_EQ(s.tpIndex(), transponders[i]) << s.name(); // as scanned
    }
    // D keeps its scanned id 4 at its new first place.
    EXPECT_EQ(std::as_const(*f.current).service(kTv, 0).serviceId(), 4);
}

TEST(Reorder, FavouriteGroupsBecomeTheReferencesMapped) {
    FollowFixture f;
    // The reference's current group, 0, is expected to become the current list's.
    f.reference->systemSettings().setCurrentFavoriteGroup(0);
    reorderLike(*f.current, *f.reference, {});
    const CTovanelDoc& doc = *f.current;
    // All three reference groups are taken over, including the two that end up empty.
    EXPECT_EQ(doc.systemSettings().favoriteGroupCount(), 3);
    EXPECT_EQ(doc.systemSettings().currentFavoriteGroup(), 0);
    const ConstFavoriteGroup sport = doc.favoriteGroup(0);
    EXPECT_EQ(sport.name(), "Sport");
    // rA -> A at 2, rX dropped, rS -> S at 0, rD -> D at 0.
    ASSERT_EQ(sport.entryCount(), 3);
    // Kind 0 is a TV entry and 1 a radio entry; each entry is the service's position in its table
    // after the reorder.
    EXPECT_EQ(sport.kind(0), 0);
    EXPECT_EQ(sport.entry(0), 2);
    EXPECT_EQ(sport.kind(1), 1);
    EXPECT_EQ(sport.entry(1), 0);
    EXPECT_EQ(sport.kind(2), 0);
    EXPECT_EQ(sport.entry(2), 0);
    // Gone keeps its name although its only entry, rX, was dropped.
    EXPECT_EQ(doc.favoriteGroup(1).name(), "Gone");
    EXPECT_EQ(doc.favoriteGroup(1).entryCount(), 0);
    EXPECT_EQ(doc.favoriteGroup(2).name(), "Later");
    EXPECT_EQ(doc.favoriteGroup(2).entryCount(), 0);
}

TEST(Reorder, CurrentGroupLeftEmptyIsNoLongerCurrent) {
    for (const std::uint8_t current : {1, 2}) {
        FollowFixture f;
        f.reference->systemSettings().setCurrentFavoriteGroup(current);
        // Group 1 is emptied by the mapping and stops being current, shown as 255. Group 2,
        // already empty in the reference, stays current, so only a group the mapping empties is
        // given up.
        reorderLike(*f.current, *f.reference, {});
        // Group 1 lost its only entry; group 2 was empty in the reference.
        EXPECT_EQ(f.current->systemSettings().currentFavoriteGroup(), current == 1 ? 255 : 2);
    }
}

TEST(Reorder, OneTableLeavesTheOtherInPlaceButMapsItsFavourites) {
    FollowFixture f;
    // Copies the two radio records, R and S, byte for byte before the reorder.
    const auto radioBefore =
        std::vector<std::uint8_t>(test::serviceBytes(*f.current, kRadio, 0),
                                  test::serviceBytes(*f.current, kRadio, 0) + 2 * layout::kRadioServiceSize);
    // Only the TV table is reordered with these options. The favourite groups are still the
    // reference's, mapped to where the services stand.
    const ReorderResult r = reorderLike(*f.current, *f.reference, {true, false, false});
    EXPECT_EQ(names(*f.current, kTv), "D B A C");
    EXPECT_TRUE(
        std::equal(radioBefore.begin(), radioBefore.end(), test::serviceBytes(*f.current, kRadio, 0)));
    EXPECT_EQ(r.radio.matched, 0u); // not reordered, so not reported
    const ConstFavoriteGroup sport = std::as_const(*f.current).favoriteGroup(0);
    ASSERT_EQ(sport.entryCount(), 3);
    EXPECT_EQ(sport.kind(1), 1);
    EXPECT_EQ(sport.entry(1), 1); // rS is S, still at 1
}

TEST(Reorder, ListAppliedToItselfChangesNothing) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Each random list has 120 TV and 60 radio services, as the expected match counts assume.
        auto doc = test::makeRandomDb({1000, 6, 120, 60, 4}, seed);
        const auto before = doc->image();
        // The same document is current and reference, so every service must match its own record
        // and the image must come back identical byte for byte.
        const ReorderResult r = reorderLike(*doc, *doc, {});
        EXPECT_EQ(r.tv.matched, 120u);
        EXPECT_EQ(r.radio.matched, 60u);
        EXPECT_TRUE(doc->image() == before);
    }
}

TEST(Reorder, ShuffledCopyGivesBackItsOrder) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        auto doc = test::makeRandomDb({1000, 6, 120, 60, 4}, seed);
        // Some services the key cannot find, with names of their own.
        std::mt19937 rng(seed);
        // i runs 0, 17, …, 119, so 8 TV services change. copyOf is taken afterwards, so both lists
        // share the change, and those 8 can only be found by their unique names, which byName
        // expects.
        for (std::size_t i = 0; i < 120; i += 17) {
            test::serviceBytes(*doc, kTv, i)[0] = 250;
            doc->service(kTv, i).setName("odd " + std::to_string(i));
        }
        auto shuffled = copyOf(*doc);
        for (const ServiceKind kind : {kTv, kRadio}) {
            std::vector<std::uint16_t> order(doc->serviceCount(kind));
            std::iota(order.begin(), order.end(), std::uint16_t{0});
            std::ranges::shuffle(order, rng);
            // The copy is laid out in the permuted order. The random skip and locked marks set
            // next must then be taken over by the matched services.
            serviceops::applyServiceOrder(*shuffled, kind, order);
            for (std::size_t i = 0; i < order.size(); ++i) {
                Service s = shuffled->service(kind, i);
                s.setSkip(rng() & 1);
                s.setLocked(rng() & 1);
            }
        }
        const ReorderResult r = reorderLike(*doc, *shuffled, {});
        EXPECT_EQ(r.tv.matched, 120u);
        EXPECT_EQ(r.tv.byName, 8u);
        // The reorder must give back the shuffled copy's order, names and marks, leaving the two
        // images equal.
        EXPECT_TRUE(doc->image() == shuffled->image());
    }
}

// The scan for the placement of new services, with its transponders:
//   0 A 11000H   1 N1 11000H   2 B 11000H   3 N2 11000H   4 N3 11100H
//   5 C 11100H   6 C2 11100H   7 N4 11000V  8 D 11200H    9 N5 11000H
//  10 E 11200H  11 N6 (satellite outside the table)
// The reference: rC2 rD rB E rC rA rX. E differs in id and is found by name;
// rX was not found; the rest match by key and were renamed by the scan.
const List& placementScan() {
    // N6's satellite 200 lies outside the one-satellite table, so it has no key match and, as the
    // Beside cases show, no neighbour.
    static const List list{{"Astra"},
                           {{"A", "Astra", 11000, 1},
                            {"N1", "Astra", 11000, 5},
                            {"B", "Astra", 11000, 2},
                            {"N2", "Astra", 11000, 6},
                            {"N3", "Astra", 11100, 7},
                            {"C", "Astra", 11100, 3},
                            {"C2", "Astra", 11100, 10},
                            {"N4", "Astra", 11000, 8, 'V'},
                            {"D", "Astra", 11200, 4},
                            {"N5", "Astra", 11000, 9},
                            {"E", "Astra", 11200, 12},
                            {"N6", "", 11000, 11, 'H', 0, 200}}};
    return list;
}

const List& placementReference() {
    // E has id 13 against the scan's 12, so only its name finds it. rX (11400, id 99) has no
    // counterpart and is counted as not found.
    static const List list{{"Astra"},
                           {{"rC2", "Astra", 11100, 10},
                            {"rD", "Astra", 11200, 4},
                            {"rB", "Astra", 11000, 2},
                            {"E", "Astra", 11200, 13},
                            {"rC", "Astra", 11100, 3},
                            {"rA", "Astra", 11000, 1},
                            {"rX", "Astra", 11400, 99}}};
    return list;
}

TEST(Reorder, NewServicesArePlacedByTheChosenRule) {
    struct Case {
        const char* what;
        NewServicePlacement placement;
        bool keepNames;
        std::string order;
        std::size_t deleted;
    };
    // With End, the six matched keep reference order and the six new follow in scan order, N1 to
    // N6.
    const Case cases[] = {
        {"at the end in scan order", NewServicePlacement::End, false, "C2 D B E C A N1 N2 N3 N4 N5 N6", 0},
        // N1 after A, its nearest earlier matched neighbour on 11000 H; N2 and
        // N5 after B in scan order; N3 has no earlier neighbour on 11100 H and
        // follows C, which stands after C2 in the result; N4 (11000 V) and N6
        // have no matched neighbour and go to the end.
        {"beside their neighbour", NewServicePlacement::Beside, false, "C2 D B N2 N5 E C N3 A N1 N4 N6", 0},
        {"deleted", NewServicePlacement::Delete, false, "C2 D B E C A", 6},
        {"keeping the reference's names", NewServicePlacement::End, true,
         "rC2 rD rB E rC rA N1 N2 N3 N4 N5 N6", 0},
        {"beside, keeping names", NewServicePlacement::Beside, true, "rC2 rD rB N2 N5 E rC N3 rA N1 N4 N6",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto current = build(placementScan());
        const auto reference = build(placementReference());
        ReorderOptions options;
        options.newServices = c.placement;
        options.keepNames = c.keepNames;
        const ReorderResult r = reorderLike(*current, *reference, options);
        EXPECT_EQ(names(*current, kTv), c.order);
        // Twelve services are scanned, so Delete leaves only the six matched.
        EXPECT_EQ(current->serviceCount(kTv), 12 - c.deleted);
        EXPECT_EQ(r.tv.matched, 6u);
        EXPECT_EQ(r.tv.byName, 1u);
        // added and notFound stay 6 and 1 under every placement: N1 to N6 have no reference
        // service, and rX has no scanned one.
        EXPECT_EQ(r.tv.added(), 6u);
        EXPECT_EQ(r.tv.notFound(), 1u);
        EXPECT_EQ(r.tv.deleted, c.deleted);
    }
}

TEST(Reorder, NewServicesBesideTheirNeighbourFollowThem) {
    // Each new service keeps its id and transponder wherever it lands, and the
    // matched ones still take the reference's marks.
    List reference = placementReference();
    // The third reference service is rB, so its skip mark should land on B at position 2 and not
    // on N2, placed right after it.
    reference.tv[2].flags = 0x1000; // rB skipped
    auto current = build(placementScan());
    const auto ref = build(reference);
    ReorderOptions options;
    options.newServices = NewServicePlacement::Beside;
    reorderLike(*current, *ref, options);
    // The expected ids follow the Beside order C2 D B N2 N5 E C N3 A N1 N4 N6; E keeps its scanned
    // 12, not the reference's 13.
    const std::uint16_t ids[] = {10, 4, 2, 6, 9, 12, 3, 7, 1, 5, 8, 11};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(std::as_const(*current).service(kTv, i).serviceId(), ids[i]) << i;
    EXPECT_TRUE(std::as_const(*current).service(kTv, 2).skip());
    EXPECT_FALSE(std::as_const(*current).service(kTv, 3).skip());
}

std::string describe(const ReorderEntry& e) {
    // The outcome's value indexes this table, so the test reads outcome values 0 to 3 as key,
    // name, new and not-found.
    static const char* const kOutcomes[] = {"key", "name", "new", "not-found"};
    // Gives outcome, position, reference position, scan position and resulting name, then the
    // scanned and reference names split by '|'. "key 1 1 7 C2 C2|rC2" is C2: first in the result
    // and in the reference, seventh in the scan.
    return std::string(kOutcomes[static_cast<int>(e.outcome)]) + ' ' + std::to_string(e.position) + ' ' +
           std::to_string(e.referencePosition) + ' ' + std::to_string(e.scanPosition) + ' ' + e.name + ' ' +
           e.scannedName + '|' + e.referenceName;
}

TEST(Reorder, EachServiceHasItsOutcome) {
    struct Case {
        NewServicePlacement placement;
        bool keepNames;
        std::vector<std::string> entries;
    };
    // Positions count from 1, and 0 stands for none. With Beside, entries run in result order with
    // the not-found rX last. With Delete, the deleted new services get position 0 and follow the
    // matched ones in scan order.
    const Case cases[] = {
        {NewServicePlacement::Beside,
         false,
         {"key 1 1 7 C2 C2|rC2", "key 2 2 9 D D|rD", "key 3 3 3 B B|rB", "new 4 0 4 N2 N2|",
          "new 5 0 10 N5 N5|", "name 6 4 11 E E|E", "key 7 5 6 C C|rC", "new 8 0 5 N3 N3|",
          "key 9 6 1 A A|rA", "new 10 0 2 N1 N1|", "new 11 0 8 N4 N4|", "new 12 0 12 N6 N6|",
          "not-found 0 7 0 rX |rX"}},
        {NewServicePlacement::Delete,
         true,
         {"key 1 1 7 rC2 C2|rC2", "key 2 2 9 rD D|rD", "key 3 3 3 rB B|rB", "name 4 4 11 E E|E",
          "key 5 5 6 rC C|rC", "key 6 6 1 rA A|rA", "new 0 0 2 N1 N1|", "new 0 0 4 N2 N2|",
          "new 0 0 5 N3 N3|", "new 0 0 8 N4 N4|", "new 0 0 10 N5 N5|", "new 0 0 12 N6 N6|",
          "not-found 0 7 0 rX |rX"}},
    };
    for (const Case& c : cases) {
        auto current = build(placementScan());
        const auto reference = build(placementReference());
        ReorderOptions options;
        options.newServices = c.placement;
        options.keepNames = c.keepNames;
        const ReorderResult r = reorderLike(*current, *reference, options);
        std::vector<std::string> got;
        for (const ReorderEntry& e : r.entries(kTv))
            got.push_back(describe(e));
        EXPECT_EQ(got, c.entries);
        // Both fixtures have empty radio tables, so no radio entries are reported.
        EXPECT_TRUE(r.entries(kRadio).empty());
    }
}

TEST(Reorder, NewServicesDeletedTakeTheirFavouriteEntriesAlong) {
    auto current = build(placementScan());
    const auto reference = build(placementReference());
    // The scan's own group holds A, N1 and D.
    layGroup(*current, 0, "Scan", {{kTv, 0}, {kTv, 1}, {kTv, 8}});
    current->systemSettings().setFavoriteGroupCount(1);
    ReorderOptions options;
    // Keeping favourites keeps Scan, so only the deleted N1 loses its entry, leaving 2 of 3.
    options.keepFavorites = true;
    options.newServices = NewServicePlacement::Delete;
    reorderLike(*current, *reference, options);
    const ConstFavoriteGroup g = std::as_const(*current).favoriteGroup(0);
    ASSERT_EQ(g.entryCount(), 2); // C2 D B E C A: A at 5, D at 1
    EXPECT_EQ(g.entry(0), 5);
    EXPECT_EQ(g.entry(1), 1);
}

TEST(Reorder, SummaryLineSaysWhenTheNewWereDeleted) {
    // The fifth value, 28 deleted, adds "(deleted)" after the new count, which the earlier summary
    // without such a value lacks.
    ReorderCounts c{840, 847, 812, 17, 28};
    EXPECT_EQ(reorderSummaryLine(kTv, c),
              "tv: 812 of 840 matched (17 by name), 28 new (deleted), 35 of the reference not found");
}

TEST(Reorder, ListAppliedToItselfWritesTheSameFileUnderEveryOption) {
    test::TempDir dir;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        auto doc = test::makeRandomDb({1000, 6, 120, 60, 4}, seed);
        // Each seed writes its own before.std, so every later comparison is against the file of
        // the same list.
        ASSERT_TRUE(datafile::writeSatelliteFileTo(*doc, dir.file("before.std")));
        const auto before = test::readAll(dir.file("before.std"));
        // Three placements × two name choices × two favourite choices give 12 option sets per
        // seed, each run on a fresh copy.
        for (const NewServicePlacement placement :
             {NewServicePlacement::End, NewServicePlacement::Beside, NewServicePlacement::Delete})
            for (const bool keepNames : {false, true})
                for (const bool keepFavorites : {false, true}) {
                    SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(static_cast<int>(placement)) +
                                 (keepNames ? " names" : "") + (keepFavorites ? " favourites" : ""));
                    auto copy = copyOf(*doc);
                    // A separate copy as reference keeps current and reference apart; the second
                    // call below covers the case where they are one object.
                    const auto reference = copyOf(*doc);
                    ReorderOptions options;
                    options.newServices = placement;
                    options.keepNames = keepNames;
                    options.keepFavorites = keepFavorites;
                    reorderLike(*copy, *reference, options);
                    ASSERT_TRUE(datafile::writeSatelliteFileTo(*copy, dir.file("after.std")));
                    // The written file must match the one written before the reorder, byte for
                    // byte.
                    EXPECT_TRUE(test::readAll(dir.file("after.std")) == before);
                    // The same document as both lists.
                    reorderLike(*copy, *copy, options);
                    EXPECT_TRUE(copy->image() == doc->image());
                }
    }
}

} // namespace
} // namespace tovanel
