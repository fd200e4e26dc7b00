// tovanel-cli reorder: the files it reads and writes, its summary lines and
// its exit statuses.
#include "imagebuilder.h"
#include "stdfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tovanel::test {
namespace {

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// Service i on transponder tp of the one satellite, with the service id that
// the key matches on.
void put(CTovanelDoc& doc, ServiceKind kind, std::size_t i, std::string_view name, std::uint16_t tp,
         std::uint16_t sid, std::uint16_t flags = 0) {
    // layService writes the record first. The id is then stored over bytes 4 and 5 of it, so it
    // replaces anything layService put there.
    layService(doc, kind, i, name, 0, tp, flags);
    putU16(serviceBytes(doc, kind, i) + 4, sid);
}

// The scan: TV A B C D E (E new), radio R S; one group of its own.
std::unique_ptr<CTovanelDoc> scanned() {
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "Turksat", 8);
    laySatellite(*doc, 1, "", 0);
    doc->setSatelliteCount(1);
    put(*doc, kTv, 0, "A", 0, 1);
    put(*doc, kTv, 1, "B", 1, 2);
    put(*doc, kTv, 2, "C", 2, 3);
    put(*doc, kTv, 3, "D", 3, 4);
    put(*doc, kTv, 4, "E", 4, 5);
    doc->setServiceCount(kTv, 5);
    put(*doc, kRadio, 0, "R", 5, 1);
    put(*doc, kRadio, 1, "S", 6, 2);
    doc->setServiceCount(kRadio, 2);
    // The group's only entry is TV index 4, which is E. The tests check whether it survives or
    // gives way to the reference's group.
    layGroup(*doc, 0, "Scan", {{kTv, 4}});
    doc->systemSettings().setFavoriteGroupCount(1);
    return doc;
}

// The user's old list: TV D B A X C (X no longer broadcast; C renamed by
// the scan but found by its key), D skipped; radio S R; a group "Mine".
std::unique_ptr<CTovanelDoc> older() {
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "Turksat", 8);
    laySatellite(*doc, 1, "", 0);
    doc->setSatelliteCount(1);
    // Flag 0x1000 marks D as skipped. The first test expects the output's D to report skip(),
    // although the scanned D has no flags, so the flag is taken from the reference.
    put(*doc, kTv, 0, "D", 3, 4, 0x1000);
    put(*doc, kTv, 1, "B", 1, 2);
    put(*doc, kTv, 2, "A", 0, 1);
    // Transponder 7 and id 9 belong to no scanned service, so X is the one reference entry
    // reported as not found.
    put(*doc, kTv, 3, "X", 7, 9);
    // It has the same transponder and id as the scan's C, so it matches by key although the names
    // differ. By default the output keeps the scan's name, C.
    put(*doc, kTv, 4, "Old C", 2, 3);
    doc->setServiceCount(kTv, 5);
    put(*doc, kRadio, 0, "S", 6, 2);
    put(*doc, kRadio, 1, "R", 5, 1);
    doc->setServiceCount(kRadio, 2);
    // Entries are a kind and a table index: X (TV 3), A (TV 2) and S (radio 0). After reordering
    // they must point at the new positions.
    layGroup(*doc, 0, "Mine", {{kTv, 3}, {kTv, 2}, {kRadio, 0}});
    doc->systemSettings().setFavoriteGroupCount(1);
    return doc;
}

// Joins one table's names in order with single spaces, so a table reads like "D B A C E". An empty
// table gives an empty string.
std::string names(const CTovanelDoc& doc, ServiceKind kind) {
    std::string out;
    for (std::size_t i = 0; i < doc.serviceCount(kind); ++i) {
        if (!out.empty())
            out += ' ';
        out += doc.service(kind, i).name();
    }
    return out;
}

// Members are initialised in declaration order, so dir must stay first, because the three paths
// are made inside it. The constructor then writes the scan and the reference while out does not
// exist yet.
struct Files {
    TempDir dir;
    std::string list = dir.file("scan.std");
    std::string like = dir.file("old.std");
    std::string out = dir.file("out.std");
    Files() {
        writeStd(list, *scanned());
        writeStd(like, *older());
    }
};

TEST(CliReorder, BothTablesWithTheReferencesGroups) {
    Files f;
    // Kept to show that writing with -o leaves the input list unchanged, byte for byte.
    const auto before = readBytes(f.list);
    const CliResult r = runCli({"reorder", f.list, "--like", f.like, "-o", f.out});
    ASSERT_EQ(r.status, 0) << r.err;
    // One summary line per table goes to stderr. For TV, D, B, A and C match (4 of the 5 scanned),
    // E is new, and the reference's X is not found.
    EXPECT_EQ(r.err, "tv: 4 of 5 matched (0 by name), 1 new, 1 of the reference not found\n"
                     "radio: 2 of 2 matched (0 by name), 0 new, 0 of the reference not found\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readBytes(f.list), before);
    const auto doc = readStd(f.out);
    ASSERT_TRUE(doc->hasData());
    // The output follows the reference order with X dropped, shows the renamed C under its scan
    // name, and appends the new E at the end.
    EXPECT_EQ(names(*doc, kTv), "D B A C E");
    EXPECT_EQ(names(*doc, kRadio), "S R");
    EXPECT_TRUE(doc->service(kTv, 0).skip());
    const ConstFavoriteGroup g = std::as_const(*doc).favoriteGroup(0);
    EXPECT_EQ(g.name(), "Mine");
    ASSERT_EQ(g.entryCount(), 2); // X is gone
    // A now sits at index 2 of the output TV table (D B A) and S at radio index 0, so the group's
    // entries are renumbered to output positions. The radio entry's kind is 1.
    EXPECT_EQ(g.entry(0), 2);
    EXPECT_EQ(g.kind(1), 1);
    EXPECT_EQ(g.entry(1), 0);
}

TEST(CliReorder, OneTableInPlaceKeepingTheFavourites) {
    Files f;
    // Only the radio table is reordered, and --keep-favourites keeps the scan's own group.
    // --in-place writes over f.list, so there is no TV summary line.
    const CliResult r =
        runCli({"reorder", f.list, "--like", f.like, "--table", "radio", "--keep-favourites", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "radio: 2 of 2 matched (0 by name), 0 new, 0 of the reference not found\n");
    const auto doc = readStd(f.list);
    // TV stays in scan order, and the group still points at E at index 4, untouched by the
    // reference's "Mine".
    EXPECT_EQ(names(*doc, kTv), "A B C D E");
    EXPECT_EQ(names(*doc, kRadio), "S R");
    const ConstFavoriteGroup g = std::as_const(*doc).favoriteGroup(0);
    EXPECT_EQ(g.name(), "Scan");
    ASSERT_EQ(g.entryCount(), 1);
    EXPECT_EQ(g.entry(0), 4);
}

TEST(CliReorder, RefusalsAndWrongUsage) {
    Files f;
    const std::string bad = f.dir.file("bad.std");
    // Ten bytes that are not a satellite list, used as both the input and the reference.
    writeBytes(bad, "not a list", 10);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // part of stderr
    } cases[] = {
        {{"reorder", f.list, "--like", bad, "-o", f.out}, 1, "Not Satellite Data File!"},
        {{"reorder", bad, "--like", f.like, "-o", f.out}, 1, "Not Satellite Data File!"},
        {{"reorder", f.list, "--like", f.dir.file("missing.std"), "-o", f.out}, 1, ""},
        {{"reorder", f.list, "--like", f.like}, 2, "give -o OUT.std or --in-place"},
        {{"reorder", f.list, "-o", f.out}, 2, "--like"},
        {{"reorder", f.list, "--like", f.like, "--table", "all", "-o", f.out}, 2, "--table"},
        {{"reorder", f.list, "--like", f.like, "-o", f.out, "--in-place"}, 2, ""},
        {{"reorder", f.list, "--like", f.like, "--new", "first", "-o", f.out}, 2, "--new"},
        {{"reorder", f.list, "--like", f.like, "--report", f.dir.file("no/such/dir.tsv"), "-o", f.out},
         1,
         "cannot write the report"},
    };
    // Status 1 marks a file that cannot be read or written, and status 2 marks wrong usage. An
    // empty expected err matches any stderr.
    for (const Case& c : cases) {
        std::string line;
        for (const auto& arg : c.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // No refusal may get as far as printing a summary line, and none may leave an output file
        // behind.
        EXPECT_EQ(r.err.find("matched"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(f.out));
    }
}

// The report read back: one row of fields per line.
std::vector<std::vector<std::string>> readTsv(const std::string& path) {
    // A last line without a newline becomes a single field starting with "unterminated: ", so the
    // comparison fails and shows that line. An empty report gives no rows.
    std::vector<std::vector<std::string>> rows;
    const std::string text = readText(path);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            rows.push_back({"unterminated: " + text.substr(start)});
            break;
        }
        std::vector<std::string> fields;
        std::size_t f = start;
        // find returns npos when no tab is left, and npos lies beyond the line end, which ends the
        // loop. The text after the last tab becomes the last field, so a row that ends in a tab,
        // like E's, keeps an empty reference position.
        for (std::size_t tab; (tab = text.find('\t', f)) < end; f = tab + 1)
            fields.push_back(text.substr(f, tab - f));
        fields.push_back(text.substr(f, end - f));
        rows.push_back(fields);
        start = end + 1;
    }
    return rows;
}

TEST(CliReorder, NewServicesNamesAndTheReport) {
    Files f;
    // E now shares B's transponder; the reference calls X "Çocuk" and gives R
    // another id, so R is found by its name.
    auto scan = scanned();
    // E moves to transponder 1, which is B's, and keeps id 5. With --new beside, the expected
    // order puts it right after B.
    put(*scan, kTv, 4, "E", 1, 5);
    writeStd(f.list, *scan);
    auto old = older();
    // The report shows this name as Çocuk. Its transponder and id are still unmatched, so it stays
    // not-found.
    put(*old, kTv, 3, "\xC7ocuk", 7, 9);
    // Id 7 no longer matches the scan's R, which has id 1, so R is found by its name. This is the
    // "(1 by name)" in the radio line.
    put(*old, kRadio, 1, "R", 5, 7);
    writeStd(f.like, *old);
    const std::string report = f.dir.file("report.tsv");
    using Rows = std::vector<std::vector<std::string>>;
    // Report columns are the table, the 1-based output position (empty when the service is not in
    // the output), the name, its fate, and the 1-based reference position (empty for new
    // services).
    const Rows radioRows = {{"radio", "1", "S", "matched-key", "1"},
                            {"radio", "2", "R", "matched-name", "2"}};
    struct Case {
        std::vector<std::string> options;
        std::string order;
        Rows tv;
        std::string newCount;
    } cases[] = {
        {{},
         "D B A C E",
         {{"tv", "1", "D", "matched-key", "1"},
          {"tv", "2", "B", "matched-key", "2"},
          {"tv", "3", "A", "matched-key", "3"},
          {"tv", "4", "C", "matched-key", "5"},
          {"tv", "5", "E", "new", ""},
          {"tv", "", "Çocuk", "not-found", "4"}},
         "1 new"},
        {{"--new", "beside", "--keep-names"},
         "D B E A Old C",
         {{"tv", "1", "D", "matched-key", "1"},
          {"tv", "2", "B", "matched-key", "2"},
          {"tv", "3", "E", "new", ""},
          {"tv", "4", "A", "matched-key", "3"},
          {"tv", "5", "Old C", "matched-key", "5"},
          {"tv", "", "Çocuk", "not-found", "4"}},
         "1 new"},
        {{"--new", "delete"},
         "D B A C",
         {{"tv", "1", "D", "matched-key", "1"},
          {"tv", "2", "B", "matched-key", "2"},
          {"tv", "3", "A", "matched-key", "3"},
          {"tv", "4", "C", "matched-key", "5"},
          {"tv", "", "E", "new", ""},
          {"tv", "", "Çocuk", "not-found", "4"}},
         "1 new (deleted)"},
    };
    // Every pass rewrites the same output and report paths, so each case is checked only against
    // its own run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        std::vector<std::string> args = {"reorder", f.list, "--like",   f.like,
                                         "-o",      f.out,  "--report", report};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // Only the new-count part differs between cases. --new delete drops E from the output and
        // reports "1 new (deleted)", while matched stays 4 of 5 in every case.
        EXPECT_EQ(r.err, "tv: 4 of 5 matched (0 by name), " + c.newCount +
                             ", 1 of the reference not found\n"
                             "radio: 2 of 2 matched (1 by name), 0 new, 0 of the reference not found\n");
        // With --keep-names, C takes the reference's name Old C.
        EXPECT_EQ(names(*readStd(f.out), kTv), c.order);
        Rows expected = c.tv;
        expected.insert(expected.end(), radioRows.begin(), radioRows.end());
        EXPECT_EQ(readTsv(report), expected);
    }
}

} // namespace
} // namespace tovanel::test
