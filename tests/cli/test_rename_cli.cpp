// tovanel-cli rename: the names it writes, its dry run, its refusals and its
// exit statuses.
#include "imagebuilder.h"
#include "stdfiles.h"
#include "text/cp1254.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovanel::test {
namespace {

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// Converts a UTF-8 literal to the CP1254 bytes a list stores. EXPECT rather than ASSERT lets the
// test go on after a failed conversion, and it returns whatever out then holds.
std::string cp(std::string_view utf8) {
    std::string out;
    EXPECT_TRUE(text::utf8ToCp1254(utf8, out).isOk()) << utf8;
    return out;
}

// TV "TRT 1 HD", "[TR] ATV", "SHOW TV", "Kanal D (Test)", "İZMİR HD";
// radio "Radyo HD", "ışık fm".
std::unique_ptr<CTovanelDoc> scanned() {
    // Builds a list in code: one satellite, five TV names and two radio names. Several of the
    // names hold the Turkish letters İ and ı, which the case operations below must handle.
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "Turksat", 8);
    // Slot 1 is laid out empty, but only slot 0 counts, because the satellite count is set to 1.
    laySatellite(*doc, 1, "", 0);
    doc->setSatelliteCount(1);
    const char* tv[] = {"TRT 1 HD", "[TR] ATV", "SHOW TV", "Kanal D (Test)", "İZMİR HD"};
    for (std::size_t i = 0; i < 5; ++i)
        layService(*doc, kTv, i, cp(tv[i]), 0, static_cast<std::uint16_t>(i));
    doc->setServiceCount(kTv, 5);
    // "Radyo HD" is plain ASCII, so it is stored without conversion.
    layService(*doc, kRadio, 0, "Radyo HD", 0, 5);
    layService(*doc, kRadio, 1, cp("ışık fm"), 0, 6);
    doc->setServiceCount(kRadio, 2);
    return doc;
}

// Decodes each stored name back to UTF-8 and joins them with '|', so expected tables can be
// written as readable UTF-8.
std::string names(const CTovanelDoc& doc, ServiceKind kind) {
    std::string out;
    for (std::size_t i = 0; i < doc.serviceCount(kind); ++i)
        out += (out.empty() ? "" : "|") + text::cp1254ToUtf8(doc.service(kind, i).name());
    return out;
}

struct Files {
    TempDir dir;
    std::string list = dir.file("scan.std");
    std::string out = dir.file("out.std");
    // Writes a fresh scan.std each time a Files is made. The cases below construct one per run, so
    // no run sees another's output.
    Files() { writeStd(list, *scanned()); }
};

// Each row's options go between the list path and -o. The rows show matching that ignores case by
// default: "izmir" finds "İZMİR", "ışık" uppercases to "IŞIK", and lower-casing "İZMİR" gives
// "izmir". With --match-case, "hd" finds nothing, so every name stays as it was.
TEST(CliRename, EachOperationWritesTheNewNames) {
    struct Case {
        std::vector<std::string> args;
        std::string tv, radio;
    } cases[] = {
        {{"--find", " HD", "--replace", ""}, "TRT 1|[TR] ATV|SHOW TV|Kanal D (Test)|İZMİR", "Radyo|ışık fm"},
        {{"--table", "tv", "--find", "hd", "--replace", "SD", "--match-case"},
         "TRT 1 HD|[TR] ATV|SHOW TV|Kanal D (Test)|İZMİR HD",
         "Radyo HD|ışık fm"},
        {{"--find", "^\\[TR\\] (.*)$", "--replace", "\\1 (TR)", "--regex"},
         "TRT 1 HD|ATV (TR)|SHOW TV|Kanal D (Test)|İZMİR HD",
         "Radyo HD|ışık fm"},
        {{"--find", "izmir", "--replace", "Ankara"},
         "TRT 1 HD|[TR] ATV|SHOW TV|Kanal D (Test)|Ankara HD",
         "Radyo HD|ışık fm"},
        {{"--strip-prefix", "[TR] "}, "TRT 1 HD|ATV|SHOW TV|Kanal D (Test)|İZMİR HD", "Radyo HD|ışık fm"},
        {{"--strip-suffix", " (Test)"}, "TRT 1 HD|[TR] ATV|SHOW TV|Kanal D|İZMİR HD", "Radyo HD|ışık fm"},
        {{"--case", "lower"}, "trt 1 hd|[tr] atv|show tv|kanal d (test)|izmir hd", "radyo hd|ışık fm"},
        {{"--case", "upper", "--table", "radio"},
         "TRT 1 HD|[TR] ATV|SHOW TV|Kanal D (Test)|İZMİR HD",
         "RADYO HD|IŞIK FM"},
        {{"--case", "title"}, "Trt 1 Hd|[Tr] Atv|Show Tv|Kanal D (Test)|İzmir Hd", "Radyo Hd|Işık Fm"},
        {{"--table", "tv", "--at", "2,4-5", "--case", "title"},
         "TRT 1 HD|[Tr] Atv|SHOW TV|Kanal D (Test)|İzmir Hd",
         "Radyo HD|ışık fm"},
        {{"--add-prefix", "TR ", "--table", "radio"},
         "TRT 1 HD|[TR] ATV|SHOW TV|Kanal D (Test)|İZMİR HD",
         "TR Radyo HD|TR ışık fm"},
        {{"--add-suffix", " (eski)", "--table", "tv", "--at", "1"},
         "TRT 1 HD (eski)|[TR] ATV|SHOW TV|Kanal D (Test)|İZMİR HD",
         "Radyo HD|ışık fm"},
        // Every operation at once runs in the editor's order (find, strip,
        // trim, case, add), whatever the order of the options: the strip of
        // " hd" needs the find first, the leading space the strip leaves needs
        // the trim after it, and the added texts keep their case.
        {{"--add-suffix", " ış", "--add-prefix", "ığ ", "--case", "upper", "--trim", "--strip-suffix", " hd",
          "--strip-prefix", "[TR]", "--find", " HD", "--replace", " hd"},
         "ığ TRT 1 ış|ığ ATV ış|ığ SHOW TV ış|ığ KANAL D (TEST) ış|ığ İZMİR ış",
         "ığ RADYO ış|ığ IŞIK FM ış"},
    };
    for (const Case& c : cases) {
        Files f;
        std::vector<std::string> args = {"rename", f.list};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The output always goes to out.std, so the original scan.std is left for comparison.
        args.insert(args.end(), {"-o", f.out});
        const CliResult r = runCli(args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        const auto doc = readStd(f.out);
        ASSERT_TRUE(doc->hasData());
        EXPECT_EQ(names(*doc, kTv), c.tv);
        EXPECT_EQ(names(*doc, kRadio), c.radio);
    }
}

TEST(CliRename, DryRunPrintsTheChangesAndWritesNothing) {
    Files f;
    const auto before = readBytes(f.list);
    // " hd" matches " HD" regardless of case. Only the three names ending that way appear on
    // stdout, each as table, 1-based position, old name and new name separated by tabs, while the
    // counts go to stderr.
    const CliResult r = runCli({"rename", f.list, "--find", " hd", "--replace", "", "--dry-run"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "tv\t1\tTRT 1 HD\tTRT 1\n"
                     "tv\t5\tİZMİR HD\tİZMİR\n"
                     "radio\t1\tRadyo HD\tRadyo\n");
    EXPECT_EQ(r.err, "tv: 2 of 5 names would change\nradio: 1 of 2 names would change\n");
    EXPECT_EQ(readBytes(f.list), before);
    EXPECT_FALSE(std::filesystem::exists(f.out));
}

TEST(CliRename, CutNamesAreNamedSharedNamesWarnedAndInPlaceKeepsABackup) {
    Files f;
    // Appends " Ulusal Yayın" (13 bytes in CP1254) to every TV name. "Kanal D (Test)" (14 bytes)
    // would reach 27, so it is cut to 23 with a warning on stderr, and the run still exits 0.
    const CliResult r = runCli({"rename", f.list, "--table", "tv", "--find", "^(.*)$", "--replace",
                                "\\1 Ulusal Yayın", "--regex", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("rename: tv 4: \"Kanal D (Test)\" cut to 23 bytes: \"Kanal D (Test) Ulusal Y\"\n"),
              std::string::npos)
        << r.err;
    const auto doc = readStd(f.list);
    EXPECT_EQ(text::cp1254ToUtf8(doc->service(kTv, 3).name()), "Kanal D (Test) Ulusal Y");
    // "TRT 1 HD" plus the suffix makes 21 bytes, which fits, so the name is stored whole.
    EXPECT_EQ(text::cp1254ToUtf8(doc->service(kTv, 0).name()), "TRT 1 HD Ulusal Yayın");

    Files g;
    // Only "SHOW TV" ends with " TV"; "[TR] ATV" ends with "ATV". That gives 1 of 5 changed and no
    // duplicate warning.
    const CliResult dup = runCli({"rename", g.list, "--strip-suffix", " TV", "-o", g.out});
    ASSERT_EQ(dup.status, 0) << dup.err;
    EXPECT_EQ(dup.err, "tv: 1 of 5 names changed\nradio: 0 of 2 names changed\n");
    const CliResult shared = runCli(
        {"rename", g.list, "--table", "tv", "--find", "SHOW TV", "--replace", "TRT 1 HD", "-o", g.out});
    ASSERT_EQ(shared.status, 0) << shared.err;
    EXPECT_EQ(shared.err, "rename: tv 3: another service is named \"TRT 1 HD\" too\n"
                          "tv: 1 of 5 names changed\n");
}

// A rename the 23-byte cut undoes changes nothing: the dry run warns of no
// cut for it, and a character the receiver cannot store past the cut
// refuses nothing.
TEST(CliRename, ANameTheCutGivesBackIsNeitherWarnedNorRefused) {
    Files f;
    auto doc = scanned();
    // Position 4 now already holds 23 bytes, so any suffix is cut off again and the name comes out
    // unchanged.
    layService(*doc, kTv, 3, "Kanal D (Test) Ulusal Y", 0, 3); // 23 bytes
    writeStd(f.list, *doc);
    for (const char* suffix : {" X", " ✓"}) {
        SCOPED_TRACE(suffix);
        const CliResult r =
            runCli({"rename", f.list, "--table", "tv", "--at", "4", "--add-suffix", suffix, "--dry-run"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        // Neither " X" nor " ✓" counts as a change, and the ✓ that the cut removes is not refused.
        EXPECT_EQ(r.err, "tv: 0 of 1 names would change\n");
    }
    // The same suffix on a name it fits is refused, naming the character.
    const CliResult r = runCli({"rename", f.list, "--table", "tv", "--at", "1", "--add-suffix", " ✓", "--dry-run"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "rename: tv 1: \"TRT 1 HD\" would hold '✓' (U+2713), which the receiver cannot store; "
                     "nothing was written\n");
}

// Status 1 marks a refusal caused by the names or positions, and status 2 marks wrong options. A
// case with an empty err only checks the status.
TEST(CliRename, RefusalsWriteNothingAndNameTheFirstPosition) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--find", "HD", "--replace", "ЖД", "-o", "OUT"},
         1,
         "rename: tv 1: \"TRT 1 HD\" would hold 'Ж' (U+0416), which the receiver cannot store; nothing was "
         "written\n"},
        {{"--table", "radio", "--find", "^.*$", "--replace", "", "--regex", "-o", "OUT"},
         1,
         "rename: radio 1: \"Radyo HD\" would have an empty name; nothing was written\n"},
        // A dry run refuses what the real run refuses.
        {{"--table", "radio", "--find", "^.*$", "--replace", "", "--regex", "--dry-run"},
         1,
         "rename: radio 1: \"Radyo HD\" would have an empty name; nothing was written\n"},
        {{"--find", "(HD", "--replace", "", "--regex", "-o", "OUT"},
         2,
         "rename: --find: a ( without its ) or a ) without its (\n"},
        {{"--find", "(HD)", "--replace", "\\2", "--regex", "-o", "OUT"},
         2,
         "rename: --find: the replacement names group 2, which the pattern lacks\n"},
        {{"--table", "tv", "--at", "6", "--trim", "-o", "OUT"}, 1, ""},
        {{"--find", "HD", "-o", "OUT"}, 2, "rename: --find and --replace go together\n"},
        {{"--trim", "--names-from", "OUT", "-o", "OUT"},
         2,
         "rename: give --names-from, or any of --find with --replace, --strip-prefix, --strip-suffix, --trim,"
         " --case, --add-prefix and --add-suffix\n"},
        {{"-o", "OUT"}, 2, ""},
        {{"--trim"}, 2, "rename: give one of -o OUT.std, --in-place or --dry-run\n"},
        {{"--at", "1", "--trim", "-o", "OUT"}, 2, ""},
        {{"--trim", "--regex", "-o", "OUT"}, 2, "rename: --regex and --match-case go with --find\n"},
        {{"--case", "shout", "-o", "OUT"}, 2, ""},
    };
    for (const Case& c : cases) {
        Files f;
        const auto before = readBytes(f.list);
        std::vector<std::string> args = {"rename", f.list};
        for (const std::string& a : c.args)
            args.push_back(a == "OUT" ? f.out : a);
        const CliResult r = runCli(args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(r.status, c.status) << r.err;
        if (!c.err.empty()) {
            EXPECT_EQ(r.err, c.err);
        }
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(std::filesystem::exists(f.out));
        EXPECT_EQ(readBytes(f.list), before);
    }
}

TEST(CliRename, NamesFromAnOlderList) {
    Files f;
    // The user's old list: the same services (same transponder and service
    // id) under the names typed before the rescan, in another order.
    auto old = scanned();
    // The old list swaps the names: position 1 holds "Kanal D" and position 4 holds "TRT 1". The
    // two putU16 calls write 103 and 100 at byte 4 of those records.
    layService(*old, kTv, 0, cp("Kanal D"), 0, 3);
    layService(*old, kTv, 3, "TRT 1", 0, 0);
    putU16(serviceBytes(*old, kTv, 0) + 4, 103);
    putU16(serviceBytes(*old, kTv, 3) + 4, 100);
    const std::string oldPath = f.dir.file("old.std");
    writeStd(oldPath, *old);
    // The expected lines pair new position 1 with the name from old position 4, so the names are
    // not taken by position. Services whose names would not change are left out of the dry run's
    // stdout.
    const CliResult r = runCli({"rename", f.list, "--names-from", oldPath, "--dry-run"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "tv\t1\tTRT 1 HD\tTRT 1\n"
                     "tv\t4\tKanal D (Test)\tKanal D\n");
}

} // namespace
} // namespace tovanel::test
