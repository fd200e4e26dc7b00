// tovanel-cli merge and diff --only-missing on the merge guide's worked
// example: the files written, the summary lines, dry runs and exit statuses.
#include "handlists.h"
#include "stdfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tovanel::test {
namespace {

using namespace handlists;

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// Joins one table's service names with commas, in list order, giving an empty string for an empty
// table, so each test can check a whole table's order with one string comparison.
std::string names(const CTovanelDoc& doc, ServiceKind kind) {
    std::string out;
    for (std::size_t i = 0; i < doc.serviceCount(kind); ++i)
        out += (out.empty() ? "" : ",") + std::string(doc.service(kind, i).name());
    return out;
}

struct Files {
    TempDir dir;
    std::string mine = dir.file("mine.std");
    std::string other = dir.file("friend.std");
    std::string out = dir.file("merged.std");
    Files() {
        writeStd(mine, *build(exampleYours()));
        writeStd(other, *build(exampleFriend()));
    }
};

// A full merge of the example lists prints this on stderr whether it is a dry run or a real run,
// so the dry run reports exactly what the write would do.
const std::string kSummary = "tv: 4 copied, 2 already present, 1 satellite and 2 transponders added\n"
                             "radio: 1 copied, 1 already present, 0 satellites and 1 transponder added\n"
                             "satellite \"Turksat\": LNB settings differ from the other list's; yours kept\n";

TEST(CliMerge, WritesTheResultOrOnlySaysWhatItWouldDo) {
    Files f;
    const auto before = readBytes(f.mine);
    // A dry run exits 0, prints the summary only on stderr and leaves stdout empty, and it neither
    // touches mine.std nor creates the output file.
    const CliResult dry = runCli({"merge", f.mine, "--from", f.other, "--dry-run"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.err, kSummary);
    EXPECT_EQ(dry.out, "");
    EXPECT_EQ(readBytes(f.mine), before);
    EXPECT_FALSE(std::filesystem::exists(f.out));

    // With -o the result goes to the new file, and mine.std stays byte-for-byte as it was.
    const CliResult r = runCli({"merge", f.mine, "--from", f.other, "-o", f.out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kSummary);
    EXPECT_EQ(readBytes(f.mine), before);
    const auto doc = readStd(f.out);
    ASSERT_TRUE(doc->hasData());
    // Yours (Haber, Spor, Film) keeps its order, and the friend's four missing services follow it.
    // That matches the summary's 4 copied and 2 already present out of the friend's 6 TV services.
    EXPECT_EQ(names(*doc, kTv), "Haber,Spor,Film,Belgesel,Kids,Rai 1,Rai 2");
    EXPECT_EQ(names(*doc, kRadio), "Radyo,Rai Radio 1");
    // Yours had one satellite, and the summary's "1 satellite ... added" brings the count to 2.
    EXPECT_EQ(doc->satelliteCount(), 2);
    // std::as_const selects the const overload of nvod. Index 5 is Rai 1 (Haber 0, Spor 1, Film 2,
    // Belgesel 3, Kids 4), and its NVOD value 3 is expected in the merged list.
    EXPECT_EQ(std::as_const(*doc).nvod(kTv, 5).nvodValue(), 3); // Rai 1's entry came along
}

TEST(CliMerge, OneTableAtPositionsInPlaceWithUpdatesAndGroups) {
    Files f;
    // TV positions 1-2 and 4 of the friend's list: Film (present, with
    // another PMT PID), Belgesel, Kids; inserted before yours at 2.
    const CliResult r = runCli({"merge", f.mine, "--from", f.other, "--table", "tv", "--at", "1-2,4", "--to",
                                "2", "--update-values", "--groups", "Kids", "--in-place"});
    // Film counts as already present but is updated, and --groups Kids adds one favourite group.
    // Radio is untouched because only --table tv is merged.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "tv: 2 copied, 1 already present, 0 satellites and 1 transponder added, 1 updated\n"
                     "favourites: 1 group added, 0 filled, 1 entry added, 1 dropped\n"
                     "satellite \"Turksat\": LNB settings differ from the other list's; yours kept\n");
    const auto doc = readStd(f.mine);
    // The two copied services go in before your position 2 (Spor). That pushes Spor to index 3 and
    // Film from index 2 to index 4.
    EXPECT_EQ(names(*doc, kTv), "Haber,Belgesel,Kids,Spor,Film");
    EXPECT_EQ(names(*doc, kRadio), "Radyo");
    const ConstService film = std::as_const(*doc).service(kTv, 4);
    // Film keeps its place in yours, but its PMT PID 201 is the friend's value, taken over by
    // --update-values.
    EXPECT_EQ(film.pmtPid(), 201);
    EXPECT_TRUE(film.skip());
    EXPECT_EQ(std::as_const(*doc).favoriteGroup(1).name(), "Kids");
    // The new Kids group points at index 2, where Kids landed in the merged TV list.
    EXPECT_EQ(std::as_const(*doc).favoriteGroup(1).entry(0), 2);
    // Yours "Aksam" (Film, Haber) follows its services.
    EXPECT_EQ(std::as_const(*doc).favoriteGroup(0).entry(0), 4);
    EXPECT_EQ(std::as_const(*doc).favoriteGroup(0).entry(1), 0);
}

// Film, at the friend's position 1, is yours already: copied only with
// --copy-present.
TEST(CliMerge, CopyPresentCopiesTheListedServicesYoursHasToo) {
    // Runs the same merge with and without --copy-present, and SCOPED_TRACE labels the failing
    // iteration.
    for (const bool copyPresent : {false, true}) {
        SCOPED_TRACE(copyPresent);
        Files f;
        std::vector<std::string> args = {"merge", f.mine, "--from", f.other, "--table", "tv", "--at", "1-2,4",
                                         "-o", f.out};
        if (copyPresent)
            args.push_back("--copy-present");
        const CliResult r = runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto doc = readStd(f.out);
        // Without --to the copies are appended after yours. With --copy-present the friend's Film
        // becomes a second Film, and the counts shift from 2 copied and 1 present to 3 copied and
        // 0 present.
        EXPECT_EQ(names(*doc, kTv),
                  copyPresent ? "Haber,Spor,Film,Film,Belgesel,Kids" : "Haber,Spor,Film,Belgesel,Kids");
        EXPECT_TRUE(r.err.starts_with(copyPresent ? "tv: 3 copied, 0 already present, "
                                                  : "tv: 2 copied, 1 already present, "))
            << r.err;
    }
}

TEST(CliMerge, AListMergedWithItselfIsWrittenByteForByte) {
    Files f;
    // Merging the friend's list into itself with every value-taking option finds all 6 TV and 2
    // radio services present. The output must then equal the input byte for byte, so such a merge
    // reorders and rewrites nothing.
    const CliResult r = runCli(
        {"merge", f.other, "--from", f.other, "--all-groups", "--update-values", "--names", "-o", f.out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "tv: 0 copied, 6 already present, 0 satellites and 0 transponders added, 0 updated\n"
                     "radio: 0 copied, 2 already present, 0 satellites and 0 transponders added, 0 updated\n"
                     "favourites: 0 groups added, 2 filled, 0 entries added, 1 dropped\n");
    EXPECT_EQ(readBytes(f.out), readBytes(f.other));
}

TEST(CliMerge, AMergeThatDoesNotFitWritesNothing) {
    Files f;
    // Starts from yours, fills satellite slots 1 to 68 and sets the count to 69. The expected
    // message then reports 69 of 69 used, leaving no room for the friend's extra satellite.
    auto full = build(exampleYours());
    for (int s = 1; s < 69; ++s)
        laySatellite(*full, static_cast<std::size_t>(s), "Uydu " + std::to_string(s), 1);
    full->setSatelliteCount(69);
    writeStd(f.mine, *full);
    const auto before = readBytes(f.mine);
    // In-place and dry-run modes must fail alike: status 1, the same "nothing was merged" report,
    // and mine.std unchanged.
    for (const char* mode : {"--in-place", "--dry-run"}) {
        SCOPED_TRACE(mode);
        const CliResult r = runCli({"merge", f.mine, "--from", f.other, mode});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "merge: nothing was merged:\n  satellites: 1 to add, room for 0 (69 of 69 used)\n");
        EXPECT_EQ(readBytes(f.mine), before);
    }
}

TEST(CliMerge, WrongUsageAndRefusals) {
    Files f;
    const std::string bad = f.dir.file("bad.std");
    // A 10-byte file that is not a list must be refused the same way whether it is the list merged
    // into or the list merged from.
    writeBytes(bad, "not a list", 10);
    const std::string m = f.mine;
    const std::string o = f.other;
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // part of stderr
    } cases[] = {
        {{"merge", m, "--from", o}, 2, "give one of -o OUT.std, --in-place or --dry-run"},
        {{"merge", m, "--from", o, "-o", f.out, "--dry-run"}, 2, "excludes"},
        {{"merge", m, "--from", o, "--in-place", "--dry-run"}, 2, "excludes"},
        {{"merge", m, "-o", f.out}, 2, "--from"},
        {{"merge", m, "--from", o, "--at", "1", "-o", f.out}, 2, "add --table tv or --table radio"},
        {{"merge", m, "--from", o, "--table", "tv", "--at", "1", "--only-missing", "-o", f.out},
         2,
         "excludes"},
        {{"merge", m, "--from", o, "--copy-present", "-o", f.out}, 2, "requires"},
        {{"merge", m, "--from", o, "--names", "-o", f.out}, 2, "requires"},
        {{"merge", m, "--from", o, "--groups", "Kids", "--all-groups", "-o", f.out}, 2, "excludes"},
        {{"merge", m, "--from", o, "--table", "tv", "--at", "1,x", "-o", f.out},
         2,
         "\"x\" is not a position"},
        {{"merge", m, "--from", o, "--to", "first", "-o", f.out}, 2, "--to \"first\" is not a position"},
        {{"merge", m, "--from", o, "--table", "all", "-o", f.out}, 2, "--table"},
        {{"merge", m, "--from", o, "--table", "radio", "--at", "3", "-o", f.out},
         1,
         "--at 3 is outside the radio list of " + o + " (1 to 2)"},
        {{"merge", m, "--from", o, "--to", "5", "-o", f.out},
         1,
         "--to 5 is outside the positions to insert at in the TV list (1 to 4)"},
        {{"merge", m, "--from", o, "--groups", "Sport", "-o", f.out},
         1,
         "the other list has no favourite group \"Sport\""},
        {{"merge", m, "--from", bad, "-o", f.out}, 1, "Not Satellite Data File!"},
        {{"merge", bad, "--from", o, "-o", f.out}, 1, "Not Satellite Data File!"},
    };
    // Status 2 marks wrong usage and status 1 a refusal based on the files. c.err only has to
    // appear somewhere in stderr.
    for (const Case& c : cases) {
        std::string line;
        for (const auto& arg : c.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // No case may get as far as printing a merge summary or writing the output file.
        EXPECT_EQ(r.err.find("copied"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(f.out));
    }
}

TEST(CliDiff, OnlyMissingListsWhatAMergeWouldCopy) {
    Files f;
    const CliResult r = runCli({"diff", f.mine, f.other, "--only-missing"});
    // Each line gives the friend's table, the friend's 1-based position and the name of a service
    // missing from yours. The exit status is 1 when anything is missing.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "+ tv 2. Belgesel\n"
                     "+ tv 4. Kids\n"
                     "+ tv 5. Rai 1\n"
                     "+ tv 6. Rai 2\n"
                     "+ radio 2. Rai Radio 1\n");
    const CliResult radio = runCli({"diff", f.mine, f.other, "--only-missing", "--table", "radio"});
    EXPECT_EQ(radio.out, "+ radio 2. Rai Radio 1\n");
    // Swapped, every radio service of yours is already in the friend's list, so nothing is printed
    // and the status is 0.
    const CliResult none = runCli({"diff", f.other, f.mine, "--only-missing", "--table", "radio"});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "");
}

} // namespace
} // namespace tovanel::test
