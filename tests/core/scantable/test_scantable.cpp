/*
 * Tests the scan-table reader on its three text forms: DVB v5 blocks, legacy lines and satellites
 * XML. Each form must come out as the same four values per entry, compared through sameEntries.
 * The format is told from the text itself, and the name argument only names a satellite when the
 * text has none of its own. Damaged or hostile input must fail with a problem kind and, where
 * given, a line, and the 16 MiB limit must hold to the byte. XML cases depend on xmlSupported();
 * without it the reader must answer XmlNotBuilt.
 */
#include "sameentries.h"
#include "scantable/scantable.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tovanel::scantable {
namespace {

using P = Polarization;
using S = System;

// The v5 text mixes LF and CRLF endings, tab and space indents, keys in any order, extra keys,
// section headers other than [CHANNEL] and a last line with no newline. All four blocks must still
// give their entries, in file order.
TEST(ScanTableRead, DvbV5BlocksGiveTheirFourValuesAndIgnoreTheRest) {
    const std::string text = "# Somesat 1.0E\n"
                             "[CHANNEL]\n"
                             "\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10968000\n\tPOLARIZATION = VERTICAL\n"
                             "\tSYMBOL_RATE = 4557000\n\tINNER_FEC = 3/4\n\tINVERSION = AUTO\n\n"
                             "[CHANNEL]\r\n  SYMBOL_RATE = 30000000\r\n  POLARIZATION = LEFT\r\n"
                             "  DELIVERY_SYSTEM = DVBS2\r\n  FREQUENCY = 11727000\r\n  MODULATION = PSK/8\r\n"
                             "  STREAM_ID = 4\r\n"
                             "[another]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 3900000\nPOLARIZATION = RIGHT\n"
                             "SYMBOL_RATE = 1000\n"
                             "[x]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 12000000\nPOLARIZATION = HORIZONTAL\n"
                             "SYMBOL_RATE = 27500000";
    // The satellite takes the name passed in, not the comment line: "# Somesat 1.0E" differs from
    // the expected "Somesat-1.0E".
    const ReadResult r = readTable(text, "Somesat-1.0E");
    ASSERT_TRUE(r.ok()) << describe(*r.failure);
    EXPECT_EQ(r.format, Format::DvbV5);
    ASSERT_EQ(r.satellites.size(), 1u);
    EXPECT_EQ(r.satellites[0].name, "Somesat-1.0E");
    EXPECT_TRUE(sameEntries(r.satellites[0].entries, {{10968000, 4557000, P::Vertical, S::DvbS},
                                                      {11727000, 30000000, P::Left, S::DvbS2},
                                                      {3900000, 1000, P::Right, S::DvbS},
                                                      {12000000, 27500000, P::Horizontal, S::DvbS}}));
}

// Same four entries as the v5 test. S or S2 gives the system and V, L, R or H the polarization.
// Fields after the symbol rate are ignored, tabs separate like spaces, and blank and # lines give
// nothing.
TEST(ScanTableRead, LegacyLinesGiveTheSameEntries) {
    const std::string text = "# Somesat\n# freq pol sr fec\nS 10968000 V 4557000 3/4\n"
                             "S2 11727000 L 30000000 2/3 35 8PSK\n\nS\t3900000\tR\t1000\tAUTO\n"
                             "S 12000000 H 27500000\n";
    const ReadResult r = readTable(text, "Somesat");
    ASSERT_TRUE(r.ok()) << describe(*r.failure);
    EXPECT_EQ(r.format, Format::Legacy);
    EXPECT_TRUE(sameEntries(r.satellites.at(0).entries, {{10968000, 4557000, P::Vertical, S::DvbS},
                                                         {11727000, 30000000, P::Left, S::DvbS2},
                                                         {3900000, 1000, P::Right, S::DvbS},
                                                         {12000000, 27500000, P::Horizontal, S::DvbS}}));
}

// Going by the expected entries, polarization codes are 0 horizontal, 1 vertical, 2 left and 3
// right. System 0 is DVB-S, 1 is DVB-S2, and a transponder without a system attribute reads as
// DVB-S. The position stays as written: 420 for 42.0E, -300 for 30.0W.
constexpr const char* kXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- two satellites -->
<satellites>
  <sat name="Türksat 42.0E" flags="1" position="420">
    <transponder frequency="10968000" symbol_rate="4557000" polarization="1" fec_inner="3" system="0" modulation="1"/>
    <transponder frequency="11727000" symbol_rate="30000000" polarization="2" fec_inner="3" system="1" modulation="2"/>
    <transponder frequency="3900000" symbol_rate="1000" polarization="3"/>
  </sat>
  <sat name="West 30.0W" flags="0" position="-300">
    <transponder frequency="12000000" symbol_rate="27500000" polarization="0" system="0"/>
  </sat>
</satellites>
)";

TEST(ScanTableRead, SatellitesXmlGivesEverySatelliteWithPositionAndEntries) {
    // Each sat names itself, so the "ignored" argument must not appear in the result.
    const ReadResult r = readTable(kXml, "ignored");
    // Without XML support the same text must fail rather than be read as some other format.
    if (!xmlSupported()) {
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.failure->problem, Problem::XmlNotBuilt);
        return;
    }
    ASSERT_TRUE(r.ok()) << describe(*r.failure);
    EXPECT_EQ(r.format, Format::SatellitesXml);
    ASSERT_EQ(r.satellites.size(), 2u);
    EXPECT_EQ(r.satellites[0].name, "Türksat 42.0E");
    EXPECT_EQ(r.satellites[0].position, 420);
    EXPECT_EQ(r.satellites[1].position, -300);
    EXPECT_TRUE(sameEntries(r.satellites[0].entries, {{10968000, 4557000, P::Vertical, S::DvbS},
                                                      {11727000, 30000000, P::Left, S::DvbS2},
                                                      {3900000, 1000, P::Right, S::DvbS}}));
    EXPECT_TRUE(sameEntries(r.satellites[1].entries, {{12000000, 27500000, P::Horizontal, S::DvbS}}));

    // A satellite is chosen by its exact name or by its position written as a number. "300" misses
    // because the sign counts, and "west 30.0w" misses because the name match is case-sensitive.
    EXPECT_EQ(chooseSatellite(r.satellites, "West 30.0W"), 1u);
    EXPECT_EQ(chooseSatellite(r.satellites, "420"), 0u);
    EXPECT_EQ(chooseSatellite(r.satellites, "-300"), 1u);
    EXPECT_EQ(chooseSatellite(r.satellites, "300"), std::nullopt);
    EXPECT_EQ(chooseSatellite(r.satellites, "west 30.0w"), std::nullopt);
}

// Damaged and hostile input: each gives its problem, never entries.
TEST(ScanTableRead, DamagedOrHostileTextIsRefusedWithItsReason) {
    const std::string block = "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 10968000\nPOLARIZATION = "
                              "VERTICAL\nSYMBOL_RATE = 4557000\n";
    struct Case {
        const char* what;
        std::string text;
        Problem problem;
        std::size_t line;
    };
    std::vector<Case> cases = {
        {"cut inside a block", block + "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 1096",
         Problem::Malformed, 6},
        {"cut inside a legacy line", "S 10968000 V 4557000 3/4\nS 1097000", Problem::Malformed, 2},
        {"binary", std::string("S 10968000 V\0\x01\x02", 15), Problem::Binary, 0},
        {"absurd frequency", "S 99999999999999999999 V 4557000\n", Problem::BadNumber, 1},
        {"negative symbol rate", block + "[CHANNEL]\nSYMBOL_RATE = -5\n", Problem::BadNumber, 7},
        {"frequency beyond 32 bits", "S 4294967296 V 4557000\n", Problem::BadNumber, 1},
        {"number with a fraction", "S 10968000.5 V 4557000\n", Problem::BadNumber, 1},
        {"cable table", "[CHANNEL]\nDELIVERY_SYSTEM = DVBC/ANNEX_A\nFREQUENCY = 1\n", Problem::NotSatellite,
         2},
        {"terrestrial legacy", "T 474000000 8MHz 2/3 NONE QAM64 8k 1/4 NONE\n", Problem::NotSatellite, 1},
        {"unknown polarization", "S 10968000 X 4557000\n", Problem::Malformed, 1},
        {"prose", "Hello there\n", Problem::UnknownFormat, 0},
        {"empty", "# only a comment\n\n", Problem::Empty, 0},
        {"value outside a block", "[x]\n" + block.substr(10) + "garbage\n", Problem::Malformed, 6},
    };
    const std::vector<Case> xmlCases = {
        {"cut xml", std::string(kXml).substr(0, 300), Problem::XmlError, 0},
        {"entity bomb",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n"
         " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n]>\n"
         "<satellites><sat name=\"&lol2;\"/></satellites>",
         Problem::DoctypeRefused, 0},
        {"outside entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE s SYSTEM \"file:///etc/passwd\">\n<satellites/>",
         Problem::DoctypeRefused, 2},
        {"undeclared entity", "<satellites><sat name=\"&x;\"/></satellites>", Problem::XmlError, 1},
        {"xml absurd number",
         "<satellites><sat name=\"a\"><transponder frequency=\"1e99\" symbol_rate=\"1\" "
         "polarization=\"0\"/></sat></satellites>",
         Problem::BadNumber, 1},
        {"xml polarization 7",
         "<satellites><sat name=\"a\"><transponder frequency=\"1\" symbol_rate=\"1\" "
         "polarization=\"7\"/></sat></satellites>",
         Problem::Malformed, 1},
        {"xml without sat", "<satellites></satellites>", Problem::Empty, 0},
        {"transponder between two sats",
         "<satellites><sat name=\"a\"><transponder frequency=\"10968000\" symbol_rate=\"4557000\" "
         "polarization=\"1\"/></sat>\n<transponder frequency=\"11000000\" symbol_rate=\"27500000\" "
         "polarization=\"0\"/>\n<sat name=\"b\"/></satellites>",
         Problem::Malformed, 2},
    };
    // The XML cases run only where an XML parser is built in.
    if (xmlSupported())
        cases.insert(cases.end(), xmlCases.begin(), xmlCases.end());
    for (const Case& c : cases) {
        const ReadResult r = readTable(c.text, "t");
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.failure->problem, c.problem) << c.what << ": " << describe(*r.failure);
        // Only cases with a non-zero expected line compare it.
        if (c.line) {
            EXPECT_EQ(r.failure->line, c.line) << c.what << ": " << describe(*r.failure);
        }
        // A refused read must leave no partial satellites behind.
        EXPECT_TRUE(r.satellites.empty()) << c.what;
        EXPECT_FALSE(describe(*r.failure).empty());
    }
}

TEST(ScanTableRead, AFileTooLargeIsRefusedBeforeItIsRead) {
    test::TempDir dir;
    const std::filesystem::path big = dir.path() / "big.xml";
    { std::ofstream(big) << "S 10968000 V 4557000\n"; }
    // Resizing extends the file to 100 MiB with a hole. That is far beyond the 16 MiB limit, so
    // the refusal must come from the size alone.
    std::filesystem::resize_file(big, 100u * 1024u * 1024u); // sparse: costs no disk
    const ReadResult r = readTableFile(big);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure->problem, Problem::TooLarge);
    // A missing file is Unreadable, a problem kept apart from TooLarge.
    EXPECT_EQ(readTableFile(dir.path() / "missing").failure->problem, Problem::Unreadable);
}

// The limit holds to the byte, for a file as for text: a table of exactly
// 16 MiB is read, one byte more is too large.
TEST(ScanTableRead, ATableOfExactlyTheLimitIsRead) {
    const std::string line = "S 10968000 V 4557000 3/4\n";
    test::TempDir dir;
    for (const std::size_t size : {std::size_t{16} * 1024 * 1024, std::size_t{16} * 1024 * 1024 + 1}) {
        SCOPED_TRACE(size);
        // One 25-byte entry line, then "#", a run of x and "\n". For 16 MiB the run is 16777216 -
        // 25 - 2 = 16777189 bytes, so the total is exactly size. The comment line adds no entry,
        // so the accepted table gives one.
        std::string text = line + "#" + std::string(size - line.size() - 2, 'x') + "\n";
        ASSERT_EQ(text.size(), size);
        const std::filesystem::path file = dir.path() / "Turksat-42.0E";
        { std::ofstream(file, std::ios::binary) << text; }
        // Text in memory and the same bytes from a file must meet the boundary alike.
        for (const ReadResult& r : {readTable(text, "Turksat-42.0E"), readTableFile(file)}) {
            if (size == std::size_t{16} * 1024 * 1024) {
                ASSERT_TRUE(r.ok()) << describe(*r.failure);
                ASSERT_EQ(r.satellites.size(), 1u);
                EXPECT_EQ(r.satellites[0].entries.size(), 1u);
            } else {
                ASSERT_FALSE(r.ok());
                EXPECT_EQ(r.failure->problem, Problem::TooLarge);
            }
        }
    }
}

// Going by these cases, a name is cut to 15 characters, counted as UTF-8 characters rather than
// bytes, and the position after the last dash is kept. The part before it is cut to fit:
// "Intelsat-10-02" keeps 10 characters and gives "Intelsat-1-1.0W". A dash left at the cut is
// dropped, so "AsiaSat-3S" becomes "AsiaSat". "Türksat-U-42.0E" is 15 characters but 16 bytes. A
// name with no position is simply cut at 15.
TEST(ScanTableNames, LongNamesAreCutKeepingThePosition) {
    struct Case {
        const char* table;
        const char* name;
    } cases[] = {
        {"Turksat-42.0E", "Turksat-42.0E"},          {"Intelsat-10-02-1.0W", "Intelsat-1-1.0W"},
        {"AsiaSat-3S-105.5E", "AsiaSat-105.5E"},     {"Averyveryverylongname", "Averyveryverylo"},
        {"Türksat-Uydusu-42.0E", "Türksat-U-42.0E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortSatelliteName(c.table), c.name) << c.table;
}

} // namespace
} // namespace tovanel::scantable
