/*
 * Drives the command-line editor through runCli and checks what each editing command writes to
 * disk, prints and returns as its exit status. Each test builds a small list in memory with
 * sampleList and saves it through Files into a fresh temporary directory. It then runs one or more
 * commands against that file and reads the result back with readStd to compare service names,
 * favourite entries and transponders. Some tests compare bytes between one multi-position command
 * and the same edit done step by step, so both paths must produce identical files. Failing
 * commands must leave the input unchanged and create no output file.
 */
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "fakeprompter.h"
#include "imagebuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tovanel::test {
namespace {

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// Saves the document in the satellite file format exactly as encodeSatelliteFile lays it out, with
// nothing added.
void writeStd(const std::filesystem::path& p, const CTovanelDoc& doc) {
    const auto bytes = datafile::encodeSatelliteFile(doc);
    writeBytes(p, bytes.data(), bytes.size());
}

// Loads a saved list into a fresh document with a FakePrompter attached, so any question the
// loader raises goes to the fake prompter rather than to a real one.
std::unique_ptr<CTovanelDoc> readStd(const std::filesystem::path& p) {
    auto doc = makeDoc();
    FakePrompter quiet;
    doc->setPrompter(&quiet);
    const auto bytes = readBytes(p);
    datafile::loadSatelliteFile(*doc, bytes);
    // Detached before returning, so the document is not left pointing at `quiet`, which ends with
    // this function.
    doc->setPrompter(nullptr);
    return doc;
}

// Three satellites with 3, 2 and 4 transponders; five TV services on them
// (two scrambled, two in a favourite group) and two radio services.
std::unique_ptr<CTovanelDoc> sampleList() {
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "Turksat", 3);
    laySatellite(*doc, 1, "astra", 2);
    laySatellite(*doc, 2, "Hotbird", 4);
    doc->setSatelliteCount(3);
    layService(*doc, kTv, 0, "delta", 0, 1);
    layService(*doc, kTv, 1, "Alpha", 2, 0, 0x4000);
    layService(*doc, kTv, 2, "charlie", 1, 1);
    layService(*doc, kTv, 3, "Bravo", 2, 3, 0x4000);
    layService(*doc, kTv, 4, "echo", 0, 2);
    doc->setTvCount(5);
    layService(*doc, kRadio, 0, "zulu", 1, 0);
    layService(*doc, kRadio, 1, "yankee", 2, 3);
    doc->setRadioCount(2);
    // The group holds echo and charlie from the TV table and yankee from radio, in that order,
    // which is not their table order; the favourites sort below shows which of the two orders
    // wins.
    layGroup(*doc, 0, "Fav", {{kTv, 4}, {kTv, 2}, {kRadio, 1}});
    doc->systemSettings().setFavoriteGroupCount(1);
    doc->systemSettings().setCurrentFavoriteGroup(0);
    return doc;
}

// Joins one table's names in stored order with single spaces, so a whole order compares as one
// string; an empty table gives "".
std::string names(const CTovanelDoc& doc, ServiceKind kind) {
    std::string out;
    for (std::size_t i = 0; i < doc.serviceCount(kind); ++i)
        out += std::string(out.empty() ? "" : " ") + std::string(doc.service(kind, i).name());
    return out;
}

// Any table name other than "radio", an unknown one included, maps to TV.
ServiceKind kindOfTable(const std::string& table) {
    return table == "radio" ? kRadio : kTv;
}

// One temporary directory per use, holding list.std written from the given document and the path
// out.std, which nothing creates here.
struct Files {
    TempDir dir;
    // These initialisers rely on `dir` being declared first, since members are built in
    // declaration order and dir.file needs a live directory.
    std::string in = dir.file("list.std");
    std::string out = dir.file("out.std");
    explicit Files(const CTovanelDoc& doc) { writeStd(in, doc); }
    // Names of everything in the directory, to catch files a command leaves behind.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        // Sorted because directory_iterator gives no fixed order.
        std::ranges::sort(names);
        return names;
    }
};

TEST(CliEdit, SortsEachTableByEachKey) {
    // Expected orders traced on sampleList. By satellite, charlie (astra) comes before Alpha and
    // Bravo (Hotbird), then delta and echo (Turksat), so satellite names compare without regard to
    // case; a plain byte order would put astra last. By favourites, charlie and echo lead in table
    // order, not in the group's order of echo then charlie, and the rest keep their places. By
    // scrambled, Alpha and Bravo lead and delta, charlie and echo keep theirs.
    struct Case {
        const char* table;
        const char* by;
        ServiceKind kind;
        const char* order;
    } cases[] = {
        {"tv", "name", kTv, "Alpha Bravo charlie delta echo"},
        {"tv", "scrambled", kTv, "Alpha Bravo delta charlie echo"},
        {"tv", "favourites", kTv, "charlie echo delta Alpha Bravo"},
        {"tv", "satellite", kTv, "charlie Alpha Bravo delta echo"},
        {"radio", "name", kRadio, "yankee zulu"},
    };
    const auto doc = sampleList();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " by " + c.by);
        // A fresh Files each round, so every case starts from the untouched sample in its own
        // directory.
        Files f(*doc);
        const auto input = readBytes(f.in);
        const CliResult r = runCli({"sort", f.in, "--table", c.table, "--by", c.by, "-o", f.out});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // Exactly the given path, no model tag added; the input untouched.
        EXPECT_EQ(f.listing(), (std::vector<std::string>{"list.std", "out.std"}));
        EXPECT_EQ(readBytes(f.in), input);
        const auto result = readStd(f.out);
        ASSERT_TRUE(result->hasData());
        EXPECT_EQ(names(*result, c.kind), c.order);
    }
}

// Positions on the command line count from 1, while favourite entries hold 0-based indexes. Moving
// echo from 5 to 1 shifts delta, Alpha and charlie down one, and the group's entries follow their
// services: echo's becomes 0 and charlie's goes from 2 to 3.
TEST(CliEdit, MoveAndDeleteServiceKeepReferences) {
    const auto doc = sampleList();
    Files f(*doc);
    CliResult r = runCli({"move", f.in, "--table", "tv", "--from", "5", "--to", "1", "-o", f.out});
    ASSERT_EQ(r.status, 0) << r.err;
    auto result = readStd(f.out);
    EXPECT_EQ(names(*result, kTv), "echo delta Alpha charlie Bravo");
    EXPECT_EQ(result->favoriteGroup(0).entry(0), 0); // echo
    EXPECT_EQ(result->favoriteGroup(0).entry(1), 3); // charlie

    // Deleting echo in place drops its favourite entry too. That leaves charlie, now index 2, and
    // the radio entry, so the count falls from 3 to 2.
    r = runCli({"delete-service", f.out, "--table", "tv", "--at", "1", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(f.listing(), (std::vector<std::string>{"list.std", "out.std"})); // no temporary left behind
    result = readStd(f.out);
    EXPECT_EQ(names(*result, kTv), "delta Alpha charlie Bravo");
    EXPECT_EQ(result->favoriteGroup(0).entryCount(), 2);
    EXPECT_EQ(result->favoriteGroup(0).entry(0), 2);

    // Runs on the untouched input, not on out.std, so only the radio table changes; removing
    // yankee leaves zulu alone.
    r = runCli({"delete-service", f.in, "--table", "radio", "--at", "2", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(names(*readStd(f.in), kRadio), "zulu");
}

// Each block move is checked against single moves that reach the same order. --to names where the
// block's first service lands in the result: "1-2" to 4 gives charlie Bravo echo delta Alpha. The
// single moves do the lower service first (2 to 5, then 1 to 4) so the upper one lands in front of
// it. A block moved onto its own place ("2-4" to 2, or the whole radio list to 1) has no single
// moves, so the output must equal the input byte for byte.
TEST(CliEdit, BlockMoveIsByteIdenticalToTheSingleMoves) {
    struct Case {
        const char* table;
        const char* from;
        const char* to;
        std::vector<std::pair<int, int>> singles; // the same moves, one service at a time
        const char* order;
    } cases[] = {
        {"tv", "3-5", "1", {{3, 1}, {4, 2}, {5, 3}}, "charlie Bravo echo delta Alpha"},
        {"tv", "1-2", "4", {{2, 5}, {1, 4}}, "charlie Bravo echo delta Alpha"},
        {"tv", "2-4", "2", {}, "delta Alpha charlie Bravo echo"},
        {"tv", "4-4", "1", {{4, 1}}, "Bravo delta Alpha charlie echo"},
        {"radio", "1-2", "1", {}, "zulu yankee"},
    };
    const auto doc = sampleList();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.from + " to " + c.to);
        Files f(*doc);
        CliResult r = runCli({"move", f.in, "--table", c.table, "--from", c.from, "--to", c.to, "-o", f.out});
        ASSERT_EQ(r.status, 0) << r.err;
        // The copy lands in this round's own directory, so copy_file never meets a singles.std
        // from an earlier round, which it would refuse to overwrite.
        const std::string singles = f.dir.file("singles.std");
        std::filesystem::copy_file(f.in, singles);
        for (const auto& [from, to] : c.singles) {
            r = runCli({"move", singles, "--table", c.table, "--from", std::to_string(from), "--to",
                        std::to_string(to), "--in-place"});
            ASSERT_EQ(r.status, 0) << r.err;
        }
        EXPECT_EQ(readBytes(f.out), readBytes(singles));
        const auto result = readStd(f.out);
        EXPECT_EQ(names(*result, kindOfTable(c.table)), c.order);
    }
}

// "5,1-2,2" names positions 5, 1 and 2, with 2 given twice; the duplicate counts once, so delta,
// Alpha and echo go and charlie and Bravo remain.
TEST(CliEdit, DeleteServiceTakesAListOfPositionsAndRangesAsOneEdit) {
    const auto doc = sampleList();
    Files f(*doc);
    CliResult r = runCli({"delete-service", f.in, "--table", "tv", "--at", "5,1-2,2", "-o", f.out});
    ASSERT_EQ(r.status, 0) << r.err;
    auto result = readStd(f.out);
    EXPECT_EQ(names(*result, kTv), "charlie Bravo");
    // echo's entry went with it; charlie's now names position 1.
    ASSERT_EQ(result->favoriteGroup(0).entryCount(), 2);
    EXPECT_EQ(result->favoriteGroup(0).entry(0), 0);
    EXPECT_EQ(result->favoriteGroup(0).kind(1), 1);

    // The same as deleting them one at a time from the bottom up.
    const std::string singles = f.dir.file("singles.std");
    std::filesystem::copy_file(f.in, singles);
    // Higher positions go first, so each later number still names the service it named in the
    // original list.
    for (const char* at : {"5", "2", "1"})
        ASSERT_EQ(runCli({"delete-service", singles, "--table", "tv", "--at", at, "--in-place"}).status, 0);
    EXPECT_EQ(readBytes(f.out), readBytes(singles));
}

// A position that parses but falls outside the list, or a range written backwards, exits with 1;
// text that is no position or range exits with 2. Either way nothing is written and the input
// keeps its bytes. The first bad number is the one named: 6 in "4-6", 9 in "1,3,9-10". A block of
// 3 in 5 services can start at 1 to 3, hence the --to message. Move's --from takes no list, so
// "2,4" is a usage error, and "-3" is not read as a negative number.
TEST(CliEdit, BadPositionsAreNamedAndNothingIsWritten) {
    const auto doc = sampleList();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"move", "--table", "tv", "--from", "4-6", "--to", "1"},
         1,
         "move: --from 6 is outside the TV list (1 to 5)"},
        {{"move", "--table", "tv", "--from", "4-2", "--to", "1"},
         1,
         "move: --from 4-2 runs backwards; write it 2-4"},
        {{"move", "--table", "tv", "--from", "2-4", "--to", "4"},
         1,
         "move: --to 4 is outside 1 to 3, where a block of 3 can start in the TV list (5 services)"},
        {{"move", "--table", "tv", "--from", "2-4", "--to", "0"},
         1,
         "move: --to 0 is outside 1 to 3, where a block of 3 can start in the TV list (5 services)"},
        {{"move", "--table", "tv", "--from", "2,4", "--to", "1"},
         2,
         "move: --from \"2,4\": \"2,4\" is not a position or a range like 3-7"},
        {{"delete-service", "--table", "tv", "--at", "1,3,9-10"},
         1,
         "delete-service: --at 9 is outside the TV list (1 to 5)"},
        {{"delete-service", "--table", "radio", "--at", "2,0"},
         1,
         "delete-service: --at 0 is outside the radio list (1 to 2)"},
        {{"delete-service", "--table", "tv", "--at", "3-1"},
         1,
         "delete-service: --at 3-1 runs backwards; write it 1-3"},
        {{"delete-service", "--table", "tv", "--at", "1,,2"},
         2,
         "delete-service: --at \"1,,2\": \"\" is not a position or a range like 10-12"},
        {{"delete-service", "--table", "tv", "--at", "2-x"},
         2,
         "delete-service: --at \"2-x\": \"2-x\" is not a position or a range like 10-12"},
        {{"delete-service", "--table", "tv", "--at", "-3"},
         2,
         "delete-service: --at \"-3\": \"-3\" is not a position or a range like 10-12"},
    };
    for (const Case& c : cases) {
        // args[4] is the position text in every case, taken before the file path is inserted at
        // index 1.
        SCOPED_TRACE(c.args[0] + " " + c.args[4]);
        Files f(*doc);
        const auto input = readBytes(f.in);
        std::vector<std::string> args = c.args;
        args.insert(args.begin() + 1, f.in);
        args.insert(args.end(), {"-o", f.out});
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, std::string(c.message) + "\n");
        EXPECT_FALSE(std::filesystem::exists(f.out));
        EXPECT_EQ(readBytes(f.in), input);
    }
}

// Without --yes each deletion prints the editor's question, stops with status 1 and writes
// nothing; the same command with --yes appended goes on. Deleting satellite 3 (Hotbird) takes
// Alpha, Bravo and yankee with it. Deleting Hotbird's first transponder takes Alpha, which sat on
// it, and Bravo, now at index 2, has its transponder index drop from 3 to 2.
TEST(CliEdit, DeletionsAskAndOnlyYesGoesOn) {
    const auto doc = sampleList();
    struct Case {
        std::vector<std::string> args;
        const char* question;
        std::function<void(const CTovanelDoc&)> check;
    } cases[] = {
        {{"delete-satellite", "--at", "3"},
         "Delete Satellite?",
         [](const CTovanelDoc& d) {
             EXPECT_EQ(d.satelliteCount(), 2);
             EXPECT_EQ(names(d, kTv), "delta charlie echo");
             EXPECT_EQ(names(d, kRadio), "zulu");
         }},
        {{"delete-transponder", "--satellite", "3", "--at", "1"},
         "Delete TP information?",
         [](const CTovanelDoc& d) {
             EXPECT_EQ(d.satellite(2).tpCount(), 3);
             EXPECT_EQ(names(d, kTv), "delta charlie Bravo echo");
             EXPECT_EQ(d.service(kTv, 2).tpIndex(), 2u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Files f(*doc);
        std::vector<std::string> args = c.args;
        args.insert(args.begin() + 1, f.in);
        args.insert(args.end(), {"-o", f.out});
        CliResult r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(c.question) + "\n" + c.args[0] +
                             ": stopped at the question; run it again with --yes to answer Yes\n");
        EXPECT_FALSE(std::filesystem::exists(f.out));

        // Appended after "-o", which shows the option's place on the line does not matter.
        args.push_back("--yes");
        r = runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto result = readStd(f.out);
        ASSERT_TRUE(result->hasData());
        c.check(*result);
    }
}

// These refusal texts are printed bare, without the command-name prefix other errors carry. A list
// already holding 69 satellites, named S0 to S68 with one transponder each, takes no more. Turksat
// repeats an existing name exactly, and "T" is a single character.
TEST(CliEdit, SatelliteRefusalsPrintTheirTexts) {
    auto full = makeDoc();
    for (std::size_t s = 0; s < 69; ++s)
        laySatellite(*full, s, std::string("S").append(std::to_string(s)), 1);
    full->setSatelliteCount(69);
    const auto doc = sampleList();
    struct Case {
        const CTovanelDoc* doc;
        const char* name;
        const char* message;
    } cases[] = {
        {doc.get(), "Turksat", "Same Satellite Name is exist!\n"},
        {doc.get(), "T", "Satellite Name is too short!\n"},
        {full.get(), "New", "Cannot add more satellite!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files f(*c.doc);
        const CliResult r = runCli({"add-satellite", f.in, "--name", c.name, "-o", f.out});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message);
        EXPECT_FALSE(std::filesystem::exists(f.out));
    }
}

// Every failure here exits with 1 and writes nothing. Numbers are reported as typed, however
// large, and never wrapped: 18446744073709551616 exceeds any 64-bit unsigned value yet is named in
// full. "0001234567890" is named without its leading zeros. In a range, the end that lies past the
// list is the one named. Satellite 2 (astra) has 2 transponders, so --at 3 is refused; a block of
// 2 in 5 services can start at 1 to 4.
TEST(CliEdit, ValuesAndPositionsOutsideTheirRangesAreRefused) {
    const auto doc = sampleList();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"move", "--table", "tv", "--from", "0", "--to", "1"},
         "move: --from 0 is outside the TV list (1 to 5)"},
        {{"move", "--table", "tv", "--from", "1", "--to", "6"},
         "move: --to 6 is outside the TV list (1 to 5)"},
        {{"delete-service", "--table", "radio", "--at", "3"},
         "delete-service: --at 3 is outside the radio list (1 to 2)"},
        {{"delete-satellite", "--at", "4", "--yes"},
         "delete-satellite: --at 4 is outside the satellite list (1 to 3)"},
        {{"delete-transponder", "--satellite", "2", "--at", "3", "--yes"},
         "delete-transponder: --at 3 is outside the transponder list of satellite 2 (1 to 2)"},
        {{"add-transponder", "--satellite", "1", "--frequency", "1999", "--symbol-rate", "27500",
          "--polarity", "H"},
         "add-transponder: --frequency 1999 is outside 2000 to 16383 MHz"},
        {{"add-transponder", "--satellite", "1", "--frequency", "16384", "--symbol-rate", "27500",
          "--polarity", "H"},
         "add-transponder: --frequency 16384 is outside 2000 to 16383 MHz"},
        {{"add-transponder", "--satellite", "1", "--frequency", "12000", "--symbol-rate", "999", "--polarity",
          "V"},
         "add-transponder: --symbol-rate 999 is outside 1000 to 45000 kS/s"},
        {{"add-transponder", "--satellite", "1", "--frequency", "12000", "--symbol-rate", "45001",
          "--polarity", "V"},
         "add-transponder: --symbol-rate 45001 is outside 1000 to 45000 kS/s"},
        {{"add-transponder", "--satellite", "4", "--frequency", "12000", "--symbol-rate", "27500",
          "--polarity", "V"},
         "add-transponder: --satellite 4 is outside the satellite list (1 to 3)"},
        // Any string of digits is a position, however far beyond the list.
        {{"delete-service", "--table", "tv", "--at", "999999999"},
         "delete-service: --at 999999999 is outside the TV list (1 to 5)"},
        {{"delete-service", "--table", "tv", "--at", "1234567890"},
         "delete-service: --at 1234567890 is outside the TV list (1 to 5)"},
        {{"delete-service", "--table", "tv", "--at", "2-123456789012345678901234567890"},
         "delete-service: --at 123456789012345678901234567890 is outside the TV list (1 to 5)"},
        {{"move", "--table", "tv", "--from", "18446744073709551616", "--to", "1"},
         "move: --from 18446744073709551616 is outside the TV list (1 to 5)"},
        {{"move", "--table", "tv", "--from", "1", "--to", "0001234567890"},
         "move: --to 1234567890 is outside the TV list (1 to 5)"},
        {{"move", "--table", "tv", "--from", "1-2", "--to", "99999999999"},
         "move: --to 99999999999 is outside 1 to 4, where a block of 2 can start in the TV list (5 "
         "services)"},
        {{"delete-satellite", "--at", "12345678901", "--yes"},
         "delete-satellite: --at 12345678901 is outside the satellite list (1 to 3)"},
        {{"delete-transponder", "--satellite", "99999999999", "--at", "1", "--yes"},
         "delete-transponder: --satellite 99999999999 is outside the satellite list (1 to 3)"},
        {{"add-transponder", "--satellite", "1234567890", "--frequency", "12000", "--symbol-rate", "27500",
          "--polarity", "V"},
         "add-transponder: --satellite 1234567890 is outside the satellite list (1 to 3)"},
        {{"add-satellite", "--name", "ABCDEFGHIJKLMNOP"},
         "add-satellite: --name \"ABCDEFGHIJKLMNOP\" has 16 characters; a satellite name has at most 15"},
        {{"add-satellite", "--name", "Sat \xE2\x82\xAC\xE2\x82\xAC"},
         nullptr}, // the euro sign is in the code page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Files f(*doc);
        std::vector<std::string> args = c.args;
        args.insert(args.begin() + 1, f.in);
        args.insert(args.end(), {"-o", f.out});
        const CliResult r = runCli(args);
        // A null message marks a case that must succeed; its output is not examined.
        if (!c.message) {
            EXPECT_EQ(r.status, 0) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(c.message) + "\n");
        EXPECT_FALSE(std::filesystem::exists(f.out));
    }
}

// Usage errors exit with 2 before anything is written. The cases are: no output choice, both -o
// and --in-place, an unknown table, positions that are words or signed, an unknown polarity, and a
// frequency given to add-satellite without the rest of a transponder. One Files serves every case,
// since none may create out.std.
TEST(CliEdit, UsageErrorsExitWithTwo) {
    const auto doc = sampleList();
    Files f(*doc);
    const std::vector<std::vector<std::string>> cases = {
        {"sort", f.in, "--table", "tv", "--by", "name"},
        {"sort", f.in, "--table", "tv", "--by", "name", "-o", f.out, "--in-place"},
        {"sort", f.in, "--table", "satellites", "--by", "name", "-o", f.out},
        {"move", f.in, "--table", "tv", "--from", "one", "--to", "2", "-o", f.out},
        {"move", f.in, "--table", "tv", "--from", "1", "--to", "-2", "-o", f.out},
        {"delete-satellite", f.in, "--at", "1st", "--yes", "-o", f.out},
        {"add-transponder", f.in, "--satellite", "1", "--frequency", "12000", "--symbol-rate", "27500",
         "--polarity", "X", "-o", f.out},
        {"add-satellite", f.in, "--name", "New", "--frequency", "12000", "-o", f.out},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_FALSE(std::filesystem::exists(f.out));
    }
}

// The first run exits 0 and writes out.std, but reloading it still shows 3 satellites, since a
// satellite without a transponder is not kept. The second run adds to the input in place;
// lowercase "v" is accepted and reads back as polarity 0. 10712 H lies 2 MHz from the 10710 H
// transponder and updates it as transponder 2; 10716 is 6 MHz away and is appended as transponder
// 4.
TEST(CliEdit, AddSatelliteAndTransponders) {
    const auto doc = sampleList();
    Files f(*doc);
    // Without a transponder the satellite is not kept by the file, and the command says so.
    CliResult r = runCli({"add-satellite", f.in, "--name", "Eutelsat", "-o", f.out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no transponder"), std::string::npos);
    EXPECT_EQ(readStd(f.out)->satelliteCount(), 3);

    r = runCli({"add-satellite", f.in, "--name", "Eutelsat", "--frequency", "11500", "--symbol-rate", "30000",
                "--polarity", "v", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "added transponder 1 of satellite 4\n");
    auto result = readStd(f.in);
    ASSERT_EQ(result->satelliteCount(), 4);
    EXPECT_EQ(result->satellite(3).name(), "Eutelsat");
    EXPECT_EQ(result->satellite(3).transponder(0).frequency(), 11500);
    EXPECT_EQ(result->satellite(3).transponder(0).polarity(), 0u);

    // Within 3 MHz of 10,710 horizontal: the existing transponder is updated.
    r = runCli({"add-transponder", f.in, "--satellite", "1", "--frequency", "10712", "--symbol-rate", "22000",
                "--polarity", "H", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "updated transponder 2 of satellite 1\n");
    r = runCli({"add-transponder", f.in, "--satellite", "1", "--frequency", "10716", "--symbol-rate", "22000",
                "--polarity", "H", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "added transponder 4 of satellite 1\n");
    result = readStd(f.in);
    EXPECT_EQ(result->satellite(0).tpCount(), 4);
    EXPECT_EQ(result->satellite(0).transponder(1).frequency(), 10712);
    EXPECT_EQ(result->satellite(0).transponder(1).symbolRate(), 22000);
    EXPECT_EQ(result->satellite(0).transponder(3).frequency(), 10716);
}

// Ten bytes of plain text are rejected by the loader: status 1, the loader's own text on stderr,
// and no output.
TEST(CliEdit, UnreadableInputFailsWithoutWriting) {
    TempDir dir;
    writeBytes(dir.path() / "bad.std", "not a list", 10);
    const CliResult r = runCli({"sort", (dir.path() / "bad.std").string(), "--table", "tv", "--by", "name",
                                "-o", dir.file("out.std")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Not Satellite Data File!"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.std")));
}

// Runs each command once on a demo list built elsewhere, and skips when that list is absent. It
// needs at least 2 satellites, for deleting satellite 1 and editing satellite 2, and 3 TV
// services. `tv` is the last TV position, the far end for move and delete-service.
TEST(CliEdit, EveryCommandWorksOnTheDemoList) {
    const std::string demo = TOVANEL_DEMO_STD;
    if (!std::filesystem::exists(demo))
        GTEST_SKIP() << "no demo list built";
    const auto original = readStd(demo);
    ASSERT_TRUE(original->hasData());
    ASSERT_GE(original->satelliteCount(), 2);
    ASSERT_GE(original->tvCount(), 3);
    TempDir dir;
    const std::string out = dir.file("out.std");
    const std::string tv = std::to_string(original->tvCount());
    const std::vector<std::vector<std::string>> commands = {
        {"sort", demo, "--table", "tv", "--by", "name", "-o", out},
        {"sort", demo, "--table", "tv", "--by", "scrambled", "-o", out},
        {"sort", demo, "--table", "radio", "--by", "favourites", "-o", out},
        {"sort", demo, "--table", "tv", "--by", "satellite", "-o", out},
        {"move", demo, "--table", "tv", "--from", "1", "--to", tv, "-o", out},
        {"delete-service", demo, "--table", "tv", "--at", tv, "-o", out},
        {"add-satellite", demo, "--name", "Demo New", "--frequency", "12000", "--symbol-rate", "27500",
         "--polarity", "H", "-o", out},
        {"delete-satellite", demo, "--at", "1", "--yes", "-o", out},
        {"add-transponder", demo, "--satellite", "2", "--frequency", "3000", "--symbol-rate", "1000",
         "--polarity", "V", "-o", out},
        {"delete-transponder", demo, "--satellite", "2", "--at", "1", "--yes", "-o", out},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0] + " " + args[2] + " " + args[3]);
        // Removed first, so a command that exits 0 without writing cannot pass by leaving an
        // earlier command's out.std to be read.
        std::filesystem::remove(out);
        const CliResult r = runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto result = readStd(out);
        ASSERT_TRUE(result->hasData());
        // Sorting only reorders, so the TV count must survive it.
        if (args[0] == "sort") {
            EXPECT_EQ(result->tvCount(), original->tvCount());
        }
    }
    // The sorted TV list is in name order.
    const CliResult r = runCli({"sort", demo, "--table", "tv", "--by", "name", "-o", out});
    ASSERT_EQ(r.status, 0);
    const auto sorted = readStd(out);
    // Each neighbouring pair must not descend under the same name comparison the editor's class
    // provides.
    for (std::size_t i = 1; i < sorted->tvCount(); ++i)
        EXPECT_LE(CTovanelDoc::CompareServiceNames(sorted->service(kTv, i - 1).name(),
                                                   sorted->service(kTv, i).name()),
                  0);
}

} // namespace
} // namespace tovanel::test
