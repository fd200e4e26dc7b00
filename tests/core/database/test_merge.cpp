// Merging another list into yours: which services count as present, what a
// copy carries and where it lands, the satellites and transponders added for
// it, capacities, favourite groups and updates. Each expectation is worked
// out from the two hand-laid lists.
#include "database/merge.h"
#include "database/tovaneldoc.h"
#include "handlists.h"
#include "imagebuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using namespace test::handlists;

// Short names for the two service tables used throughout.
constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// Service names of one table in position order, separated by single spaces; an empty table gives
// "".
std::string names(const CTovanelDoc& doc, ServiceKind kind) {
    std::string out;
    for (std::size_t i = 0; i < doc.serviceCount(kind); ++i)
        out += (out.empty() ? "" : " ") + std::string(doc.service(kind, i).name());
    return out;
}

// "kind:position" of each entry of a group.
std::string entries(const CTovanelDoc& doc, std::size_t g) {
    // Kind 0 reads as tv and any other value as radio. Each entry value is a position in that
    // service table.
    const ConstFavoriteGroup group = doc.favoriteGroup(g);
    std::string out;
    for (std::size_t e = 0; e < group.entryCount(); ++e)
        out += (out.empty() ? "" : " ") + std::string(group.kind(e) == 0 ? "tv:" : "radio:") +
               std::to_string(group.entry(e));
    return out;
}

// Yours: Turksat with three horizontal transponders. The other list: the
// same Turksat with its first transponder 3 MHz higher, a vertical one and
// one 4 MHz from yours, and Hotbird, which yours lacks.
List yoursList() {
    // Service fields read as name, satellite index, transponder index, service id and PMT PID.
    // Haber and Spor sit on Turksat's first and second transponder.
    return {{{"Turksat", {{10700}, {10710}, {10720}}}},
            {{"Haber", 0, 0, 1, 100}, {"Spor", 0, 1, 2, 101}},
            {{"Radyo", 0, 0, 5, 300}}};
}

List otherList() {
    // In the other list Hotbird is satellite 0 and Turksat 1, so a leading 1 in its services means
    // Turksat. Film carries flag 0x4000 and NVOD value 7, and Rai carries NVOD value 9.
    return {{{"Hotbird", {{11000}, {11100, 'V', 29900, 3}}, 0x0D},
             {"Turksat", {{10703, 'H', 30000}, {10763, 'V', 22000, 2}, {10724}}}},
            {{"Haber", 1, 0, 1, 100},
             {"Film", 1, 0, 3, 102, 0x4000, 7},
             {"Rai", 0, 0, 4, 103, 0, 9},
             {"Dizi", 1, 1, 6, 104},
             {"Belgesel", 1, 2, 7, 105}},
            {{"Radyo", 1, 0, 5, 300}, {"Jazz", 0, 0, 8, 301}}};
}

TEST(Merge, MarksEachServiceOfTheOtherList) {
    // Matched by key (3 MHz apart), by a unique name on a satellite of the
    // same name, not by a name on another satellite; values compared.
    auto yours = build({{{"Turksat", {{10700}}}, {"Astra", {{11000}}}},
                        {{"Haber", 0, 0, 1, 100}, {"Spor", 0, 0, 2, 101}, {"Kanal", 1, 0, 3, 102}}});
    auto other = build({{{"Turksat", {{10703}}}, {"Eutelsat", {{11000}}}},
                        {{"Haber", 0, 0, 1, 100},         // present
                         {"Spor", 0, 0, 2, 111},          // other PMT PID
                         {"Spor", 0, 0, 9, 101},          // a second Spor, other id: missing
                         {"Haber", 0, 0, 1, 100, 0x4000}, // no second match by key; name taken
                         {"Kanal", 1, 0, 30, 102},        // same name, other satellite name
                         {"haber", 0, 0, 1, 100}}});      // the key is taken already
    // Yours has Turksat at 10,700 and Astra. The other list has Turksat at 10,703 and Eutelsat, so
    // Kanal's satellite names differ.
    const MergeMarking m = markServices(*yours, *other, kTv);
    using enum MergeMark;
    EXPECT_EQ(m.marks,
              (std::vector<MergeMark>{Present, PresentWithOtherValues, Missing, Missing, Missing, Missing}));
    // yoursOf gives, for each matched service of the other list, its position in yours: Haber 0
    // and Spor 1.
    EXPECT_EQ(m.yoursOf[0], 0);
    EXPECT_EQ(m.yoursOf[1], 1);

    // A unique name on a satellite of the same name is enough; another name,
    // flag or PID makes it present with other values.
    auto renamed = build({{{"Astra", {{12000}}}}, {{"Kanal", 0, 0, 77, 102, 0x4000}}});
    // Kanal with id 77 fails the key match, but it is the only Kanal on an Astra in yours
    // (position 2). Its flag 0x4000 differs from yours.
    const MergeMarking byName = markServices(*yours, *renamed, kTv);
    EXPECT_EQ(byName.marks, (std::vector<MergeMark>{PresentWithOtherValues}));
    EXPECT_EQ(byName.yoursOf[0], 2);
}

TEST(Merge, CopiesMissingServicesWithTheirSatellitesAndTransponders) {
    auto yours = build(yoursList());
    auto other = build(otherList());
    // With default options, both tables are merged and the copies are appended after your
    // services.
    const MergeResult r = mergeFrom(*yours, *other, {});
    ASSERT_TRUE(r.merged);

    // TV: Haber is present (3 MHz apart); Film, Rai, Dizi, Belgesel are
    // copied in the other list's order. Radio: Jazz copied.
    EXPECT_EQ(names(*yours, kTv), "Haber Spor Film Rai Dizi Belgesel");
    EXPECT_EQ(names(*yours, kRadio), "Radyo Jazz");
    // Haber is counted as present. Film, Rai, Dizi and Belgesel are copied.
    EXPECT_EQ(r.tv.copied, 4u);
    EXPECT_EQ(r.tv.present, 1u);
    EXPECT_EQ(r.radio.copied, 1u);
    EXPECT_EQ(r.radio.present, 1u);

    // Hotbird comes after Turksat with its LNB settings and only the
    // transponder that Rai and Jazz use (11,000 H).
    ASSERT_EQ(yours->satelliteCount(), 2);
    const ConstSatellite hotbird = std::as_const(*yours).satellite(1);
    EXPECT_EQ(hotbird.name(), "Hotbird");
    EXPECT_EQ(hotbird.lnb(0).diseqc(), 3u);
    EXPECT_TRUE(hotbird.lnb(0).lnbPower());
    EXPECT_EQ(hotbird.lnb(0).loLow(), 9750u);
    ASSERT_EQ(hotbird.tpCount(), 1);
    EXPECT_EQ(hotbird.transponder(0).frequency(), 11000);
    EXPECT_EQ(hotbird.transponder(0).satelliteIndex(), 1);

    // Turksat: Film's transponder (10,703) is yours at 10,700; Dizi's
    // vertical 10,763 and Belgesel's 10,724 (4 MHz from 10,720) are added
    // with the other list's symbol rate and receiver data.
    const ConstSatellite turksat = std::as_const(*yours).satellite(0);
    // Five transponders: your three plus 10,763 V and 10,724.
    ASSERT_EQ(turksat.tpCount(), 5);
    const ConstTransponder dizi = turksat.transponder(3);
    EXPECT_EQ(dizi.frequency(), 10763);
    EXPECT_EQ(dizi.polarity(), 0u);
    EXPECT_EQ(dizi.symbolRate(), 22000);
    EXPECT_EQ(dizi.tpMode(), 2u);
    EXPECT_EQ(dizi.tpExtra(), 0x0501);
    EXPECT_EQ(dizi.satelliteIndex(), 0);
    EXPECT_EQ(turksat.transponder(4).frequency(), 10724);
    EXPECT_EQ(turksat.transponder(0).symbolRate(), 27500); // yours stays

    // position is a TV position in yours. sat and tp are the satellite and transponder indices
    // that copy must point at.
    struct Where {
        std::size_t position;
        std::uint8_t sat;
        unsigned tp;
    };
    // Film reuses your 10,700. Rai goes to Hotbird's only transponder. Dizi and Belgesel go to the
    // two transponders added at indices 3 and 4.
    for (const Where w : {Where{2, 0, 0}, Where{3, 1, 0}, Where{4, 0, 3}, Where{5, 0, 4}}) {
        SCOPED_TRACE(w.position);
        EXPECT_EQ(std::as_const(*yours).service(kTv, w.position).satelliteIndex(), w.sat);
        EXPECT_EQ(std::as_const(*yours).service(kTv, w.position).tpIndex(), w.tp);
    }
    EXPECT_EQ(std::as_const(*yours).service(kRadio, 1).satelliteIndex(), 1);
    EXPECT_EQ(std::as_const(*yours).service(kRadio, 1).tpIndex(), 0u);

    // A copy carries every field and its NVOD entry.
    const ConstService film = std::as_const(*yours).service(kTv, 2);
    // Film keeps its service id, PMT PID, PCR PID and the scrambled flag from 0x4000.
    EXPECT_EQ(film.serviceId(), 3);
    EXPECT_EQ(film.pmtPid(), 102);
    EXPECT_EQ(film.pcrPid(), 1003);
    EXPECT_TRUE(film.scrambled());
    // NVOD entries move with their services: Film at 2 has 7, Rai at 3 has 9, and Dizi at 4 has
    // none.
    EXPECT_EQ(std::as_const(*yours).nvod(kTv, 2).nvodValue(), 7);
    EXPECT_EQ(std::as_const(*yours).nvod(kTv, 2).nvodMode(), 2u);
    EXPECT_EQ(std::as_const(*yours).nvod(kTv, 3).nvodValue(), 9);
    EXPECT_EQ(std::as_const(*yours).nvod(kTv, 4).nvodValue(), 0);

    // The satellite and transponders are counted under tv because TV is merged first. Jazz then
    // finds Hotbird and 11,000 H already there, so radio adds 0 and 0.
    EXPECT_EQ(mergeSummaryLine(kTv, r.tv, false),
              "tv: 4 copied, 1 already present, 1 satellite and 3 transponders added");
    EXPECT_EQ(mergeSummaryLine(kRadio, r.radio, false),
              "radio: 1 copied, 1 already present, 0 satellites and 0 transponders added");
}

TEST(Merge, TheGuidesWorkedExample) {
    auto yours = build(exampleYours());
    auto other = build(exampleFriend());
    MergeOptions options;
    // allGroups merges every favourite group of the other list, which puts a favourites line into
    // the summary.
    options.allGroups = true;
    const MergeResult r = mergeFrom(*yours, *other, options);
    ASSERT_TRUE(r.merged);
    EXPECT_EQ(names(*yours, kTv), "Haber Spor Film Belgesel Kids Rai 1 Rai 2");
    EXPECT_EQ(names(*yours, kRadio), "Radyo Rai Radio 1");
    EXPECT_EQ(std::as_const(*yours).service(kTv, 2).pmtPid(), 101); // Film: not asked to update
    const auto sat = [&](std::size_t s) { return std::as_const(*yours).satellite(s); };
    ASSERT_EQ(yours->satelliteCount(), 2);
    ASSERT_EQ(sat(0).tpCount(), 4);
    EXPECT_EQ(sat(0).transponder(3).frequency(), 11096);
    EXPECT_EQ(sat(1).name(), "Hotbird");
    EXPECT_EQ(sat(1).lnb(0).diseqc(), 2u);
    ASSERT_EQ(sat(1).tpCount(), 2);
    EXPECT_EQ(sat(1).transponder(0).frequency(), 11034);
    EXPECT_EQ(sat(1).transponder(1).frequency(), 12380);
    EXPECT_EQ(sat(0).lnb(0).diseqc(), 0u);
    EXPECT_EQ(entries(*yours, 0), "tv:2 tv:0 tv:3 tv:5");
    EXPECT_EQ(std::as_const(*yours).favoriteGroup(1).name(), "Kids");
    EXPECT_EQ(entries(*yours, 1), "tv:4");
    EXPECT_EQ(mergeSummary(r, options),
              (std::vector<std::string>{
                  "tv: 4 copied, 2 already present, 1 satellite and 2 transponders added",
                  "radio: 1 copied, 1 already present, 0 satellites and 1 transponder added",
                  "favourites: 1 group added, 1 filled, 3 entries added, 1 dropped",
                  "satellite \"Turksat\": LNB settings differ from the other list's; yours kept"}));
}

TEST(Merge, CopiesInsertedAtAPositionMoveYourReferencesDown) {
    List mine = yoursList();
    // Spor gets NVOD value 5 and is the target of your group entry and both current-service
    // settings, so each must follow it when it moves.
    mine.tv[1].nvod = 5;
    mine.groups = {{"Fav", {{kTv, 1}, {kTv, 0}}}};
    auto yours = build(mine);
    yours->systemSettings().setCurrentTvIndex(1);
    yours->extraSettings().setTvServiceNumber(2);
    auto other = build(otherList());
    MergeOptions options;
    // radio off leaves Jazz out. to = 1 inserts the four TV copies before your position 1.
    options.radio = false;
    options.to = 1;
    ASSERT_TRUE(mergeFrom(*yours, *other, options).merged);

    // Spor moves from 1 to 5, four places down, and its NVOD value 5 moves with it.
    EXPECT_EQ(names(*yours, kTv), "Haber Film Rai Dizi Belgesel Spor");
    EXPECT_EQ(names(*yours, kRadio), "Radyo");
    EXPECT_EQ(std::as_const(*yours).nvod(kTv, 5).nvodValue(), 5); // Spor's
    EXPECT_EQ(std::as_const(*yours).nvod(kTv, 1).nvodValue(), 7); // Film's
    // The current TV index goes 1 → 5 and the service number 2 → 6, both shifted by the four
    // copies.
    EXPECT_EQ(yours->systemSettings().currentTvIndex(), 5);
    EXPECT_EQ(yours->extraSettings().tvServiceNumber(), 6);
    EXPECT_EQ(yours->systemSettings().altTvIndex(), 0xFFFF);
    // Fav's entry for Spor becomes 5; its entry for Haber, above the insertion point, stays 0.
    EXPECT_EQ(entries(*yours, 0), "tv:5 tv:0");
}

// The other list's groups follow its services to where they stand after an
// insertion: Haber, present in yours exactly at the insertion position,
// moves down behind the copies like the rest of yours.
TEST(Merge, GroupsMergedWithAnInsertionPointAtWhereTheServicesLand) {
    auto yours = build(yoursList());
    List theirs = otherList();
    theirs.groups = {{"Akşam", {{kTv, 0}, {kTv, 1}, {kTv, 4}}}}; // Haber, Film, Belgesel
    auto other = build(theirs);
    MergeOptions options;
    options.radio = false;
    // to = 0 puts Film, Rai, Dizi and Belgesel at 0–3, then Haber at 4 and Spor at 5.
    options.to = 0;
    options.groups = {"Akşam"};
    ASSERT_TRUE(mergeFrom(*yours, *other, options).merged);
    EXPECT_EQ(names(*yours, kTv), "Film Rai Dizi Belgesel Haber Spor");
    // Akşam's Haber, Film and Belgesel map to 4, 0 and 3.
    EXPECT_EQ(entries(*yours, 0), "tv:4 tv:0 tv:3");
}

// A table filled to the last slot is room enough, and a full satellite that
// gets nothing does not stop a merge that puts its transponder elsewhere.
TEST(Merge, AMergeThatFillsATableExactlyGoesThrough) {
    // Turksat is filled to 170 transponders, Astra to 169, and TV to 3499 services. Service ids
    // 10000 + i keep every Dolu distinct.
    List mine{{{"Turksat", {}}, {"Astra", {}}}, {{"Haber", 0, 0, 1}}};
    for (std::uint16_t t = 0; t < 170; ++t)
        mine.sats[0].tps.push_back({static_cast<std::uint16_t>(3000 + 10 * t)});
    for (std::uint16_t t = 0; t < 169; ++t)
        mine.sats[1].tps.push_back({static_cast<std::uint16_t>(3000 + 10 * t)});
    mine.tv.assign(3499, Svc{"Dolu", 0, 0, 1});
    for (std::size_t i = 0; i < mine.tv.size(); ++i)
        mine.tv[i].sid = static_cast<std::uint16_t>(10000 + i);
    auto yours = build(mine);
    // The other Turksat's 3000 matches yours, so the full Turksat needs nothing. Yeni sits on
    // Astra at 12,000.
    auto other = build({{{"Turksat", {{3000}}}, {"Astra", {{12000}}}}, {{"Yeni", 1, 0, 9}}});
    const MergeResult r = mergeFrom(*yours, *other, {});
    ASSERT_TRUE(r.merged) << (r.problems.empty() ? "" : r.problems[0]);
    // 3499 + 1 TV services and 169 + 1 Astra transponders reach the capacities of 3500 and 170
    // exactly.
    EXPECT_EQ(yours->tvCount(), 3500);
    EXPECT_EQ(std::as_const(*yours).satellite(0).tpCount(), 170);
    const ConstSatellite astra = std::as_const(*yours).satellite(1);
    ASSERT_EQ(astra.tpCount(), 170);
    EXPECT_EQ(astra.transponder(169).frequency(), 12000);
    EXPECT_EQ(std::as_const(*yours).service(kTv, 3499).name(), "Yeni");
}

TEST(Merge, ListedPositionsSkipOrCopyThePresentOnes) {
    auto other = build(otherList());
    struct Case {
        bool copyPresent;
        std::string tv;
        std::size_t copied;
        std::size_t present;
    } cases[] = {
        {false, "Haber Spor Dizi", 1, 1},
        {true, "Haber Spor Haber Dizi", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copyPresent);
        auto yours = build(yoursList());
        MergeOptions options;
        options.radio = false;
        // at picks other positions 3 (Dizi) and 0 (Haber).
        options.at = std::vector<std::size_t>{3, 0};
        options.copyPresent = c.copyPresent;
        const MergeResult r = mergeFrom(*yours, *other, options);
        ASSERT_TRUE(r.merged);
        EXPECT_EQ(names(*yours, kTv), c.tv);
        EXPECT_EQ(r.tv.copied, c.copied);
        EXPECT_EQ(r.tv.present, c.present);
    }
}

TEST(Merge, AListMergedWithItselfChangesNoByte) {
    List list = otherList();
    // The empty group Boş checks that a group with no entries is still matched by name.
    list.groups = {{"Akşam", {{kTv, 2}, {kRadio, 1}, {kTv, 0}}}, {"Boş", {}}};
    auto yours = build(list);
    auto same = build(list);
    const auto before = yours->image();
    MergeOptions options;
    options.updateValues = true;
    options.updateNames = true;
    options.allGroups = true;
    const MergeResult r = mergeFrom(*yours, *same, options);
    ASSERT_TRUE(r.merged);
    EXPECT_TRUE(yours->image() == before);
    EXPECT_EQ(r.tv.copied + r.radio.copied + r.tv.updated + r.groups.added + r.groups.entriesAdded, 0u);
    // All five TV services are found present. Both groups count as filled though no entry is
    // added.
    EXPECT_EQ(r.tv.present, 5u);
    EXPECT_EQ(r.groups.filled, 2u);
}

TEST(Merge, AMergeThatDoesNotFitChangesNothingAndSaysWhy) {
    // Each case reshapes a base list of one Turksat with one transponder and Haber until one table
    // lacks room.
    struct Case {
        const char* what;
        void (*shape)(List& yours, List& other);
        std::string problem;
        // The same as data: table, name, wanted, room, used, capacity.
        MergeShortfall::Table table;
        std::string name;
        std::size_t wanted, room, used, capacity;
    } cases[] = {
        {"TV table",
         [](List& y, List& o) {
             // 3499 of 3500 slots are taken and two services are wanted, leaving room for 1.
             y.tv.assign(3499, Svc{"Dolu", 0, 0, 1});
             for (std::size_t i = 0; i < y.tv.size(); ++i)
                 y.tv[i].sid = static_cast<std::uint16_t>(10000 + i);
             o.tv = {{"Yeni", 0, 0, 1}, {"Yeni 2", 0, 0, 2}};
         },
         "tv: 2 services to copy, room for 1 (3499 of 3500 used)", MergeShortfall::Table::Services, "", 2, 1,
         3499, 3500},
        {"satellites",
         [](List& y, List& o) {
             // Turksat plus 68 more makes 69 satellites, and the expected message reports 69 of
             // 69.
             for (int s = 1; s < 69; ++s)
                 y.sats.push_back({"Uydu " + std::to_string(s), {{10700}}});
             o.sats.push_back({"Yeni uydu", {{11000}}});
             o.tv = {{"Yeni", 1, 0, 9}};
         },
         "satellites: 1 to add, room for 0 (69 of 69 used)", MergeShortfall::Table::Satellites, "", 1, 0, 69,
         69},
        {"transponders",
         [](List& y, List& o) {
             y.sats[0].tps.clear();
             // 169 transponders leave room for 1, and Yeni and Yeni 2 need 12,000 and 12,100.
             for (std::uint16_t t = 0; t < 169; ++t)
                 y.sats[0].tps.push_back({static_cast<std::uint16_t>(3000 + 10 * t)});
             o.sats[0].tps = {{12000}, {12100}};
             o.tv = {{"Yeni", 0, 0, 9}, {"Yeni 2", 0, 1, 9}};
         },
         "satellite \"Turksat\": 2 transponders to add, room for 1 (169 of 170 used)",
         MergeShortfall::Table::Transponders, "Turksat", 2, 1, 169, 170},
        {"group entries",
         [](List& y, List& o) {
             // Fav already holds 50 entries, so the one entry Yeni brings has no room.
             std::vector<std::pair<ServiceKind, std::int16_t>> full(50, {kTv, 0});
             y.groups = {{"Fav", full}};
             o.tv = {{"Yeni", 0, 0, 9}};
             o.groups = {{"Fav", {{kTv, 0}}}};
         },
         "favourite group \"Fav\": 1 entry to add, room for 0 (50 of 50 used)",
         MergeShortfall::Table::GroupEntries, "Fav", 1, 0, 50, 50},
        {"groups",
         [](List& y, List& o) {
             // Nine groups leave room for one of the two new groups.
             for (int g = 0; g < 9; ++g)
                 y.groups.push_back({"G" + std::to_string(g), {}});
             o.groups = {{"Yeni", {}}, {"Yeni 2", {}}};
         },
         "favourite groups: 2 to add, room for 1 (9 of 10 used)", MergeShortfall::Table::Groups, "", 2, 1, 9,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        List mine{{{"Turksat", {{10700}}}}, {{"Haber", 0, 0, 1}}};
        List theirs{{{"Turksat", {{10700}}}}};
        c.shape(mine, theirs);
        auto yours = build(mine);
        auto other = build(theirs);
        const auto before = yours->image();
        const std::uint8_t satellites = yours->satelliteCount();
        const std::uint16_t tv = yours->tvCount();
        MergeOptions options;
        options.allGroups = true;
        const MergeResult r = mergeFrom(*yours, *other, options);
        // A shortfall shows as merged false with exactly one shortfall and no problems.
        EXPECT_FALSE(r.merged);
        EXPECT_TRUE(r.problems.empty());
        ASSERT_EQ(r.shortfalls.size(), 1u);
        EXPECT_EQ(describeShortfall(r.shortfalls[0]), c.problem);
        const MergeShortfall& f = r.shortfalls[0];
        EXPECT_EQ(f.table, c.table);
        // Every case here reports kind tv, including those whose shortfall lies in satellites,
        // transponders or groups.
        EXPECT_EQ(f.kind, kTv);
        EXPECT_EQ(f.name, c.name);
        EXPECT_EQ((std::array{f.wanted, f.room, f.used, f.capacity}),
                  (std::array{c.wanted, c.room, c.used, c.capacity}));
        // Nothing is written on a refused merge: the image and both counts are unchanged.
        EXPECT_TRUE(yours->image() == before);
        EXPECT_EQ(yours->satelliteCount(), satellites);
        EXPECT_EQ(yours->tvCount(), tv);
    }
}

TEST(Merge, GroupsAreAddedOrFilledWithTheEntriesThatMap) {
    List mine = yoursList();
    mine.groups = {{"Haberler", {{kTv, 0}}}};
    auto yours = build(mine);
    List theirs = otherList();
    // Haberler: Haber (present, held already), Film (copied), Jazz (radio,
    // not merged with --table tv: dropped), an entry outside the table
    // (dropped). Akşam: Radyo (radio, present), Dizi (copied).
    theirs.groups = {{"Akşam", {{kRadio, 0}, {kTv, 3}}},
                     {"Haberler", {{kTv, 0}, {kTv, 1}, {kRadio, 1}, {kTv, 40}}},
                     {"Other", {{kTv, 2}}}};
    auto other = build(theirs);
    MergeOptions options;
    options.radio = false;
    options.groups = {"Haberler", "Akşam"};
    const MergeResult r = mergeFrom(*yours, *other, options);
    ASSERT_TRUE(r.merged);
    // TV after the merge: Haber Spor Film Rai Dizi Belgesel.
    ASSERT_EQ(yours->systemSettings().favoriteGroupCount(), 2);
    EXPECT_EQ(std::as_const(*yours).favoriteGroup(0).name(), "Haberler");
    // Haberler keeps your Haber at 0 and gains Film at 2. Haber is already held and not added
    // twice.
    EXPECT_EQ(entries(*yours, 0), "tv:0 tv:2");
    EXPECT_EQ(std::as_const(*yours).favoriteGroup(1).name(), "Akşam");
    EXPECT_EQ(entries(*yours, 1), "radio:0 tv:4");
    // One group is added (Akşam) and one filled (Haberler). Three entries are added (Film, Radyo,
    // Dizi) and two dropped (Jazz, position 40). Other is not selected.
    EXPECT_EQ(r.groups.added, 1u);
    EXPECT_EQ(r.groups.filled, 1u);
    EXPECT_EQ(r.groups.entriesAdded, 3u);
    EXPECT_EQ(r.groups.entriesDropped, 2u);

    // A group name absent from the other list is a problem, not a shortfall, and stops the merge.
    options.groups = {"Nowhere"};
    auto again = build(mine);
    const MergeResult missing = mergeFrom(*again, *other, options);
    EXPECT_FALSE(missing.merged);
    EXPECT_EQ(missing.problems,
              std::vector<std::string>{"the other list has no favourite group \"Nowhere\""});
}

TEST(Merge, UpdatesTakeTheOtherPidsAndMarkAndOnlyWhenAskedTheName) {
    List mine{{{"Turksat", {{10700}}}},
              {{"Haber", 0, 0, 1, 100, 0x1000}, {"Spor", 0, 0, 2, 101, 0x2000}, {"Film", 0, 0, 3, 102}}};
    mine.groups = {{"Fav", {{kTv, 1}}}};
    // Turksat at 10,701 lies 1 MHz from yours, so all three services match by key.
    List theirs{{{"Turksat", {{10701}}}},
                {{"Film", 0, 0, 3, 102}, {"Spor HD", 0, 0, 2, 201, 0x4000}, {"Haber", 0, 0, 1, 100}}};
    struct Case {
        bool names;
        std::string spor;
        std::size_t updated;
    } cases[] = {{false, "Spor", 1}, {true, "Spor HD", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        auto yours = build(mine);
        auto other = build(theirs);
        MergeOptions options;
        options.updateValues = true;
        options.updateNames = c.names;
        const MergeResult r = mergeFrom(*yours, *other, options);
        ASSERT_TRUE(r.merged);
        // Only Spor counts as updated. Haber differs only in its skip flag, which stays yours, and
        // Film is identical.
        EXPECT_EQ(r.tv.updated, c.updated);
        EXPECT_EQ(r.tv.copied, 0u);
        EXPECT_EQ(names(*yours, kTv), "Haber " + c.spor + " Film");
        const ConstService spor = std::as_const(*yours).service(kTv, 1);
        // The PMT PID and scrambled flag come from the other list, while Spor's locked flag stays
        // yours.
        EXPECT_EQ(spor.pmtPid(), 201);
        EXPECT_TRUE(spor.scrambled());
        EXPECT_TRUE(spor.locked()); // yours
        EXPECT_TRUE(std::as_const(*yours).service(kTv, 0).skip());
        // The group entry for Spor is not touched by the update.
        EXPECT_EQ(entries(*yours, 0), "tv:1");
        EXPECT_EQ(mergeSummaryLine(kTv, r.tv, true),
                  "tv: 0 copied, 3 already present, 0 satellites and 0 transponders added, 1 updated");
    }
    // Without --update-values nothing of yours changes.
    auto yours = build(mine);
    const auto before = yours->image();
    // Spor still differs, but default options leave every byte of yours as it was.
    ASSERT_TRUE(mergeFrom(*yours, *build(theirs), {}).merged);
    EXPECT_TRUE(yours->image() == before);
}

TEST(Merge, ServicesWithoutASatelliteAreCountedNotCopied) {
    auto yours = build(yoursList());
    // Kayıp names satellite 5, which the other list lacks. Eksik names transponder 3 on a Turksat
    // with one. Var sits on Turksat's 10,700.
    auto other =
        build({{{"Turksat", {{10700}}}}, {{"Kayıp", 5, 0, 9}, {"Eksik", 0, 3, 10}, {"Var", 0, 0, 11}}});
    const MergeResult r = mergeFrom(*yours, *other, {});
    ASSERT_TRUE(r.merged);
    EXPECT_EQ(names(*yours, kTv), "Haber Spor Var");
    // The two services without a place are counted, not copied.
    EXPECT_EQ(r.tv.unplaced, 2u);
    EXPECT_EQ(mergeSummaryLine(kTv, r.tv, false),
              "tv: 1 copied, 0 already present, 0 satellites and 0 transponders added, 2 not copied for want "
              "of a satellite or transponder");
}

TEST(Merge, DifferentLnbSettingsAreKeptAndToldOncePerSatellite) {
    List theirs = otherList();
    theirs.sats[1].lnbByte0 = 0x05; // Turksat on DiSEqC 1 of 4
    auto yours = build(yoursList());
    // Only Turksat's LNB byte differs from yours. Your DiSEqC 0 is kept and Turksat is named once
    // in lnbKept.
    const MergeResult r = mergeFrom(*yours, *build(theirs), {});
    ASSERT_TRUE(r.merged);
    EXPECT_EQ(r.lnbKept, std::vector<std::string>{"Turksat"});
    EXPECT_EQ(std::as_const(*yours).satellite(0).lnb(0).diseqc(), 0u);
    MergeOptions options;
    const auto lines = mergeSummary(r, options);
    // Three lines: tv, radio and the LNB note. There is no favourites line because no groups were
    // merged.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "satellite \"Turksat\": LNB settings differ from the other list's; yours kept");
}

} // namespace
} // namespace tovanel
