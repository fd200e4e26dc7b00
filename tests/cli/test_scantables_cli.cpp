// tovanel-cli scan-tables and import-transponders: the tables listed, the
// preview, the files written and the refusals that leave them alone.
#include "scantable/scantable.h"
#include "stdfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tovanel::test {
namespace {

// Writes the string's bytes as they are, with no newline added.
void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, text.data(), text.size());
}

// A list with one satellite of two horizontal transponders (10,700 and 10,710 MHz).
struct List {
    TempDir dir;
    std::string file = dir.file("list.std");
    std::string out = dir.file("out.std");
    // A table file outside any installed-tables directory, passed to --from by its path.
    std::string table = dir.file("Somesat-9.0E");
    explicit List(std::uint16_t tps = 2) {
        auto doc = makeDoc();
        laySatellite(*doc, 0, "Sat0", tps);
        doc->setSatelliteCount(1);
        doc->setHasData(true);
        writeStd(file, *doc);
        // After a comment line come five transponder lines: one within 1 MHz of an existing
        // transponder, a new one with half-unit values, a DVB-S2 one, one below the accepted
        // range, and a circular-right one.
        writeText(table, "# Somesat\nS 10701000 H 27500000 3/4\nS 10999500 V 21999500 5/6\n"
                         "S2 11100000 L 30000000 2/3 35 8PSK\nS 1500000 H 27500000 3/4\n"
                         "S 11200000 R 27500000 3/4\n");
    }
};

TEST(CliScanTables, ListsTheInstalledTablesByName) {
    TempDir tables;
    for (const char* name : {"Turksat-42.0E", "Hotbird-13.0E", "Astra-19.2E"})
        writeText(tables.file(name), "S 10968000 V 4557000 3/4\n");
    // Points the tool at the temporary directory holding three tables. The names come back sorted,
    // one per line.
    ScopedEnv env("TOVANEL_SCAN_TABLES", tables.path().string());
    const CliResult all = runCli({"scan-tables"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "Astra-19.2E\nHotbird-13.0E\nTurksat-42.0E\n");
    // --filter keeps the names containing the text. A filter that matches nothing exits 1 with
    // empty stdout and names the filter on stderr.
    const CliResult some = runCli({"scan-tables", "--filter", "bird"});
    EXPECT_EQ(some.out, "Hotbird-13.0E\n");
    const CliResult none = runCli({"scan-tables", "--filter", "Nilesat"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("Nilesat"), std::string::npos) << none.err;
}

TEST(CliImportTransponders, DryRunShowsEachFateAndWritesNothing) {
    List l;
    const auto before = readBytes(l.file);
    // --dry-run prints each table line's fate on stdout and the summary on stderr, and writes
    // neither the list nor an output file.
    const CliResult r =
        runCli({"import-transponders", l.file, "--satellite", "1", "--from", l.table, "--dry-run"});
    ASSERT_EQ(r.status, 0) << r.err;
    // kHz and S/s are rounded to MHz and kS/s, so 10999500 becomes 11000 MHz and 21999500 becomes
    // 22000 kS/s. 10701 MHz counts as the list's transponder 1, which is at 10700.
    EXPECT_EQ(r.out, "   1  10701 MHz H  27500 kS/s     already present (transponder 1)\n"
                     "   2  11000 MHz V  22000 kS/s     new\n"
                     "   3  11100 MHz L  30000 kS/s S2  not taken: DVB-S2 (--include-s2 takes it)\n"
                     "   4   1500 MHz H  27500 kS/s     refused: frequency outside 2000-16383 MHz\n"
                     "   5  11200 MHz R  27500 kS/s     new; circular right, tuned as vertical\n");
    // The 2 added are the 11000 and 11200 lines. The list's 10710 MHz transponder is not in the
    // table and is kept.
    EXPECT_EQ(r.err, "satellite 1 \"Sat0\": 2 added, 1 already present, 1 DVB-S2 not taken, 1 refused; 1 of "
                     "its transponders are not in the table and stay\n");
    EXPECT_EQ(readBytes(l.file), before);
    EXPECT_FALSE(std::filesystem::exists(l.out));
}

TEST(CliImportTransponders, WritesTheTranspondersAndNamesTheRefusedOnes) {
    List l;
    const CliResult r = runCli(
        {"import-transponders", l.file, "--satellite", "1", "--from", l.table, "--include-s2", "-o", l.out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("   4   1500 MHz H  27500 kS/s     refused: frequency outside 2000-16383 MHz\n"),
              std::string::npos)
        << r.err;
    const auto doc = readStd(l.out);
    const ConstSatellite sat = std::as_const(*doc).satellite(0);
    // The two existing transponders come first, then the added ones in table order.
    ASSERT_EQ(sat.tpCount(), 5);
    const struct {
        std::uint16_t mhz, ksps;
        unsigned pol;
    } want[] = {
        {10700, 27500, 1}, {10710, 27500, 1}, {11000, 22000, 0}, {11100, 30000, 1}, {11200, 27500, 0}};
    for (std::size_t t = 0; t < 5; ++t) {
        EXPECT_EQ(sat.transponder(t).frequency(), want[t].mhz) << t;
        EXPECT_EQ(sat.transponder(t).symbolRate(), want[t].ksps) << t;
        EXPECT_EQ(sat.transponder(t).polarity(), want[t].pol) << t;
    }
}

TEST(CliImportTransponders, ANewSatelliteFromAnInstalledTableByName) {
    List l;
    // Needs the system's dtv-scan-tables, where --from Turksat-42.0E is found by its bare name.
    ASSERT_TRUE(std::filesystem::exists("/usr/share/dvb/dvb-s/Turksat-42.0E"))
        << "scripts/bootstrap installs dtv-scan-tables";
    const CliResult r = runCli({"import-transponders", l.file, "--new-satellite", "Turksat", "--from",
                                "Turksat-42.0E", "--in-place", "--no-backup"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = readStd(l.file);
    ASSERT_EQ(doc->satelliteCount(), 2);
    EXPECT_EQ(doc->satellite(1).name(), "Turksat");
    // The added count in the summary must equal the number of transponders the new satellite ended
    // up with.
    EXPECT_NE(r.err.find("satellite 2 \"Turksat\" (new): " + std::to_string(doc->satellite(1).tpCount()) +
                         " added"),
              std::string::npos)
        << r.err;
    // Taken again, it finds them all there.
    const CliResult again =
        runCli({"import-transponders", l.file, "--satellite", "2", "--from", "Turksat-42.0E", "--dry-run"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.err.find(": 0 added"), std::string::npos) << again.err;
}

TEST(CliImportTransponders, SatellitesXmlNeedsItsSatelliteChosenWhenItHoldsMany) {
    List l;
    const std::string xml = l.dir.file("satellites.xml");
    // Two satellites with one transponder each. Frequency is in kHz, symbol rate in S/s and
    // polarization a number, where 0 comes out as H.
    writeText(xml, "<?xml version=\"1.0\"?>\n<satellites>\n"
                   "<sat name=\"Turksat 42.0E\" position=\"420\"><transponder frequency=\"11000000\" "
                   "symbol_rate=\"27500000\" polarization=\"1\" system=\"0\"/></sat>\n"
                   "<sat name=\"Hotbird 13.0E\" position=\"130\"><transponder frequency=\"12000000\" "
                   "symbol_rate=\"27500000\" polarization=\"0\"/></sat>\n</satellites>\n");
    const CliResult unchosen =
        runCli({"import-transponders", l.file, "--new-satellite", "Hot", "--from", xml, "--dry-run"});
    // A build without XML support refuses any XML table with exit 1, and the test stops there.
    if (!scantable::xmlSupported()) {
        EXPECT_EQ(unchosen.status, 1);
        EXPECT_NE(unchosen.err.find("this build has no XML import"), std::string::npos) << unchosen.err;
        return;
    }
    EXPECT_EQ(unchosen.status, 1);
    // Without --xml-satellite the import is refused, and stderr lists each satellite's position
    // and name to choose from.
    EXPECT_NE(unchosen.err.find("  420  Turksat 42.0E\n  130  Hotbird 13.0E\n"), std::string::npos)
        << unchosen.err;
    // A satellite can be chosen by its position or by its full name, and both give Hotbird's one
    // transponder.
    for (const char* key : {"130", "Hotbird 13.0E"}) {
        const CliResult r = runCli({"import-transponders", l.file, "--new-satellite", "Hot", "--from", xml,
                                    "--xml-satellite", key, "--dry-run"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "   1  12000 MHz H  27500 kS/s     new\n") << key;
    }
}

TEST(CliImportTransponders, RefusalsExitOneAndLeaveTheFileAlone) {
    // With 169 transponders the list has room for only one more, so the table's two new
    // transponders do not fit.
    List full(169);
    const std::string bomb = full.dir.file("bomb.xml");
    // Nested entities expand into the satellite name, and the import must stop with nothing
    // imported.
    writeText(bomb,
              "<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>\n"
              "<satellites><sat name=\"&b;\"/></satellites>\n");
    const std::string binary = full.dir.file("binary");
    // Starts like a table line but holds zero bytes and a high byte, so it is refused as not a
    // text table.
    writeBytes(binary, "S 1\0\0\xff", 6);
    const std::string onlyS2 = full.dir.file("onlys2");
    // Holds only a DVB-S2 line, which is not taken without --include-s2, so a new satellite from
    // it would have no transponders.
    writeText(onlyS2, "S2 11100000 H 30000000 2/3 35 8PSK\n");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"two more than fit",
         {"--satellite", "1", "--from", full.table},
         "2 transponders to add, room for 1"},
        {"a name too long", {"--new-satellite", "Sixteen-chars-xx", "--from", full.table}, "at most 15"},
        {"a name taken", {"--new-satellite", "Sat0", "--from", full.table}, "is named \"Sat0\" already"},
        {"a new satellite left empty",
         {"--new-satellite", "Empty", "--from", onlyS2},
         "without transponders"},
        {"a satellite not in the list", {"--satellite", "2", "--from", full.table}, "--satellite 2"},
        {"no such table", {"--satellite", "1", "--from", "Nowhere-1.0E"}, "no installed table of that name"},
        {"an entity bomb", {"--satellite", "1", "--from", bomb}, "nothing was imported"},
        {"binary", {"--satellite", "1", "--from", binary}, "not a text table"},
    };
    // Every refusal, including a 16-character name, exits 1 and must leave the list's bytes as
    // they were, even with --in-place.
    const auto before = readBytes(full.file);
    for (const Case& c : cases) {
        std::vector<std::string> args = {"import-transponders", full.file};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("--in-place");
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 1) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(readBytes(full.file), before) << c.what;
    }
}

} // namespace
} // namespace tovanel::test
