/*
 * Tests the service-table operations of CTovanelDoc: moving, swapping, deleting and purging, the
 * clipboard, the two name comparisons and the sorts. Each test builds a document with makeDoc or
 * tvList and lays services and favourite groups with the image helpers. It then runs one operation
 * and checks the table order through names() and the favourite entries through entries(). Most
 * tests also check that every reference to a service still names the same service after rows
 * shift: favourite entries, the current and alternative indices, tvServiceNumber and the NVOD
 * records.
 */
#include "database/tovaneldoc.h"
#include "imagebuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovanel {
namespace {

using test::layGroup;
using test::layService;
using test::makeDoc;
constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// Joins the names of the kind's table in row order with single spaces, so one string compares a
// whole order; an empty table gives "".
std::string names(const CTovanelDoc& doc, ServiceKind kind) {
    std::string out;
    for (std::size_t i = 0; i < doc.serviceCount(kind); ++i)
        out += std::string(out.empty() ? "" : " ") + std::string(doc.service(kind, i).name());
    return out;
}

// Collects the entry values of favourite group g in order; entry kinds are left out, so a radio
// entry looks like a TV entry here.
std::vector<std::int16_t> entries(const CTovanelDoc& doc, std::size_t g) {
    std::vector<std::int16_t> out;
    const ConstFavoriteGroup group = doc.favoriteGroup(g);
    for (std::size_t e = 0; e < group.entryCount(); ++e)
        out.push_back(group.entry(e));
    return out;
}

// TV services with the given one-word names, NVOD value = position.
std::unique_ptr<CTovanelDoc> tvList(const std::vector<std::string>& list) {
    auto doc = makeDoc();
    for (std::size_t i = 0; i < list.size(); ++i) {
        layService(*doc, kTv, i, list[i]);
        // Row i gets NVOD value i, so after any reordering 'P' + nvodValue must still give the
        // row's own name letter, which the loop after the move checks.
        doc->nvod(kTv, i).setNvodValue(static_cast<std::uint8_t>(i));
    }
    doc->setTvCount(static_cast<std::uint16_t>(list.size()));
    return doc;
}

TEST(MoveService, ShiftsTheServicesBetweenAndEveryReferenceFollows) {
    // Each pair in current is run on a fresh document, so one case checks several starting current
    // indices against the same move.
    struct Case {
        std::size_t from, to;
        const char* order;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> current; // before -> after
    } cases[] = {
        {2, 5, "P Q S T U R V", {{2, 5}, {4, 3}, {6, 6}, {1, 1}}},
        {5, 2, "P Q U R S T V", {{5, 2}, {3, 4}, {1, 1}, {6, 6}}},
    };
    for (const Case& c : cases) {
        for (const auto& [before, after] : c.current) {
            auto doc = tvList({"P", "Q", "R", "S", "T", "U", "V"});
            // Both entries hold 3: the TV one names S and must follow it, while the radio one must
            // stay 3 because only the TV table moves.
            layGroup(*doc, 0, "G", {{kTv, 3}, {kRadio, 3}});
            doc->systemSettings().setFavoriteGroupCount(1);
            doc->systemSettings().setCurrentTvIndex(before);
            doc->systemSettings().setAltTvIndex(4);
            // tvServiceNumber counts from one, so 3 names row 2; after the move 2 -> 5 R sits at
            // row 5 and the number must become 6.
            doc->extraSettings().setTvServiceNumber(3); // R
            ASSERT_TRUE(doc->MoveService(kTv, c.from, c.to));
            EXPECT_EQ(names(*doc, kTv), c.order);
            EXPECT_EQ(doc->systemSettings().currentTvIndex(), after);
            // The alternative index is expected to stay 4 even though row 4 shifts in both cases.
            EXPECT_EQ(doc->systemSettings().altTvIndex(), 4);
            // The favourite entry, tvServiceNumber and NVOD entries still name their services.
            EXPECT_EQ(doc->service(kTv, static_cast<std::size_t>(doc->favoriteGroup(0).entry(0))).name(),
                      "S");
            EXPECT_EQ(doc->favoriteGroup(0).entry(1), 3); // radio entry untouched
            EXPECT_EQ(doc->service(kTv, doc->extraSettings().tvServiceNumber() - 1u).name(), "R");
            for (std::size_t i = 0; i < 7; ++i)
                EXPECT_EQ(std::string(1, static_cast<char>('P' + doc->nvod(kTv, i).nvodValue())),
                          doc->service(kTv, i).name());
        }
    }
}

TEST(MoveService, RepeatedEntriesInAGroupAllFollowTheirService) {
    auto doc = tvList({"A", "B", "C", "D"});
    layGroup(*doc, 0, "G", {{kTv, 1}, {kTv, 1}, {kTv, 2}});
    doc->systemSettings().setFavoriteGroupCount(1);
    // Moving 0 to 3 gives B C D A, so both B entries become 0 and C becomes 1; the swap then gives
    // C B D A and the entries {1, 1, 0}.
    doc->MoveService(kTv, 0, 3);
    EXPECT_EQ(entries(*doc, 0), (std::vector<std::int16_t>{0, 0, 1}));
    doc->SwapServices(kTv, 0, 1);
    EXPECT_EQ(entries(*doc, 0), (std::vector<std::int16_t>{1, 1, 0}));
}

TEST(SwapFavoriteRefs, ExchangesBothReferencesOfOneGroup) {
    auto doc = tvList({"A", "B", "C", "D", "E"});
    layGroup(*doc, 0, "G", {{kTv, 3}, {kRadio, 4}, {kTv, 4}, {kTv, 0}});
    layGroup(*doc, 1, "H", {{kTv, 4}});
    layGroup(*doc, 2, "beyond", {{kTv, 3}}); // not a used group
    doc->systemSettings().setFavoriteGroupCount(2);
    // Only TV entries of the two used groups are exchanged: group 0 goes from {3, 4, 4, 0} to {4,
    // 4, 3, 0}, and its radio 4 stays as it is.
    doc->SwapFavoriteRefs(kTv, 3, 4);
    EXPECT_EQ(entries(*doc, 0), (std::vector<std::int16_t>{4, 4, 3, 0}));
    EXPECT_EQ(entries(*doc, 1), (std::vector<std::int16_t>{3}));
    EXPECT_EQ(entries(*doc, 2), (std::vector<std::int16_t>{3}));
}

TEST(SwapServices, ExchangesRecordsAndFollowsCurrentAndNumber) {
    auto doc = tvList({"A", "B", "C"});
    doc->systemSettings().setCurrentTvIndex(2);
    doc->extraSettings().setTvServiceNumber(1);
    // Swapping rows 0 and 2 carries the NVOD record with each service, and current 2 and one-based
    // number 1 (A) move to 0 and 3.
    ASSERT_TRUE(doc->SwapServices(kTv, 0, 2));
    EXPECT_EQ(names(*doc, kTv), "C B A");
    EXPECT_EQ(doc->nvod(kTv, 0).nvodValue(), 2);
    EXPECT_EQ(doc->systemSettings().currentTvIndex(), 0);
    EXPECT_EQ(doc->extraSettings().tvServiceNumber(), 3);
}

TEST(PurgeDeletedServices, RemovesMarkedServicesAndRenumbersReferences) {
    auto doc = tvList({"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"});
    layService(*doc, kRadio, 0, "r0");
    layService(*doc, kRadio, 1, "r1");
    doc->setRadioCount(2);
    layGroup(*doc, 0, "only4", {{kTv, 4}});
    layGroup(*doc, 1, "many", {{kTv, 5}, {kRadio, 1}, {kTv, 9}, {kTv, 4}, {kTv, 3}});
    doc->systemSettings().setFavoriteGroupCount(2);
    doc->systemSettings().setCurrentFavoriteGroup(0);
    doc->systemSettings().setAltTvIndex(2);
    doc->systemSettings().setAltRadioIndex(1);
    doc->extraSettings().setTvServiceNumber(8);

    // Current 7 lies above the deleted row and must drop to 6; current 4 is the deleted row itself
    // and must stay 4, which now names s5.
    for (std::uint16_t current : {7, 4}) {
        auto d = makeDoc();
        // Copying the prepared image and counts gives each run an identical starting document.
        d->image() = doc->image();
        d->setTvCount(doc->tvCount());
        d->setRadioCount(doc->radioCount());
        d->systemSettings().setCurrentTvIndex(current);
        ASSERT_TRUE(d->DeleteService(kTv, 4));
        EXPECT_EQ(d->tvCount(), 9);
        EXPECT_EQ(names(*d, kTv), "s0 s1 s2 s3 s5 s6 s7 s8 s9");
        EXPECT_EQ(d->systemSettings().currentTvIndex(), current == 7 ? 6 : 4);
        // The alternative TV index is expected to become 0xFFFF even though row 2 lies below the
        // deleted row; only the TV table's index changes.
        EXPECT_EQ(d->systemSettings().altTvIndex(), 0xFFFF);
        EXPECT_EQ(d->systemSettings().altRadioIndex(), 1); // the other table was not touched
        EXPECT_EQ(d->extraSettings().tvServiceNumber(), 7);
        EXPECT_EQ(entries(*d, 0), std::vector<std::int16_t>{});
        // Group 1 goes from {5, r1, 9, 4, 3} to {4, r1, 8, 3}: the entry for 4 is dropped and
        // those above it drop by one.
        EXPECT_EQ(entries(*d, 1), (std::vector<std::int16_t>{4, 1, 8, 3}));
        EXPECT_EQ(d->favoriteGroup(1).kind(1), 1);
        // The current favourite group was group 0, which lost its only entry; the test expects it
        // reset to 255.
        EXPECT_EQ(d->systemSettings().currentFavoriteGroup(), 255);
    }

    // Two marks, one purge: references to 3, 4 and 6 become 2, 3 and 4.
    auto d = tvList({"a", "b", "c", "d", "e", "f", "g"});
    layGroup(*d, 0, "G", {{kTv, 3}, {kTv, 4}, {kTv, 6}, {kTv, 2}});
    d->systemSettings().setFavoriteGroupCount(1);
    d->systemSettings().setCurrentFavoriteGroup(0);
    // Marking only sets satellite index 255; the rows stay until the purge, which removes both in
    // one pass.
    ASSERT_TRUE(d->MarkDeleted(kTv, 2));
    ASSERT_TRUE(d->MarkDeleted(kTv, 5));
    EXPECT_EQ(d->service(kTv, 2).satelliteIndex(), 255);
    d->PurgeDeletedServices();
    EXPECT_EQ(names(*d, kTv), "a b d e g");
    // From a..g without c and f, d, e and g move to 2, 3 and 4, and the entry for c is dropped;
    // group 0 keeps entries, so the current group stays 0.
    EXPECT_EQ(entries(*d, 0), (std::vector<std::int16_t>{2, 3, 4}));
    EXPECT_EQ(d->systemSettings().currentFavoriteGroup(), 0);
}

TEST(MarkDeleted, KeepsTheTransponderAndClearsTheFlags) {
    auto doc = tvList({"a"});
    layService(*doc, kTv, 0, "a", 3, 0x0ABC, 0x7000);
    ASSERT_TRUE(doc->MarkDeleted(kTv, 0));
    EXPECT_EQ(doc->service(kTv, 0).satelliteIndex(), 255);
    // 0x8ABC keeps the transponder bits 0x0ABC, loses the 0x7000 bits and has 0x8000 set.
    EXPECT_EQ(doc->service(kTv, 0).tpAndFlags(), 0x8ABC);
    EXPECT_FALSE(doc->MarkDeleted(kTv, 1));
}

TEST(PurgeDeletedServices, RemovesEveryRepeatedEntryOfARemovedService) {
    auto doc = tvList({"a", "b", "c"});
    layGroup(*doc, 0, "G", {{kTv, 1}, {kTv, 2}, {kTv, 1}});
    doc->systemSettings().setFavoriteGroupCount(1);
    // Both entries for B are removed and C's entry drops from 2 to 1.
    doc->DeleteService(kTv, 1);
    EXPECT_EQ(entries(*doc, 0), (std::vector<std::int16_t>{1}));
}

TEST(Clipboard, CopyCutAndPasteCarryTheServiceAndItsNvodEntry) {
    auto doc = tvList({"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"});
    doc->systemSettings().setCurrentTvIndex(0);
    doc->systemSettings().setAltTvIndex(5);
    layGroup(*doc, 0, "G", {{kTv, 0}, {kTv, 9}});
    doc->systemSettings().setFavoriteGroupCount(1);
    // The flags are held by the caller, not by the document, and say which table the clipboard was
    // filled from.
    ClipboardFlags flags;

    // Nothing to paste yet, and no selection: nothing happens.
    EXPECT_FALSE(doc->PasteService(kTv, 0, flags));
    EXPECT_FALSE(doc->CopyService(kTv, std::nullopt, flags));
    EXPECT_FALSE(flags.clipHoldsTv);

    ASSERT_TRUE(doc->CopyService(kTv, 7, flags));
    EXPECT_TRUE(flags.clipHoldsTv);
    EXPECT_FALSE(flags.clipHoldsRadio);
    EXPECT_FALSE(doc->PasteService(kRadio, 0, flags));
    // Row 10 equals the row count, so paste positions must be below the count.
    EXPECT_FALSE(doc->PasteService(kTv, 10, flags)); // no row after the last one

    ASSERT_TRUE(doc->PasteService(kTv, 0, flags));
    EXPECT_EQ(doc->tvCount(), 11);
    EXPECT_EQ(doc->service(kTv, 0).name(), "s7");
    EXPECT_EQ(doc->nvod(kTv, 0).nvodValue(), 7);
    // Inserting at row 0 shifts current 0 to 1 and group entries 0 and 9 to 1 and 10, while the
    // alternative index is expected to become 0xFFFF.
    EXPECT_EQ(doc->systemSettings().currentTvIndex(), 1);
    EXPECT_EQ(doc->systemSettings().altTvIndex(), 0xFFFF);
    EXPECT_EQ(entries(*doc, 0), (std::vector<std::int16_t>{1, 10}));

    // Row 3 holds s2, because the paste at row 0 shifted every row by one.
    ASSERT_TRUE(doc->CutService(kTv, 3, flags)); // s2
    EXPECT_EQ(doc->tvCount(), 10);
    EXPECT_EQ(names(*doc, kTv), "s7 s0 s1 s3 s4 s5 s6 s7 s8 s9");
    ASSERT_TRUE(doc->PasteService(kTv, 9, flags));
    EXPECT_EQ(names(*doc, kTv), "s7 s0 s1 s3 s4 s5 s6 s7 s8 s2 s9");

    // Loading a database clears the records, not the flags: a paste then
    // inserts the zeroed service.
    doc->ClearClipboard();
    ASSERT_TRUE(doc->PasteService(kTv, 0, flags));
    EXPECT_EQ(doc->service(kTv, 0).name(), "");
    EXPECT_EQ(doc->service(kTv, 0).satelliteIndex(), 0);
}

TEST(Clipboard, PasteIntoAFullTableChangesNothing) {
    auto doc = makeDoc();
    // A count of 3500 is treated as a full table, so the paste must fail and leave every image
    // byte as it was.
    doc->setTvCount(3500);
    layService(*doc, kTv, 0, "first");
    ClipboardFlags flags;
    ASSERT_TRUE(doc->CopyService(kTv, 0, flags));
    const auto before = doc->image();
    EXPECT_FALSE(doc->PasteService(kTv, 0, flags));
    EXPECT_EQ(doc->tvCount(), 3500);
    EXPECT_TRUE(doc->image() == before);
}

TEST(CompareServiceNames, SkipsBlanksAndControlBytesAndFoldsAsciiCase) {
    struct Case {
        std::string a, b;
        int sign;
        int exact; // checked when sign is 2
    } cases[] = {
        {"bbx", "BBX", 0, 0},
        {" QRS", "QRS", 0, 0},
        {"ABX", "ABY", 2, -1},
        {"AB", "ABX", -1, 0},
        {"xyz", "X Y Z", 0, 0},
        {"\xC7"
         "A",
         "ZZZ", 1, 0},
        {"A\x85"
         "B",
         "AB", 0, 0},
        {"a\x1F"
         "b",
         "AB", 0, 0},
        {"\xE7", "\xC7", 1, 0}, // bytes above 159 are not folded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        const int d = CTovanelDoc::CompareServiceNames(c.a, c.b);
        // A sign of 2 marks the one case whose exact result is checked: 'X' minus 'Y', -1.
        if (c.sign == 2)
            EXPECT_EQ(d, c.exact);
        else
            EXPECT_EQ((d > 0) - (d < 0), c.sign);
    }
}

TEST(CompareSatelliteNames, FoldsCaseSkipsBlanksAndStopsAfterFifteenCharacters) {
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"Astra", "ASTRA", 0},
        {"Hot Bird", "HOTBIRD", 0},
        {"Astra", "Astrb", -1},
        {"Astra", "Astr", 1},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOQ", 0},
        {"\x85"
         "A",
         "\x86"
         "A",
         -1}, // bytes above 127 count here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        const int d = CTovanelDoc::CompareSatelliteNames(c.a, c.b);
        EXPECT_EQ((d > 0) - (d < 0), c.sign);
    }
}

TEST(Sorts, ExamplesOfEachOrder) {
    // Scrambled first keeps the order within each part.
    auto doc = makeDoc();
    layService(*doc, kTv, 0, "F1");
    // The last layService argument 0x4000 marks the service as scrambled, which SortScrambledFirst
    // moves ahead stably.
    layService(*doc, kTv, 1, "S1", 0, 0, 0x4000);
    layService(*doc, kTv, 2, "F2");
    layService(*doc, kTv, 3, "S2", 0, 0, 0x4000);
    doc->setTvCount(4);
    doc->SortScrambledFirst(kTv);
    EXPECT_EQ(names(*doc, kTv), "S1 S2 F1 F2");

    doc->SortAlphabetical(kTv);
    EXPECT_EQ(names(*doc, kTv), "F1 F2 S1 S2");

    layGroup(*doc, 0, "G", {{kTv, 3}, {kRadio, 0}, {kTv, 1}});
    doc->systemSettings().setFavoriteGroupCount(1);
    // The favourites S2 and F2 come first in their table order, then the rest; the entries follow
    // as S2 -> 1 and F2 -> 0, and the radio entry stays 0.
    doc->SortFavoritesFirst(kTv);
    EXPECT_EQ(names(*doc, kTv), "F2 S2 F1 S1");
    EXPECT_EQ(entries(*doc, 0), (std::vector<std::int16_t>{1, 0, 0}));

    // Services of one satellite keep their order; names differing in case are
    // equal keys; a satellite outside the table sorts as an empty name.
    auto sat = makeDoc();
    test::laySatellite(*sat, 0, "Turksat", 1);
    test::laySatellite(*sat, 1, "astra", 1);
    test::laySatellite(*sat, 2, "ASTRA", 1);
    sat->setSatelliteCount(3);
    layService(*sat, kRadio, 0, "t1", 0);
    layService(*sat, kRadio, 1, "a1", 1);
    // Satellite indices 200 and 70 are beyond the three-satellite table, so x1 and x2 sort first
    // as empty names, keeping their order.
    layService(*sat, kRadio, 2, "x1", 200);
    layService(*sat, kRadio, 3, "A1", 2);
    layService(*sat, kRadio, 4, "a2", 1);
    layService(*sat, kRadio, 5, "t2", 0);
    layService(*sat, kRadio, 6, "x2", 70);
    sat->setRadioCount(7);
    sat->SortBySatellite(kRadio);
    EXPECT_EQ(names(*sat, kRadio), "x1 x2 a1 A1 a2 t1 t2");

    // Empty and one-service tables stay as they are.
    auto one = tvList({"only"});
    one->systemSettings().setCurrentTvIndex(0);
    const auto before = one->image();
    one->SortAlphabetical(kTv);
    // A zero count makes the table empty; the sorts that follow must still leave every image byte
    // as it was.
    one->setTvCount(0);
    one->SortAlphabetical(kTv);
    one->SortBySatellite(kTv);
    EXPECT_TRUE(one->image() == before);
}

TEST(ServiceOps, PositionsOutsideTheTableChangeNothing) {
    auto doc = tvList({"a", "b"});
    const auto before = doc->image();
    // With two rows the target 2 is out of range, and the radio table is empty, so even a move 0
    // -> 0 there fails.
    EXPECT_FALSE(doc->MoveService(kTv, 0, 2));
    EXPECT_FALSE(doc->MoveService(kTv, 5, 0));
    EXPECT_FALSE(doc->SwapServices(kTv, 2, 0));
    EXPECT_FALSE(doc->DeleteService(kTv, 2));
    EXPECT_FALSE(doc->DeleteService(kTv, std::nullopt));
    EXPECT_FALSE(doc->MoveService(kRadio, 0, 0));
    EXPECT_TRUE(doc->image() == before);
    EXPECT_EQ(doc->tvCount(), 2);
}

} // namespace
} // namespace tovanel
