/*
 * Tests planning and applying a transponder import from a scan table into one satellite of a
 * document image. planTransponderImport is pure: it classifies every table entry (present, new,
 * rate updated, not taken, refused), counts the fates and may set a block reason, all without
 * touching the document. applyTransponderImport then writes only what the plan decided and returns
 * the satellite index it wrote, or nullopt for a blocked plan. The tests lay satellites byte by
 * byte, with a 2-byte transponder count at offset 0, the name at offset 2 and 8-byte transponder
 * records from offset 42, and compare whole images. The last test reads a real table from the
 * dtv-scan-tables package.
 */
#include "database/tovaneldoc.h"
#include "database/transponderimport.h"
#include "imagebuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using scantable::Entry;
using P = scantable::Polarization;
using S = scantable::System;
using test::laySatellite;
using test::putU16;
using test::satelliteBytes;

// Transponder t of satellite s laid byte by byte: polarity bit 0, mode bits 1-3.
void layTransponder(CTovanelDoc& doc, std::size_t s, std::size_t t, std::uint16_t mhz, std::uint16_t ksps,
                    unsigned polarity, unsigned mode = 0) {
    // Record layout: byte 0 is the satellite index, byte 1 holds polarity | mode << 1, bytes 2-3
    // hold MHz and bytes 4-5 kS/s, and the rest are zero. For example, polarity 1 with mode 3
    // gives byte 1 = 7.
    std::uint8_t* tp = satelliteBytes(doc, s) + 42 + 8 * t;
    std::memset(tp, 0, 8);
    tp[0] = static_cast<std::uint8_t>(s);
    tp[1] = static_cast<std::uint8_t>(polarity | mode << 1);
    putU16(tp + 2, mhz);
    putU16(tp + 4, ksps);
}

// Satellite 0 "Sat0" with four transponders; satellite 1 "Other" with two.
std::unique_ptr<CTovanelDoc> listWithFour() {
    // The doc has two satellites and the data flag set. Satellite 1's two transponders are not
    // laid, so only satellite 0's rows take part in matching.
    auto doc = test::makeDoc();
    laySatellite(*doc, 0, "Sat0", 4);
    layTransponder(*doc, 0, 0, 11002, 27500, 1);
    layTransponder(*doc, 0, 1, 11500, 22000, 0);
    layTransponder(*doc, 0, 2, 12000, 30000, 1, 3); // a receiver's mode: still the same transponder
    layTransponder(*doc, 0, 3, 12500, 27500, 0);    // not in the table below
    laySatellite(*doc, 1, "Other", 2);
    doc->setSatelliteCount(2);
    doc->setHasData(true);
    return doc;
}

// One entry for each fate and each boundary.
const std::vector<Entry> kTable = {
    {11000000, 27500000, P::Horizontal, S::DvbS},  // 0 present: row 0, 2 MHz off
    {11499500, 21999500, P::Vertical, S::DvbS},    // 1 present: row 1 (11500, 22000 after rounding)
    {12001000, 29900000, P::Horizontal, S::DvbS},  // 2 present: row 2; its rate differs
    {11006000, 27500000, P::Horizontal, S::DvbS},  // 3 new: 4 MHz from row 0
    {11008000, 26000000, P::Horizontal, S::DvbS},  // 4 present: within 3 MHz of entry 3, taken
    {11002000, 27500000, P::Vertical, S::DvbS},    // 5 new: the other polarity
    {11800000, 27500000, P::Left, S::DvbS},        // 6 new, horizontal
    {11900000, 27500000, P::Right, S::DvbS},       // 7 new, vertical
    {12200000, 27500000, P::Horizontal, S::DvbS2}, // 8 DVB-S2
    {1999499, 27500000, P::Horizontal, S::DvbS},   // 9 refused: 1999 MHz
    {16383499, 27500000, P::Horizontal, S::DvbS},  // 10 new: 16383 MHz
    {16383500, 27500000, P::Vertical, S::DvbS},    // 11 refused: 16384 MHz
    {12300000, 999499, P::Horizontal, S::DvbS},    // 12 refused: 999 kS/s
    {12400000, 45000499, P::Vertical, S::DvbS},    // 13 new: 45000 kS/s
    {12350000, 45000500, P::Horizontal, S::DvbS},  // 14 refused: 45001 kS/s
    {11499000, 20000000, P::Vertical, S::DvbS},    // 15 present: row 1, already matched by entry 1
};

TEST(TransponderImportPlan, GivesEachEntryItsFate) {
    auto doc = listWithFour();
    using F = ImportFate;
    struct Expect {
        F fate;
        std::uint32_t mhz, ksps;
        unsigned polarity;
    };
    // Plan values are rounded half up from Hz and S/s: 11499500 gives 11499 + 1 = 11500, while
    // 1999499 gives 1999, below the 2000 MHz floor. Polarity 1 is horizontal or left, 0 vertical
    // or right. Entry 3 (11006) is 4 MHz from row 0's 11002 and so is new; entry 4 (11008) lies
    // within 3 MHz of entry 3 and is present.
    const std::vector<Expect> plain = {
        {F::Present, 11000, 27500, 1}, {F::Present, 11500, 22000, 0}, {F::Present, 12001, 29900, 1},
        {F::New, 11006, 27500, 1},     {F::Present, 11008, 26000, 1}, {F::New, 11002, 27500, 0},
        {F::New, 11800, 27500, 1},     {F::New, 11900, 27500, 0},     {F::NotTaken, 12200, 27500, 1},
        {F::Refused, 1999, 27500, 1},  {F::New, 16383, 27500, 1},     {F::Refused, 16384, 27500, 0},
        {F::Refused, 12300, 999, 1},   {F::New, 12400, 45000, 0},     {F::Refused, 12350, 45001, 1},
        {F::Present, 11499, 20000, 0},
    };
    // With default options, rates are not updated and DVB-S2 entries are not taken. Satellite 0 is
    // the target and no name is needed.
    const ImportPlan plan = planTransponderImport(*doc, 0, "", kTable, {});
    ASSERT_TRUE(plan.canApply()) << plan.blockDetail;
    ASSERT_EQ(plan.rows.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plan.rows[i].fate, plain[i].fate) << "entry " << i;
        EXPECT_EQ(plan.rows[i].frequency, plain[i].mhz) << "entry " << i;
        EXPECT_EQ(plan.rows[i].symbolRate, plain[i].ksps) << "entry " << i;
        EXPECT_EQ(plan.rows[i].polarity, plain[i].polarity) << "entry " << i;
    }
    // matchedRow points at a list row; matchedEntry points at an earlier table entry that is being
    // added.
    EXPECT_EQ(plan.rows[0].matchedRow, 0u);
    EXPECT_EQ(plan.rows[2].matchedRow, 2u);
    EXPECT_EQ(plan.rows[4].matchedEntry, 3u);
    EXPECT_TRUE(plan.rows[6].circular);
    EXPECT_TRUE(plan.rows[7].circular);
    EXPECT_FALSE(plan.rows[0].circular);
    EXPECT_EQ(plan.rows[9].refusal, ImportRefusal::FrequencyRange);
    EXPECT_EQ(plan.rows[11].refusal, ImportRefusal::FrequencyRange);
    EXPECT_EQ(plan.rows[12].refusal, ImportRefusal::SymbolRateRange);
    EXPECT_EQ(plan.rows[14].refusal, ImportRefusal::SymbolRateRange);
    // The 16 entries split as 6 added (3, 5, 6, 7, 10, 13), 5 present (0, 1, 2, 4, 15), 1 not
    // taken (8) and 4 refused (9, 11, 12, 14). notInTable counts list rows that no entry matched:
    // here only row 3.
    EXPECT_EQ(plan.added, 6u);
    EXPECT_EQ(plan.present, 5u);
    EXPECT_EQ(plan.updated, 0u);
    EXPECT_EQ(plan.notTaken, 1u);
    EXPECT_EQ(plan.refused, 4u);
    EXPECT_EQ(plan.listBefore, 4u);
    EXPECT_EQ(plan.notInTable, 1u); // 12500 V

    // With both options on, entry 2 (29900 against 30000) becomes a rate update and DVB-S2 entry 8
    // becomes new, giving 7 added. Entry 15 stays present even though its rate differs, because
    // entry 1 already matched row 1.
    const ImportPlan more = planTransponderImport(*doc, 0, "", kTable, {true, true});
    EXPECT_EQ(more.rows[2].fate, F::SymbolRateUpdated);
    EXPECT_EQ(more.rows[2].oldSymbolRate, 30000);
    EXPECT_EQ(more.rows[0].fate, F::Present);  // same rate: nothing to update
    EXPECT_EQ(more.rows[15].fate, F::Present); // row 1 was matched by entry 1 already
    EXPECT_EQ(more.rows[8].fate, F::New);
    EXPECT_EQ(more.added, 7u);
    EXPECT_EQ(more.updated, 1u);
}

// The expected image is built by hand from the same start, including one TV service, so comparing
// whole images shows the import touched nothing beyond satellite 0's rows and count.
TEST(TransponderImportApply, AppendsTheNewOnesAndUpdatesRatesAndNothingElse) {
    auto doc = listWithFour();
    test::layService(*doc, ServiceKind::Tv, 0, "One", 0, 3);
    doc->setTvCount(1);
    auto expected = listWithFour();
    test::layService(*expected, ServiceKind::Tv, 0, "One", 0, 3);
    expected->setTvCount(1);
    // By hand: row 2 takes 29,900 kS/s; seven transponders follow the four.
    putU16(satelliteBytes(*expected, 0) + 42 + 8 * 2 + 4, 29900);
    const struct {
        std::uint16_t mhz, ksps;
        unsigned pol;
    } added[] = {{11006, 27500, 1}, {11002, 27500, 0}, {11800, 27500, 1}, {11900, 27500, 0},
                 {12200, 27500, 1}, {16383, 27500, 1}, {12400, 45000, 0}};
    // New transponders go in entry order to rows 4 to 10, all with mode 0.
    for (std::size_t i = 0; i < std::size(added); ++i)
        layTransponder(*expected, 0, 4 + i, added[i].mhz, added[i].ksps, added[i].pol);
    // The count at offset 0 becomes 4 + 7 = 11.
    putU16(satelliteBytes(*expected, 0), 11);

    const ImportPlan plan = planTransponderImport(*doc, 0, "", kTable, {true, true});
    // Apply returns the index of the satellite it wrote, 0 here.
    EXPECT_EQ(applyTransponderImport(*doc, plan), 0u);
    EXPECT_TRUE(doc->image() == expected->image());
    EXPECT_EQ(doc->satelliteCount(), 2);
}

// Passing nullopt with a name asks for a new satellite. The DVB-S2 entry is not taken by default,
// so only 2 are added, and the new satellite takes index 2, after the existing two.
TEST(TransponderImportApply, ANewSatelliteComesAfterTheOthers) {
    auto doc = listWithFour();
    const std::vector<Entry> table = {{10968000, 4557000, P::Vertical, S::DvbS},
                                      {10970000, 30000000, P::Horizontal, S::DvbS},
                                      {11727000, 30000000, P::Left, S::DvbS2}};
    const ImportPlan plan = planTransponderImport(*doc, std::nullopt, "Türksat 42E", table, {});
    ASSERT_TRUE(plan.canApply()) << plan.blockDetail;
    EXPECT_EQ(plan.added, 2u);
    ASSERT_EQ(applyTransponderImport(*doc, plan), 2u);
    EXPECT_EQ(doc->satelliteCount(), 3);
    const std::uint8_t* s = satelliteBytes(*doc, 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s + 2)),
              "T\xFCrksat 42E"); // the receiver's code page
    // Only the first two bytes are compared: the count 2, little-endian.
    const std::uint8_t tps[] = {2, 0, 2, 0};
    EXPECT_EQ(std::memcmp(s, tps, 2), 0);
    // Little-endian values: 10968 = 0x2AD8, 4557 = 0x11CD, 10970 = 0x2ADA, 30000 = 0x7530. Byte 0
    // is satellite 2, and byte 1 is 0 for vertical and 1 for horizontal.
    const std::uint8_t first[] = {2, 0, 0xD8, 0x2A, 0xCD, 0x11, 0, 0};  // 10968 V 4557
    const std::uint8_t second[] = {2, 1, 0xDA, 0x2A, 0x30, 0x75, 0, 0}; // 10970 H 30000
    EXPECT_EQ(std::memcmp(s + 42, first, 8), 0);
    EXPECT_EQ(std::memcmp(s + 50, second, 8), 0);
}

// One case for each block reason. With 168 rows, 3 more do not fit, while 167 + 3 fits below.
// Index 2 is out of range when the count is 2. 69 satellites leave no room for another. 16
// characters are too long while 15 fit. A single character is too short, and Ж has no byte in the
// code page. In onlyS2, the DVB-S2 entry is not taken and 1000 MHz is refused, so a new satellite
// would hold nothing.
TEST(TransponderImportPlan, WhatDoesNotFitIsRefusedAndChangesNothing) {
    const std::vector<Entry> three = {{11000000, 27500000, P::Vertical, S::DvbS},
                                      {11100000, 27500000, P::Vertical, S::DvbS},
                                      {11200000, 27500000, P::Vertical, S::DvbS}};
    const std::vector<Entry> onlyS2 = {{11000000, 27500000, P::Vertical, S::DvbS2},
                                       {1000000, 27500000, P::Vertical, S::DvbS}};
    struct Case {
        const char* what;
        std::size_t satellites;
        std::uint16_t tps; // on satellite 0 (laid horizontal, 10,700 MHz up)
        std::optional<std::size_t> into;
        std::string name;
        const std::vector<Entry>* table;
        ImportBlock block;
    } cases[] = {
        {"168 + 3 transponders", 2, 168, 0, "", &three, ImportBlock::TooManyTransponders},
        {"a satellite not in the list", 2, 4, 2, "", &three, ImportBlock::NoSuchSatellite},
        {"a 70th satellite", 69, 4, std::nullopt, "New", &three, ImportBlock::TooManySatellites},
        {"16 characters", 2, 4, std::nullopt, "Sixteen-chars-xx", &three, ImportBlock::NameTooLong},
        {"a name taken", 2, 4, std::nullopt, "Sat0", &three, ImportBlock::NameTaken},
        {"one character", 2, 4, std::nullopt, "A", &three, ImportBlock::NameTooShort},
        {"not in the code page", 2, 4, std::nullopt, "Ж-sat", &three, ImportBlock::NameInvalid},
        {"nothing a new one could hold", 2, 4, std::nullopt, "New", &onlyS2, ImportBlock::NothingToAdd},
    };
    // Each case starts from a fresh doc and snapshots the image. A blocked plan must carry a
    // detail text, apply must return nullopt, and the image and satellite count must stay as they
    // were.
    for (const Case& c : cases) {
        auto doc = test::makeDoc();
        for (std::size_t s = 0; s < c.satellites; ++s)
            laySatellite(*doc, s, s == 0 ? "Sat0" : "S" + std::to_string(s), s == 0 ? c.tps : 1);
        doc->setSatelliteCount(c.satellites);
        const auto before = doc->image();
        const ImportPlan plan = planTransponderImport(*doc, c.into, c.name, *c.table, {});
        EXPECT_EQ(plan.block, c.block) << c.what;
        EXPECT_FALSE(plan.blockDetail.empty()) << c.what;
        EXPECT_EQ(applyTransponderImport(*doc, plan), std::nullopt) << c.what;
        EXPECT_TRUE(doc->image() == before) << c.what;
        EXPECT_EQ(doc->satelliteCount(), c.satellites) << c.what;
    }
    // The limits themselves fit.
    auto doc = test::makeDoc();
    laySatellite(*doc, 0, "Sat0", 167);
    doc->setSatelliteCount(1);
    EXPECT_TRUE(planTransponderImport(*doc, 0, "", three, {}).canApply());
    EXPECT_TRUE(planTransponderImport(*doc, std::nullopt, "Fifteen-chars-x", three, {}).canApply());
}

// The package's table of one satellite, read here line by line.
struct Listed {
    // Values as the plan rounds them: MHz, kS/s, and polarity 1 for horizontal or left.
    std::uint32_t mhz, ksps;
    unsigned polarity;
};

// A line starting with "[" opens a block, and each "key = value" line joins the current block with
// leading blanks stripped from its key; lines before the first header are dropped. Every block
// goes into all as a raw Entry. A polarization that is not horizontal, vertical or left counts as
// right, and a system other than "DVBS" counts as DVB-S2. Only DVB-S blocks within 2000-16383 MHz
// and 1000-45000 kS/s are returned.
std::vector<Listed> dvbsInRange(const std::string& path, std::vector<Entry>& all) {
    std::ifstream in(path);
    std::string line;
    std::vector<std::pair<std::string, std::string>> block;
    std::vector<std::vector<std::pair<std::string, std::string>>> blocks;
    while (std::getline(in, line)) {
        if (line.starts_with("[")) {
            blocks.emplace_back();
            continue;
        }
        const auto eq = line.find(" = ");
        if (eq != std::string::npos && !blocks.empty())
            blocks.back().emplace_back(line.substr(line.find_first_not_of(" \t")), line.substr(eq + 3));
    }
    std::vector<Listed> out;
    for (const auto& b : blocks) {
        std::string system, pol;
        std::uint64_t f = 0, sr = 0;
        for (const auto& [key, value] : b) {
            if (key.starts_with("DELIVERY_SYSTEM"))
                system = value;
            else if (key.starts_with("FREQUENCY"))
                f = std::stoull(value);
            else if (key.starts_with("SYMBOL_RATE"))
                sr = std::stoull(value);
            else if (key.starts_with("POLARIZATION"))
                pol = value;
        }
        const P p = pol == "HORIZONTAL" ? P::Horizontal
                    : pol == "VERTICAL" ? P::Vertical
                    : pol == "LEFT"     ? P::Left
                                        : P::Right;
        all.push_back({static_cast<std::uint32_t>(f), static_cast<std::uint32_t>(sr), p,
                       system == "DVBS" ? S::DvbS : S::DvbS2});
        // Rounding half up, as the plan does: 11727499 gives 11727, 11727500 gives 11728.
        const std::uint32_t mhz = static_cast<std::uint32_t>(f / 1000 + (f % 1000 >= 500));
        const std::uint32_t ksps = static_cast<std::uint32_t>(sr / 1000 + (sr % 1000 >= 500));
        if (system == "DVBS" && mhz >= 2000 && mhz <= 16383 && ksps >= 1000 && ksps <= 45000)
            out.push_back({mhz, ksps, pol == "HORIZONTAL" || pol == "LEFT" ? 1u : 0u});
    }
    return out;
}

TEST(TransponderImportRealTable, ANewSatelliteHoldsTheTablesDvbSTransponders) {
    // The test fails with a hint when the package's table is not installed.
    const std::string path = "/usr/share/dvb/dvb-s/Turksat-42.0E";
    ASSERT_TRUE(std::ifstream(path).good())
        << path << " is missing: scripts/bootstrap installs dtv-scan-tables";
    std::vector<Entry> entries;
    const std::vector<Listed> listed = dvbsInRange(path, entries);
    // Entries within 3 MHz of an earlier one of the same polarity are one
    // transponder; the package's table has five such.
    std::vector<Listed> expected;
    // An entry is kept only if no entry kept so far has the same polarity within 3 MHz. Comparing
    // against kept entries, not against every earlier one, follows how the plan matches entries
    // against new rows.
    for (const Listed& l : listed)
        if (std::none_of(expected.begin(), expected.end(), [&](const Listed& e) {
                return e.polarity == l.polarity && (e.mhz > l.mhz ? e.mhz - l.mhz : l.mhz - e.mhz) <= 3;
            }))
            expected.push_back(l);
    EXPECT_EQ(listed.size() - expected.size(), 5u);

    auto doc = listWithFour();
    // listWithFour already has two satellites, so the import creates index 2, and every record's
    // byte 0 must hold 2.
    const ImportPlan plan = planTransponderImport(*doc, std::nullopt, "Turksat-42.0E", entries, {});
    ASSERT_TRUE(plan.canApply()) << plan.blockDetail;
    ASSERT_EQ(applyTransponderImport(*doc, plan), 2u);
    const ConstSatellite sat = std::as_const(*doc).satellite(2);
    ASSERT_EQ(sat.tpCount(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) {
        EXPECT_EQ(sat.transponder(t).frequency(), expected[t].mhz) << t;
        EXPECT_EQ(sat.transponder(t).symbolRate(), expected[t].ksps) << t;
        EXPECT_EQ(sat.transponder(t).polarity(), expected[t].polarity) << t;
        EXPECT_EQ(sat.transponder(t).satelliteIndex(), 2) << t;
    }

    // A satellite that lacks three of them gets exactly those three.
    auto older = test::makeDoc();
    laySatellite(*older, 0, "Turksat", 0);
    std::size_t kept = 0;
    for (std::size_t t = 0; t < expected.size(); ++t)
        if (t != 3 && t != 10 && t != expected.size() - 1)
            layTransponder(*older, 0, kept++, static_cast<std::uint16_t>(expected[t].mhz),
                           static_cast<std::uint16_t>(expected[t].ksps), expected[t].polarity);
    putU16(satelliteBytes(*older, 0), static_cast<std::uint16_t>(kept));
    older->setSatelliteCount(1);
    const ImportPlan update = planTransponderImport(*older, 0, "", entries, {});
    ASSERT_TRUE(update.canApply());
    EXPECT_EQ(update.added, 3u);
    EXPECT_EQ(update.notInTable, 0u);
    applyTransponderImport(*older, update);
    const ConstSatellite after = std::as_const(*older).satellite(0);
    ASSERT_EQ(after.tpCount(), expected.size());
    for (std::size_t i = 0; i < 3; ++i) {
        const Listed& want = expected[std::vector<std::size_t>{3, 10, expected.size() - 1}[i]];
        EXPECT_EQ(after.transponder(kept + i).frequency(), want.mhz);
        EXPECT_EQ(after.transponder(kept + i).polarity(), want.polarity);
    }
}

} // namespace
} // namespace tovanel
